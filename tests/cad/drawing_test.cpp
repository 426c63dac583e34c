// Blocks, texts, layers, styles, the dimension style and selection sets, drawn into
// a registered CAD application.
#include <cmath>

#include "cad_fixture.h"

namespace {

// Draws through the Cad_ functions into a running application, then reads the result from the
// document or from the global holders the functions fill. The fixture starts the application as a
// member and connects in the constructor body, so its tests begin with a drawing open. Several
// calls take part of their input from holders, such as the insertion point or the text target,
// which have to be set just before. The export tests at the end start and connect an application
// themselves.
struct CadDrawing : CadSessionFixture {
  std::unique_ptr<CadRunningApplication> app = start("Autocad.Application.16");
  CadDrawing() { Cad_Connect(); }
  cadapp::Document doc() const { return app->application().ActiveDocument(); }
};

TEST_F(CadDrawing, VertexArraysAndPointVariants) {
  Cad_FillVertexArray({});
  EXPECT_TRUE(CadVertexArray.empty());
  Cad_FillVertexArray({{1, 2, 3}});
  EXPECT_EQ(CadVertexArray, (cadapp::PointArray{1, 2, 3}));
  // Each call refills the array instead of extending it: after the one-point call this gives 6
  // numbers, not 9.
  Cad_FillVertexArray({{1, 2, 3}, {4, 5, 6}});
  EXPECT_EQ(CadVertexArray, (cadapp::PointArray{1, 2, 3, 4, 5, 6}));
  CadBasePoint = {7, 8, 9};
  Cad_ConvertBasePoint();
  EXPECT_EQ(CadBasePointVariant, (cadapp::PointArray{7, 8, 9}));
  CadUtility = {};
  Cad_MakePointVariant({1, 1, 1});
  EXPECT_TRUE(CadPointVariant.empty());  // no utility, no point
}

TEST_F(CadDrawing, RectangleBlockAndInsertions) {
  Cad_AddRectangleBlock(1200.5, 800, "矩形墙", 3);
  cadapp::Block block = doc().Blocks().Item("矩形墙");
  ASSERT_FALSE(block.empty());
  // The comment holds name, width and height, each followed by a slash; 1200.5 keeps its fraction
  // and 800 is written without one.
  EXPECT_EQ(block.Comments(), "矩形墙/1200.5/800/");
  ASSERT_EQ(block.Count(), 1);
  EXPECT_TRUE(block.Item(0).Closed());
  EXPECT_EQ(block.Item(0).TrueColor().ColorIndex(), 3);
  EXPECT_EQ(doc().Layers().Item(0).TrueColor().ColorIndex(), 7);  // layer 0 only lends its colour object

  Cad_InsertBlock({100, 200, 0, "矩形墙", 2, 3, 1, 3.1415926535, "958"});
  // Keeps the first reference, because the next insertion puts its own into CadLastBlockRef.
  cadapp::Entity firstRef = CadLastBlockRef;
  CadInsertPoint = {5, 6, 0};
  // The position comes from CadInsertPoint, set just above, and not from an argument.
  Cad_InsertBlockAtInsertPoint(99, "矩形墙", 1, 1, 1, 1.57079632675, "807392");
  EXPECT_FALSE(CadLastBlockRef == firstRef);  // the second reference only
  EXPECT_EQ(firstRef.InsertionPoint(), (cadapp::PointArray{100, 200, 0}));
  EXPECT_EQ(firstRef.XScaleFactor(), 2);
  EXPECT_EQ(firstRef.YScaleFactor(), 3);
  EXPECT_EQ(firstRef.Rotation(), 3.1415926535);
  EXPECT_EQ(CadLastBlockRef.InsertionPoint(), (cadapp::PointArray{5, 6, 0}));
  EXPECT_EQ(CadLastBlockRef.Rotation(), 1.57079632675);
  // A block that does not exist empties the holder, so the reference of the previous insertion
  // cannot be mistaken for the result of this one.
  Cad_InsertBlock({0, 0, 0, "没有的块", 1, 1, 1, 0, "958"});
  EXPECT_TRUE(CadLastBlockRef.empty());
  Cad_AddRectangleBlock(0, 100, "零宽", 1);  // no check is made
  EXPECT_EQ(doc().Blocks().Item("零宽").Comments(), "零宽/0/100/");
}

TEST_F(CadDrawing, SingleLineTextsTakeTheirTargetOnce) {
  struct Case {
    int alignment;
    bool insertionSet;
  } cases[] = {{0, true}, {1, false}, {3, true}, {4, false}, {5, true}};
  for (const Case& c : cases) {
    Cad_AddText("文字", {10, 20, 0}, 5, c.alignment, 90, 0.7, 15, "");
    cadapp::Entity text = CadLastText;
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.Alignment(), c.alignment);
    // The given point is read back as the alignment point for all five alignments, 0 included.
    EXPECT_EQ(text.TextAlignmentPoint(), (cadapp::PointArray{10, 20, 0}));
    // Degrees become radians with pi cut to ten decimals, 90 * 3.1415926535 / 180 = 1.57079632675.
    // The comparison is exact, so a conversion with the full M_PI would fail here.
    EXPECT_EQ(text.Rotation(), 90 * 3.1415926535 / 180);
    EXPECT_EQ(text.Rotation(), 1.57079632675);
    EXPECT_DOUBLE_EQ(text.ObliqueAngle(), 15 * 3.1415926535 / 180);
    EXPECT_EQ(text.ScaleFactor(), 0.7);
    EXPECT_EQ(text.Layer(), "0");
  }
  cadapp::Block label = doc().Blocks().add({0, 0, 0}, "标签");
  // The target serves one text only: the next call draws into it and empties it. A target that
  // stayed set would pull "二" into the label block as well.
  CadTextTarget = label;
  Cad_AddText("一", {0, 0, 0}, 5, 0, 0, 1, 0, "");
  EXPECT_TRUE(CadTextTarget.empty());
  Cad_AddText("二", {0, 0, 0}, 5, 0, 0, 1, 0, "");
  EXPECT_EQ(label.Count(), 1);
  EXPECT_EQ(label.Item(0).TextString(), "一");
  EXPECT_EQ(CadModelSpace.Item(CadModelSpace.Count() - 1).TextString(), "二");
}

