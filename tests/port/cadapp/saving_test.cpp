// When the CAD application writes a changed drawing: a change alone writes nothing;
// the drawing is written at the next idle moment of the event loop, at its Save or
// Close, when a drawing is activated, when the application quits, and at the end of
// a process that runs no event loop.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "port/cadapp/cadapp.h"
#include "port/sys/sys.h"
#include "support/support.h"

using namespace cadapp;

namespace {

PointArray P(double x, double y) { return {x, y, 0}; }

struct SavingFixture : ::testing::Test {
  TempRunFolder run;
  CadAppSettings settings() const {
    CadAppSettings s;
    s.drawingFolder = run.file("CAD图纸");
    return s;
  }
  // The number of lines of the drawing's file that our reader finds in its model space.
  int WrittenEntities(const Document& doc) const {
    if (!Sys_FileExists(doc.FullName())) return -1;
    CadAppSettings s = settings();
    s.drawingFolder = run.file("读图");
    s.openFirstDrawing = false;
    CadRunningApplication reader("读图", s);
    CadReadResult read = CadApp_OpenDrawing(reader.application(), doc.FullName());
    EXPECT_EQ(read.error, "");
    return read.document.ModelSpace().Count();
  }
};

TEST_F(SavingFixture, AChangeAloneWritesNothingUntilTheDrawingIsSaved) {
  CadRunningApplication running(kCadAppClassName, settings());
  Document doc = running.application().ActiveDocument();
  for (int i = 0; i < 100; ++i) doc.ModelSpace().AddLine(P(i, 0), P(i, 10));
  EXPECT_EQ(WrittenEntities(doc), -1);
  ASSERT_TRUE(doc.Save());
  EXPECT_EQ(WrittenEntities(doc), 100);
  // Written once: a later change waits for its own moment.
  doc.ModelSpace().AddLine(P(0, 0), P(1, 1));
  EXPECT_EQ(WrittenEntities(doc), 100);
}

TEST_F(SavingFixture, ActivatingADrawingWritesTheChangedOnes) {
  CadRunningApplication running(kCadAppClassName, settings());
  Application app = running.application();
  Document first = app.ActiveDocument();
  first.ModelSpace().AddLine(P(0, 0), P(1, 1));
  Document second = app.Documents().add();  // the new drawing is activated
  EXPECT_EQ(WrittenEntities(first), 1);
  second.ModelSpace().AddLine(P(0, 0), P(1, 1));
  second.ModelSpace().AddLine(P(0, 0), P(2, 2));
  first.ModelSpace().AddLine(P(0, 0), P(3, 3));
  EXPECT_EQ(WrittenEntities(second), -1);  // active and changed, not written yet
  app.ActiveDocument(first);
  EXPECT_EQ(WrittenEntities(second), 2);
  EXPECT_EQ(WrittenEntities(first), 2);
  // Opening a drawing activates it as well.
  first.ModelSpace().AddLine(P(0, 0), P(4, 4));
  ASSERT_EQ(CadApp_OpenDrawing(app, second.FullName()).error, "");
  EXPECT_EQ(WrittenEntities(first), 3);
}

TEST_F(SavingFixture, ClosingADrawingWritesItAndTheLastOneLeftBecomesActive) {
  CadRunningApplication running(kCadAppClassName, settings());
  Application app = running.application();
  Document first = app.ActiveDocument();
  Document second = app.Documents().add();
  second.ModelSpace().AddCircle(P(0, 0), 5);
  std::string file = second.FullName();
  Block space = second.ModelSpace();
  second.Close();
  EXPECT_TRUE(second.empty());
  EXPECT_TRUE(space.empty());
  EXPECT_EQ(app.Documents().Count(), 1);
  EXPECT_EQ(app.ActiveDocument(), first);
  CadAppSettings s = settings();
  s.openFirstDrawing = false;
  CadRunningApplication reader("读图", s);
  EXPECT_EQ(CadApp_OpenDrawing(reader.application(), file).document.ModelSpace().Count(), 1);
  first.Close();
  EXPECT_TRUE(app.ActiveDocument().empty());
}

TEST_F(SavingFixture, QuittingTheApplicationWritesTheChangedDrawings) {
  auto running = std::make_unique<CadRunningApplication>(kCadAppClassName, settings());
  Document doc = running->application().ActiveDocument();
  doc.ModelSpace().AddLine(P(0, 0), P(1, 1));
  std::string file = doc.FullName();
  EXPECT_FALSE(Sys_FileExists(file));
  running->Close();
  EXPECT_TRUE(Sys_FileExists(file));
}

TEST_F(SavingFixture, TheNextIdleMomentOfTheEventLoopWritesTheDrawingOnce) {
  static int argc = 1;
  static char name[] = "saving_test";
  static char* argv[] = {name, nullptr};
  QCoreApplication qt(argc, argv);
  CadRunningApplication running(kCadAppClassName, settings());
  Document doc = running.application().ActiveDocument();
  for (int i = 0; i < 50; ++i) doc.ModelSpace().AddLine(P(i, 0), P(i, 10));
  EXPECT_EQ(WrittenEntities(doc), -1);  // the command has not ended yet
  QCoreApplication::processEvents();
  EXPECT_EQ(WrittenEntities(doc), 50);
  doc.ModelSpace().AddLine(P(0, 0), P(1, 1));
  EXPECT_EQ(WrittenEntities(doc), 50);
  QCoreApplication::processEvents();
  EXPECT_EQ(WrittenEntities(doc), 51);
}

// A host that runs no event loop and never quits its application: the drawing is
// written when the process ends.
TEST_F(SavingFixture, TheEndOfAProcessWithoutEventLoopWritesTheDrawing) {
  std::string file = run.file("CAD图纸/Drawing1.dxf");
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto* running = new CadRunningApplication(kCadAppClassName, settings());  // left running on purpose
    running->application().ActiveDocument().ModelSpace().AddLine(P(0, 0), P(7, 7));
    std::exit(Sys_FileExists(file) ? 3 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "written before the process ended";
  CadAppSettings s = settings();
  s.openFirstDrawing = false;
  CadRunningApplication reader("读图", s);
  CadReadResult read = CadApp_OpenDrawing(reader.application(), file);
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.document.ModelSpace().Count(), 1);
}

}  // namespace

