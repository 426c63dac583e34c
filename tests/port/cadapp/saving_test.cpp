// When the CAD application writes a changed drawing: a change alone writes nothing;
// the drawing is written at the next idle moment of the event loop, at its Save or
// Close, when a drawing is activated, when the application quits, and at the end of
// a process that runs no event loop.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>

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