TEST_F(CadDrawing, MultiLineTextAndDimensions) {
  // Made first so that the angular dimension further down has this layer to go on.
  Cad_AddLayer("标注", 2, "", -3, true);
  Cad_AddMText({1, 2, 0}, 300, "多行", 8, "", 5);
  cadapp::Entity mtext = CadCurrentEntity;
  EXPECT_EQ(mtext.ObjectName(), "AcDbMText");
  EXPECT_EQ(mtext.TrueColor().ColorIndex(), 5);
  EXPECT_EQ(mtext.Height(), 8);
  EXPECT_EQ(mtext.AttachmentPoint(), 1);
  EXPECT_EQ(mtext.Layer(), "0");  // the empty layer name is refused by the drawing

  Cad_AddRotatedDimension({0, 0, 0}, {1000, 0, 0}, {0, -200, 0}, 90, "");
  // An empty override leaves the measured value as the text shown; "长度" below replaces it.
  EXPECT_EQ(CadLastRotatedDim.TextOverride(), "");
  Cad_AddRotatedDimension({0, 0, 0}, {1000, 0, 0}, {0, -200, 0}, 0, "长度");
  EXPECT_EQ(CadLastRotatedDim.TextOverride(), "长度");

  cadapp::Block stairs = doc().Blocks().add({0, 0, 0}, "楼梯");
  CadTextTarget = stairs;
  // The angular dimension uses the same one-time target as the texts, and is left in CadLastText
  // like them.
  Cad_AddAngularDimension({0, 0, 0}, {100, 0, 10}, {0, 100, 30}, "45°", "标注");
  EXPECT_TRUE(CadTextTarget.empty());
  ASSERT_EQ(stairs.Count(), 1);
  EXPECT_EQ(CadLastText.ObjectName(), "AcDb3PointAngularDimension");
  EXPECT_EQ(CadLastText.TextOverride(), "45°");
  EXPECT_EQ(CadLastText.Layer(), "标注");
}