// New drawings take the first Drawing<N> name that no file of the drawing folder
// and no open drawing has; the files of earlier runs and of other programs stay as
// they were.
TEST_F(SavingFixture, NewDrawingsTakeTheFirstFreeNameAndLeaveOtherFilesAlone) {
  struct Case {
    std::vector<int> filesBefore;
    std::vector<std::string> names;  // the first drawing, then two added ones
  };
  const Case cases[] = {
      {{}, {"Drawing1", "Drawing2", "Drawing3"}},
      {{1, 2}, {"Drawing3", "Drawing4", "Drawing5"}},
      {{1, 3}, {"Drawing2", "Drawing4", "Drawing5"}},
      {{2, 4}, {"Drawing1", "Drawing3", "Drawing5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.filesBefore));
    TempRunFolder folder;
    CadAppSettings s;
    s.drawingFolder = folder.file("CAD图纸");
    Sys_MakeFolders(s.drawingFolder);
    for (int n : c.filesBefore) Test_WriteFile(s.drawingFolder + "/Drawing" + std::to_string(n) + ".dxf", "别人的图");
    std::vector<std::string> names;
    {
      CadRunningApplication running(kCadAppClassName, s);
      Application app = running.application();
      names.push_back(app.ActiveDocument().Name());
      // Added in one burst: the earlier drawing is not written yet and still keeps its name.
      for (int i = 0; i < 2; ++i) names.push_back(app.Documents().add().Name());
      for (int i = 0; i < app.Documents().Count(); ++i) {
        app.Documents().Item(i).ModelSpace().AddLine(P(0, 0), P(i, 1));
        EXPECT_TRUE(app.Documents().Item(i).Save());
      }
    }
    for (std::string& name : names) name = name.substr(0, name.size() - 4);  // ".dwg"
    EXPECT_EQ(names, c.names);
    for (int n : c.filesBefore)
      EXPECT_EQ(Test_ReadFile(s.drawingFolder + "/Drawing" + std::to_string(n) + ".dxf"), "别人的图");
  }
}

// A second application on the same folder (a second run of the host) takes names of
// its own, and a file that another program puts under a new drawing's name before
// its first write is left alone: the drawing is written under the next free name.
TEST_F(SavingFixture, ADrawingNeverWritesOverAFileItDidNotOpenOrWrite) {
  CadRunningApplication first(kCadAppClassName, settings());
  CadRunningApplication second("Autocad.Application.17", settings());
  Document a = first.application().ActiveDocument(), b = second.application().ActiveDocument();
  EXPECT_EQ(a.Name(), "Drawing1.dwg");
  EXPECT_EQ(b.Name(), "Drawing2.dwg");
  Document c = first.application().Documents().add();
  EXPECT_EQ(c.Name(), "Drawing3.dwg");
  Test_WriteFile(c.FullName(), "别人的图");
  c.ModelSpace().AddLine(P(0, 0), P(1, 1));
  ASSERT_TRUE(c.Save());
  EXPECT_EQ(Test_ReadFile(run.file("CAD图纸/Drawing3.dxf")), "别人的图");
  EXPECT_EQ(c.FullName(), run.file("CAD图纸/Drawing4.dxf"));
  EXPECT_EQ(WrittenEntities(c), 1);
  // Written once, the file is the drawing's own and later saves go to it.
  c.ModelSpace().AddLine(P(0, 0), P(2, 2));
  ASSERT_TRUE(c.Save());
  EXPECT_EQ(c.FullName(), run.file("CAD图纸/Drawing4.dxf"));
  EXPECT_EQ(WrittenEntities(c), 2);
  // A drawing opened from a file saves back into it.
  ASSERT_TRUE(a.Save());
  CadReadResult opened = CadApp_OpenDrawing(second.application(), a.FullName());
  ASSERT_EQ(opened.error, "");
  opened.document.ModelSpace().AddLine(P(0, 0), P(3, 3));
  ASSERT_TRUE(opened.document.Save());
  EXPECT_EQ(opened.document.FullName(), a.FullName());
}
