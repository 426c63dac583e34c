// Attaching to the CAD application, the documents, system variables and the
// holders' refresh rules.
#include <algorithm>

#include "cad_fixture.h"

namespace {

using CadSession = CadSessionFixture;

// Two connects must give two tips, so the tip is not held back after its first showing. The final
// count of 2 also proves that Cad_NewDrawing stays silent when nothing is attached.
TEST_F(CadSession, NoApplicationShowsTheTipOnEveryConnectAndChangesNothing) {
  for (int i = 0; i < 2; ++i) Cad_Connect();
  EXPECT_EQ(balloons(), (std::vector<std::string>{kCadNotRunningTip, kCadNotRunningTip}));
  EXPECT_TRUE(CadApplication.empty());
  EXPECT_TRUE(CadActiveDocument.empty());
  EXPECT_TRUE(CadModelSpace.empty());
  EXPECT_TRUE(CadUtility.empty());
  Cad_NewDrawing();  // no documents collection: nothing happens
  EXPECT_TRUE(CadActiveDocument.empty());
  EXPECT_EQ(balloons().size(), 2u);
}

// .18 is started before .16, yet .16 must win: the order in which class names are tried decides,
// not the order of starting. The application passed over must stay invisible.
TEST_F(CadSession, TheFirstClassNameThatAnswersIsTakenAndMadeVisible) {
  auto app18 = start("Autocad.Application.18");
  auto app16 = start("Autocad.Application.16");
  Cad_Connect();
  EXPECT_TRUE(balloons().empty());
  ASSERT_FALSE(CadApplication.empty());
  EXPECT_TRUE(CadApplication.handle == app16->application());
  EXPECT_TRUE(app16->application().visible());
  EXPECT_FALSE(app18->application().visible());
  EXPECT_TRUE(CadActiveDocument == app16->application().ActiveDocument());
  EXPECT_FALSE(CadModelSpace.empty());
  EXPECT_EQ(CadCurrentLayer.Name(), "0");
  EXPECT_FALSE(CadLayerColor.empty());
  // Without .16 the next one in order answers.
  app16->Close();
  Cad_Connect();
  EXPECT_TRUE(CadApplication.handle == app18->application());
}

TEST_F(CadSession, AfterTheApplicationQuitsTheSessionLetsItGoAndTheWritersCallsAreQuiet) {
  auto app = start("Autocad.Application.16");
  Cad_Connect();
  // The path is taken while the drawing is still open, because the file is read again after the
  // application has gone.
  std::string drawing = CadActiveDocument.FullName();
  app->Close();  // writes the drawing a last time
  std::string written = Test_ReadFile(drawing);
  ASSERT_FALSE(written.empty());
  Cad_Connect();  // the attach finds nothing and lets the application that quit go
  EXPECT_EQ(balloons(), std::vector<std::string>{kCadNotRunningTip});
  EXPECT_TRUE(CadApplication.empty());
  EXPECT_TRUE(CadActiveDocument.empty());
  Cad_NewDrawing();
  // From here each writer runs with empty holders. The last check compares the file with the
  // content read right after Close, so a writer that still reached the old drawing and saved it
  // would show up there.
  Cad_SetVariable(0, "DIMSCALE", 50);
  Cad_SelectDocument(0);
  Cad_AddLayer("货架", 3, "", 30, true);
  Cad_SetActiveLayer(-1, "货架");
  Cad_AddTextStyle("字体样式1", " hzst.shx", "gbcbig.shx", 0, 0.7, 0);
  Cad_AddDimensionStyle("新50", "", 6.25, 2, 5, 1, 50);
  Cad_InsertBlock({0, 0, 0, "立柱", 1, 1, 1, 0, "958"});
  Cad_AddText("文字", {0, 0, 0}, 5, 0, 0, 1, 0, "");
  Cad_CreateSelectionSet("123456");
  EXPECT_EQ(Cad_DeleteSelectionSet("123456"), 1);
  // A call that selects the drawing tells of the missing application, as with none at all.
  const std::vector<std::string> tips = balloons();
  for (const std::string& tip : tips) EXPECT_TRUE(tip == kCadNotRunningTip || tip == kCadNoApplicationTip) << tip;
  // The one not-running tip comes from the Cad_Connect above. The writers may add the
  // no-application tip but must not cause a second not-running one.
  EXPECT_EQ(std::count(tips.begin(), tips.end(), kCadNotRunningTip), 1);
  EXPECT_TRUE(CadLastBlockRef.empty());
  EXPECT_TRUE(CadLastText.empty());
  EXPECT_EQ(Test_ReadFile(drawing), written);
}

TEST_F(CadSession, AnApplicationStartedAgainIsTheOneTheNewDrawingsGoTo) {
  auto app = start("Autocad.Application.16");
  Cad_Connect();
  app->Close();
  // The first round goes straight from the application that quit to the new one, with the holders
  // still on the old one. The second round connects in between, which empties them first. Both
  // must end on the new application.
  for (bool connectedBetween : {false, true}) {
    SCOPED_TRACE(connectedBetween);
    if (connectedBetween) Cad_Connect();  // with none running
    auto again = start("Autocad.Application.16");
    Cad_Connect();
    ASSERT_TRUE(CadApplication.handle == again->application());
    Cad_NewDrawing();
    Cad_Connect();
    // Two drawings are expected: the one the application starts with and the one from
    // Cad_NewDrawing at index 1, which the second connect brings into the holders.
    EXPECT_EQ(again->application().Documents().Count(), 2);
    EXPECT_TRUE(CadActiveDocument == again->application().Documents().Item(1));
    Cad_InsertBlock({0, 0, 0, "立柱", 1, 1, 1, 0, "958"});  // reaches the new drawing's model space
    Cad_AddRectangleBlock(10, 10, "矩形", 1);
    Cad_InsertBlock({0, 0, 0, "矩形", 1, 1, 1, 0, "958"});
    // Two insertions but a count of 1: this test defines the block 矩形 and never 立柱, so just the
    // second insertion leaves a reference.
    EXPECT_EQ(again->application().Documents().Item(1).ModelSpace().Count(), 1);
    again->Close();
  }
}

TEST_F(CadSession, NoOpenDrawingEmptiesTheDocumentButKeepsTheModelSpace) {
  auto withDrawing = start("Autocad.Application.17");
  Cad_Connect();
  cadapp::Block earlier = CadModelSpace;
  ASSERT_FALSE(earlier.empty());
  // Passing false starts the application without a drawing. It still takes precedence over the
  // running .17, so the connect has to switch to an application that has no document to offer.
  auto bare = start("Autocad.Application.16", false);
  Cad_Connect();
  EXPECT_TRUE(CadApplication.handle == bare->application());
  EXPECT_TRUE(CadActiveDocument.empty());
  EXPECT_TRUE(CadUtility.empty());
  EXPECT_FALSE(CadModelSpace.empty());
  // Comparing the locked data shows that the holder still points at the very same model space,
  // which a mere non-empty check would not.
  EXPECT_EQ(CadModelSpace.data().lock(), earlier.data().lock());
}

TEST_F(CadSession, VariablesGoToTheActiveDrawingForZeroAndNegativeNumbers) {
  auto app = start("Autocad.Application.16");
  Cad_Connect();
  cadapp::Document first = CadActiveDocument;
  Cad_NewDrawing();  // the application's active drawing; the holders still hold the first
  cadapp::Document second = app->application().ActiveDocument();
  ASSERT_FALSE(second == first);
  EXPECT_TRUE(CadActiveDocument == first);

  struct Case {
    int number;
    double value;
  } cases[] = {{0, 40}, {-5, 50}};
  for (const Case& c : cases) {
    // The holder is put back on the first drawing in each round, so the check after the call
    // proves that Cad_SetVariable itself moved it to the active one.
    CadActiveDocument = first;
    Cad_SetVariable(c.number, "DIMSCALE", c.value);
    EXPECT_TRUE(CadActiveDocument == second) << c.number;
    EXPECT_EQ(second.GetVariable("DIMSCALE"), c.value) << c.number;
    EXPECT_EQ(first.GetVariable("DIMSCALE"), 1) << c.number;
  }
  Cad_SetVariableText(1, "DIMTXSTY", "字体样式1");
  EXPECT_EQ(second.GetVariableText("DIMTXSTY"), "字体样式1");
  // Zero means the first drawing here, while in Cad_SetVariable it means the active one. For
  // Cad_SelectDocument the active drawing is reached with -1.
  Cad_SelectDocument(0);
  EXPECT_TRUE(CadActiveDocument == first);
  Cad_SelectDocument(-1);
  EXPECT_TRUE(CadActiveDocument == second);
  // A number past the last drawing empties the holder instead of keeping the previous document,
  // and it does so without a tip.
  Cad_SelectDocument(7);  // no such drawing
  EXPECT_TRUE(CadActiveDocument.empty());
  EXPECT_TRUE(balloons().empty());
}

TEST_F(CadSession, SelectingADocumentWithoutApplicationShowsItsTip) {
  Cad_SelectDocument(0);
  Cad_SetVariable(0, "DIMSCALE", 5);
  EXPECT_EQ(balloons(), (std::vector<std::string>{kCadNoApplicationTip, kCadNoApplicationTip}));
}

TEST_F(CadSession, ANewDrawingIsReachedAtTheNextConnectAndInsertionsFollowTheDocument) {
  auto app = start("Autocad.Application.16");
  Cad_Connect();
  cadapp::Document first = CadActiveDocument;
  Cad_NewDrawing();
  EXPECT_TRUE(CadActiveDocument == first);
  Cad_Connect();
  cadapp::Document second = CadActiveDocument;
  EXPECT_FALSE(second == first);
  // The model space is taken afresh from the selected drawing on every insertion.
  Cad_SelectDocument(0);
  Cad_AddRectangleBlock(10, 10, "矩形", 1);
  Cad_InsertBlock({0, 0, 0, "矩形", 1, 1, 1, 0, "958"});
  EXPECT_EQ(first.ModelSpace().Count(), 1);
  EXPECT_EQ(second.ModelSpace().Count(), 0);
}

TEST_F(CadSession, IsRunningAndShowApplication) {
  auto app18 = start("Autocad.Application.18");
  EXPECT_EQ(Cad_IsRunning("空"), 1);
  // The text is matched as the ending of the class name: with .18 running, 18 gives 1 and 17 gives
  // 0.
  EXPECT_EQ(Cad_IsRunning("18"), 1);
  EXPECT_EQ(Cad_IsRunning("17"), 0);
  EXPECT_EQ(Cad_IsRunning(""), 0);
  auto bare = start("Autocad.Application.");
  EXPECT_EQ(Cad_IsRunning(""), 1);
  EXPECT_TRUE(CadApplication.empty());  // asking attaches nothing

  // CadApplication was still empty just before, so this call does the attaching itself. The second
  // argument 0 then leaves the application hidden, although it is held in both holders.
  Cad_ShowApplication("18", 0);
  EXPECT_TRUE(CadApplication.handle == app18->application());
  EXPECT_FALSE(app18->application().visible());  // attached, then hidden
  EXPECT_TRUE(CadExportShownApplication.handle == app18->application());

  app18->Close();
  bare->Close();
  scripted.ui.answerMessage(UiAnswer::Ok);
  Cad_ShowApplication("", 1);
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"请先运行CAD程序！"});
  // A failed call must clear this holder too, or it would go on pointing at the application that
  // was closed.
  EXPECT_TRUE(CadExportShownApplication.empty());
}

}  // namespace