TEST_F(CadDrawing, LayersAreFoundByExactName) {
  Cad_AddLayer("货架", 3, "", 30, false);
  cadapp::Layer layer = doc().Layers().Item("货架");
  EXPECT_EQ(layer.TrueColor().ColorIndex(), 3);
  EXPECT_FALSE(layer.Plottable());
  EXPECT_EQ(layer.Lineweight(), 30);
  EXPECT_EQ(layer.Linetype(), "Continuous");  // the CAD refuses BYLAYER for a layer
  int count = Cad_CountLayers();
  // A drawing has to know a linetype before a layer can use it, so this comes before the call that
  // names it.
  Cad_LoadLinetype("ACAD_ISO03W100", "acadiso.lin");
  Cad_AddLayer("货架", 1, "ACAD_ISO03W100", 50, true);  // exists: overwritten, not doubled
  EXPECT_EQ(Cad_CountLayers(), count);
  // Read through the handle taken before the second call, which shows that the same layer was
  // changed.
  EXPECT_EQ(layer.TrueColor().ColorIndex(), 1);
  EXPECT_TRUE(layer.Plottable());
  EXPECT_EQ(layer.Linetype(), "ACAD_ISO03W100");
  EXPECT_EQ(layer.Lineweight(), 50);

  struct Case {
    const char* name;
    // Name of the layer that the lookup leaves in CadCurrentLayer. "0" stands for no match: "abc"
    // differs from "Abc" in case and "货架 " from "货架" by a trailing blank, so both end at layer 0.
    const char* found;
  } cases[] = {{"0", "0"}, {"货架", "货架"}, {"Abc", "Abc"}, {"abc", "0"}, {"货架 ", "0"}};
  Cad_AddLayer("Abc", 4, "", -3, true);
  for (const Case& c : cases) {
    Cad_FindLayer(c.name);
    EXPECT_EQ(CadCurrentLayer.Name(), c.found) << c.name;
  }
  Cad_SetActiveLayer(-1, "货架");
  EXPECT_EQ(doc().ActiveLayer().Name(), "货架");
  // An unknown name does not leave the active layer alone: it goes from "货架" back to "0".
  Cad_SetActiveLayer(-1, "没有");
  EXPECT_EQ(doc().ActiveLayer().Name(), "0");
  // An index past the last layer or below zero gives an empty name.
  EXPECT_EQ(Cad_GetLayerName(0, 99), "");
  EXPECT_EQ(Cad_GetLayerName(0, -1), "");
}

TEST_F(CadDrawing, ALayerIsChangedOnlyInTheDrawingItWasAddedTo) {
  cadapp::Document first = CadActiveDocument;
  Cad_AddLayer("Y", 2, "", -3, true);  // first drawing: 0, Y
  Cad_NewDrawing();                    // the application's active drawing now
  cadapp::Document second = app->application().ActiveDocument();
  Cad_AddLayer("Z", 4, "", -3, true);  // second drawing: 0, Z
  ASSERT_TRUE(CadActiveDocument == first);  // the holders still hold the first drawing
  // "Y" sits at index 1 of the first drawing, where the second has "Z".
  Cad_AddLayer("Y", 6, "", 30, false);
  // The layer goes to the application's active drawing, which gets a "Y" of its own with colour 6,
  // while the "Y" of the held drawing keeps colour 2.
  EXPECT_EQ(second.Layers().Item("Y").TrueColor().ColorIndex(), 6);
  EXPECT_EQ(second.Layers().Item("Y").Lineweight(), 30);
  EXPECT_EQ(second.Layers().Item("Z").TrueColor().ColorIndex(), 4);
  EXPECT_EQ(second.Layers().Item("Z").Lineweight(), -3);
  EXPECT_EQ(first.Layers().Item("Y").TrueColor().ColorIndex(), 2);
}

TEST_F(CadDrawing, TextStyles) {
  Cad_AddTextStyle("字体样式1", " hzst.shx", "gbcbig.shx", 0, 0.7, 0);
  cadapp::TextStyle style = doc().TextStyles().Item("字体样式1");
  // The leading blank of the font name is kept as passed.
  EXPECT_EQ(style.fontFile(), " hzst.shx");
  EXPECT_EQ(style.BigFontFile(), "gbcbig.shx");
  EXPECT_EQ(style.Width(), 0.7);
  Cad_SetActiveTextStyle("字体样式1");
  EXPECT_EQ(doc().ActiveTextStyle().Name(), "字体样式1");
  Cad_SetActiveTextStyle("没有的样式");
  // An unknown style makes the first text style active instead of keeping the current one.
  EXPECT_EQ(doc().ActiveTextStyle().Name(), doc().TextStyles().Item(0).Name());
}

TEST_F(CadDrawing, DimensionStyleOfAWriterAtScale50) {
  const auto& table = Cad_DimVariableTable();
  ASSERT_EQ(table.size(), 63u);
  EXPECT_STREQ(table[0].name, "DIMASZ");
  EXPECT_STREQ(table[23].name, "DIMAPOST");
  // DIMAPOST is empty while DIMPOST is a single blank. The blank has to survive, and is read back
  // from the drawing below.
  EXPECT_STREQ(table[23].text, "");
  EXPECT_STREQ(table[38].name, "DIMPOST");
  EXPECT_STREQ(table[38].text, " ");
  EXPECT_STREQ(table[62].name, "DIMZIN");

  CadScaleSettings.scale = 50;
  EXPECT_EQ(Cad_WriterDimensionStyleName(), "新50");
  Cad_AddWriterDimensionStyle();
  cadapp::Document d = doc();
  // Values expected at scale 50: the text height 6.25 equals 50 / 8, the arrow size 5 equals 50 /
  // 10, and DIMEXO is a third of the text height, 6.25 / 3.
  struct Case {
    const char* name;
    double value;
  } numbers[] = {{"DIMTXT", 6.25}, {"DIMDLE", 6.25}, {"DIMASZ", 5},   {"DIMCEN", 5},    {"DIMEXE", 2.5},
                 {"DIMEXO", 6.25 / 3}, {"DIMSCALE", 50}, {"DIMDEC", 2}, {"DIMLFAC", 1},  {"DIMTIX", 1},
                 {"DIMGAP", 1},     {"DIMALTF", 0.0394}, {"DIMTOFL", 0}, {"DIMLUNIT", 2}};
  for (const Case& c : numbers) EXPECT_DOUBLE_EQ(d.GetVariable(c.name), c.value) << c.name;
  EXPECT_EQ(d.GetVariableText("DIMBLK"), ".");
  EXPECT_EQ(d.GetVariableText("DIMPOST"), " ");
  EXPECT_EQ(d.GetVariableText("DIMTXSTY"), "");
  EXPECT_EQ(d.ActiveDimStyle().Name(), "新50");
  // Counted once the style exists, so that redefining it must leave the number as it is.
  int styles = d.DimStyles().Count();

  // Again on the same drawing: found, redefined with the "y" answer.
  CadScaleSettings.scale = 40;
  Cad_AddDimensionStyle("新50", "", 5, 2, 4, 1, 40);
  EXPECT_FALSE(CadFoundDimStyle.empty());
  EXPECT_EQ(d.DimStyles().Count(), styles);
  EXPECT_DOUBLE_EQ(d.GetVariable("DIMSCALE"), 40);

  // "新5" is the beginning of "新50", so this fails if the lookup accepts part of a name. It also
  // has to empty the holder filled by the call before.
  Cad_FindDimensionStyle(0, "新5");
  EXPECT_TRUE(CadFoundDimStyle.empty());
  EXPECT_EQ(Cad_CountDimensionStyles(), styles);  // counted after a lookup that found nothing
}

TEST_F(CadDrawing, SelectionSetsAndCollections) {
  // The result is 1 whether or not there was a set to delete, so it cannot be used to test for
  // one.
  EXPECT_EQ(Cad_DeleteSelectionSet("123456"), 1);  // none in the drawing
  Cad_CreateSelectionSet("123456");
  ASSERT_FALSE(CadSelectionSet.empty());
  EXPECT_EQ(CadSelectionSets.Count(), 1);
  CadSelectionSet.SelectOnScreen();
  // A set left over from an interrupted query is taken over as it is.
  Cad_ReleaseSelectionHolders();
  Cad_CreateSelectionSet("123456");
  EXPECT_EQ(CadSelectionSet.Name(), "123456");
  EXPECT_EQ(CadSelectionSets.Count(), 1);
  EXPECT_EQ(Cad_DeleteSelectionSet("654321"), 1);
  EXPECT_EQ(CadSelectionSets.Count(), 1);
  EXPECT_EQ(Cad_DeleteSelectionSet("123456"), 1);
  EXPECT_EQ(CadSelectionSets.Count(), 0);

  Cad_AddRectangleBlock(1, 1, "甲", 1);
  Cad_AddRectangleBlock(1, 1, "乙", 1);
  Cad_AddRectangleBlock(1, 1, "丙", 1);
  // Both holders get the blocks. Emptying CadCurrentCollection alone, at the end, is enough to
  // bring the count to 0.
  CadCurrentCollection = CadItemCollection = CadActiveDocument.Blocks();
  EXPECT_EQ(Cad_CountCollection(), 3);
  Cad_GetCollectionItem(2, "甲");  // the name wins
  EXPECT_EQ(Cad_MemberName(CadItem), "甲");
  // With an empty name the index decides, counted from zero: 甲 is 0, 乙 is 1 and 丙 is 2.
  Cad_GetCollectionItem(2, "");
  EXPECT_EQ(Cad_MemberName(CadItem), "丙");
  // Index 5 is past the three blocks; the item no longer has a name, so "丙" is not left over.
  Cad_GetCollectionItem(5, "");
  EXPECT_EQ(Cad_MemberName(CadItem), "");
  CadCurrentCollection = {};
  EXPECT_EQ(Cad_CountCollection(), 0);
}

}  // namespace

namespace {

TEST_F(CadSessionFixture, LineAndPolylineExportsDrawTheirLoadTimePoints) {
  ModelSpace_绘直线();  // no connection yet: no model space, nothing drawn
  EXPECT_TRUE(CadExportLastLine.empty());
  EXPECT_TRUE(CadExportModelSpace.empty());
  auto app = start("Autocad.Application.16");
  连接CAD();
  cadapp::Block first = CadModelSpace;
  ModelSpace_绘直线();
  // Compares the objects behind the two handles, since two empty model spaces would look alike by
  // their contents.
  EXPECT_EQ(CadExportModelSpace.data().lock(), first.data().lock());
  EXPECT_EQ(CadExportPointVariant, (cadapp::PointArray{0, 0, 0}));
  ModelSpace_绘多段线(0, 1, 0, 0, 0, 0, 0, 0);  // width flag 1 with empty width lists
  Documents_新建文件();
  // Moves CadModelSpace on to the new drawing, while CadExportModelSpace stays with the first.
  连接CAD();
  ModelSpace_绘多段线(0, 0, 0, 0, 0, 0, 0, 0);
  // The model space first taken is kept across new drawings: the line from (0, 0, 0)
  // to (0, 0, 0) is there; the CAD refuses a polyline of the one load-time vertex.
  EXPECT_EQ(CadModelSpace.Count(), 0);
  // Only the second line call counts here: the first one had no model space, and both polylines
  // were refused.
  ASSERT_EQ(first.Count(), 1);
  EXPECT_EQ(first.Item(0).ObjectName(), "AcDbLine");
  EXPECT_TRUE(CadExportLastPolyline.empty());
}

TEST_F(CadSessionFixture, SecondInsertionExportUsesTheInsertPointAndTheLongPassword) {
  auto app = start("Autocad.Application.16");
  连接CAD();
  Cad_AddRectangleBlock(100, 50, "框", 2);
  CadInsertPoint = {300, 400, 0};
  模型_插入块2("框");
  ASSERT_FALSE(CadExportLastBlockRef.empty());
  EXPECT_EQ(CadExportLastBlockRef.InsertionPoint(), (cadapp::PointArray{300, 400, 0}));
  // The export also carries the insertion point over to CadBasePoint.
  EXPECT_EQ(CadBasePoint.x, 300);
  Documents_获取当前文档集合();
  EXPECT_EQ(CadExportDocuments.Count(), 1);
  const char* name = Document_取文档图层名称(0, 0);
  EXPECT_STREQ(name, "0");
  Cad_AddLayer("第二层", 2, "", -3, true);
  EXPECT_STREQ(Document_取文档图层名称(0, 1), "第二层");
  EXPECT_EQ(Document_取文档图层数(0), 2);
  EXPECT_TRUE(scripted.ui.balloons().empty());
}

}  // namespace
