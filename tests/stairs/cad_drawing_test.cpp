// The stairs three-view drawing: its rows for one design computed by hand from the
// drawing's tables, and the whole command of 按钮_插入CAD into a CAD application of
// the test, read back by ezdxf; the texts it refuses and the run without a CAD
// application.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "common/work_limits.h"
#include "stairs_cad_fixture.h"

namespace {

constexpr double kQuarter = 1.57079632675, kEighth = 0.785398163375;

// A design with round numbers: θ 45°, k 10, two treads, three posts.
StairsCadDesign handDesign() {
  StairsCadDesign d;
  d.L = 3000, d.W = 1000, d.H = 2000, d.Hb = 200, d.Bb = 50, d.tp = 40, d.tw = 250, d.Dg = 40, d.Hg = 1000, d.ed = 200;
  d.k = 10, d.theta = 45, d.R = 200, d.N = 2, d.g = 20, d.a = 14.14, d.b = 14.14, d.d = 3, d.f = 14.14, d.P = 3;
  d.p = 14.1, d.Wt = 100, d.At = 5;
  return d;
}

struct Row {
  std::string name;  // the block, or "label:" and the text
  double x, y, sx = 1, sy = 1, rotation = 0;
  char password = 'L';  // 'L' long, 'S' short; a label's text height in sx
};
Row lbl(std::string text, double x, double y, double height) { return {"label:" + text, x, y, height, 0, 0, '-'}; }

void expectRows(const std::vector<StairsCadRow>& got, const std::vector<Row>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1) + " " + want[i].name);
    const StairsCadRow& g = got[i];
    EXPECT_NEAR(g.x, want[i].x, 1e-3);
    EXPECT_NEAR(g.y, want[i].y, 1e-3);
    if (want[i].name.starts_with("label:")) {
      EXPECT_EQ("label:" + g.label, want[i].name);
      EXPECT_NEAR(g.height, want[i].sx, 1e-9);
      continue;
    }
    EXPECT_EQ(g.label, "");
    EXPECT_EQ(g.block, want[i].name);
    EXPECT_NEAR(g.sx, want[i].sx, 1e-9);
    EXPECT_NEAR(g.sy, want[i].sy, 1e-9);
    EXPECT_EQ(g.sz, 1);
    EXPECT_NEAR(g.rotation, want[i].rotation, 1e-12);
    EXPECT_EQ(g.password == StairsCadPassword::Long ? 'L' : 'S', want[i].password);
  }
}

using StairsCadRows = StairsCadFixture;

TEST_F(StairsCadRows, TheFramesAndThePartsSheetOfOneDesign) {
  const StairsCadDesign d = handDesign();
  const double Lr = 3816.3967;  // ((300 − 14.14) × 10 − 200 + 40) / cos 45°
  const std::string frameFile = run.file("模板/图框A.dwg");
  expectRows(StairsCad_SheetRows(d),
             {
                 {frameFile, -800, -4000, 0.01, 0.01, 0, 'S'},
                 {"图框A", -800, -3000, 4, 4, 0, 'S'},
                 {"梯梁侧视图", 300, 10300, 1, 1, -kEighth},
                 {"梯梁载面", 4800, 10300},
                 lbl("梯梁数量：2 ", 300, 11800, 90),
                 {"图框A", -200, 9800, 2, 2, 0, 'S'},
                 {"护栏横长", Lr + 6000, 10300},
                 {"护栏截面", Lr + 6300, 10300},
                 lbl("横长护栏数量：2 ", 6300, 11800, 90),
                 {"图框A", 5800, 9800, 2, 2, 0, 'S'},
                 {"图框A", -200, 14800, 1, 1, 0, 'S'},
                 {"踏步侧面", 300, 15500},
                 {"踏板连接", 625, 15500},
                 lbl("踏板连接数量：4", 300, 16000, 60),
                 {"图框A", 3800, 14800, 1, 1, 0, 'S'},
                 {"踏板", 4200, 15500, 1, 1, kQuarter},
                 {"踏板俯", 4600, 15375, 900, 250, 0, 'S'},
                 lbl("踏板数量：2", 4200, 16000, 60),
                 {"矩形", 8000, 15500, 50, 141.4, 0, 'S'},
                 {"封板b", 8300, 15500, 1, 1, 0, 'S'},
                 {"矩形", 8600, 15500, 50, 171.4, 0, 'S'},
                 {"矩形", 8900, 15500, 50, 141.4, 0, 'S'},
                 lbl("梯梁封口板数量：各2块", 8000, 16000, 60),
                 {"图框A", 7800, 14800, 1, 1, 0, 'S'},
                 {"图框A", -200, 17800, 1, 1, 0, 'S'},
                 {"护栏竖", 300, 18200},
                 {"护栏截面", 260, 18000},
                 lbl("竖护栏数量：6", 1000, 18500, 60),
                 {"图框A", 3800, 17800, 1, 1, 0, 'S'},
                 {"护栏短", 4000, 18300},
                 {"护栏截面", 5200, 18300},
                 lbl("横护栏数量：4", 4000, 18800, 60),
                 {"图框A", 7800, 17800, 1, 1, 0, 'S'},
                 lbl("楼梯挂钩数量：2", 8500, 18800, 60),
                 {"楼梯挂钩侧", 8300, 18300, 1, 1, 0, 'S'},
                 {"楼梯挂钩侧2", 8800, 18275, 1, 1, 0, 'S'},
                 {"矩形", 9100, 18275, 50, 50, 0, 'S'},
                 {"矩形", 8800, 18100, 36, 50, 0, 'S'},
                 {"楼梯挂钩俯", 8500, 18280, 1, 1, 0, 'S'},
                 {"楼梯挂钩俯", 8320, 18100, 1, 1, kQuarter, 'S'},
             });
}

TEST_F(StairsCadRows, TheElevationAndTheEndView) {
  const StairsCadDesign d = handDesign();
  expectRows({StairsCad_StringerRow()}, {{"梯梁侧视图", 0, 0}});
  // Tread i at (i × G − t0, i × R − tp/2): G 200, t0 20.
  expectRows(StairsCad_TreadRows(d, 2), {{"踏步侧面", 380, 380}, {"踏板", 380, 380}});
  // Post j at ((j − 1) p k + ed, ((j − 1) p tan θ + ed tan θ / k + a) k), its rail turned by θ.
  expectRows(StairsCad_PostRows(d, 1), {{"护栏竖", 200, 341.4}, {"护栏短", 200, 841.4, 1, 1, kEighth}});
  expectRows(StairsCad_PostRows(d, 3), {{"护栏竖", 482, 623.4}, {"护栏横长", 482, 1623.4, 1, 1, kEighth}});
  expectRows(StairsCad_EndViewRows(d), {{"矩形", 4500, 0, 50, 2000, 0, 'S'},
                                        {"矩形", 5450, 0, 50, 2000, 0, 'S'},
                                        {"矩形", 4500, 2000, 40, 1000, 0, 'S'},
                                        {"矩形", 5460, 2000, 40, 1000, 0, 'S'}});
  expectRows(StairsCad_TreadFrontRows(d), {{"踏板前", 4550, 160, 1, 1, 0, 'S'}, {"踏板前", 4550, 360, 1, 1, 0, 'S'}});
}

TEST_F(StairsCadRows, EdgeCasesOfTheRows) {
  // θ 45°, R 180, k 10, tp 40: G 180, t0 20, tread 2 at (340, 340).
  StairsCadDesign d = handDesign();
  d.R = 180, d.g = 18;
  expectRows(StairsCad_TreadRows(d, 2), {{"踏步侧面", 340, 340}, {"踏板", 340, 340}});
  // P = 2: a short rail at the first post, the long one at the second.
  d.P = 2;
  EXPECT_EQ(StairsCad_PostRows(d, 1)[1].block, "护栏短");
  EXPECT_EQ(StairsCad_PostRows(d, 2)[1].block, "护栏横长");
  // N 12 and P 4 in the labels, whole numbers.
  d.N = 12, d.P = 4;
  std::set<std::string> labels;
  for (const StairsCadRow& row : StairsCad_SheetRows(d))
    if (!row.label.empty()) labels.insert(row.label);
  for (const char* label : {"踏板连接数量：24", "踏板数量：12", "竖护栏数量：8", "横护栏数量：6"})
    EXPECT_EQ(labels.count(label), 1u) << label;
  // The area with two decimals, the angle and the weight as held.
  EXPECT_EQ(StairsCad_Summary(40.17f, 123.45f, 12.3456f), "楼梯角度：40.17 °\r\n楼梯重量：123.45 kg\r\n楼梯面积：12.35 ㎡\r\n");
}

TEST_F(StairsCadRows, TheEightDimensions) {
  const std::vector<StairsCadDimension> dims = StairsCad_Dimensions(handDesign(), 0);
  const std::vector<StairsCadDimension> want = {
      {{0, 0, 0}, {3000, 0, 0}, {1500, -300, 0}, 0},
      {{3000, 0, 0}, {3000, 2000, 0}, {3300, 1000, 0}, 90},
      {{3000, 3000, 0}, {3000, 2000, 0}, {3300, 2500, 0}, 90},
      {{5500, 0, 0}, {5500, 2000, 0}, {5800, 1000, 0}, 90},
      {{5500, 3000, 0}, {5500, 2000, 0}, {5800, 2500, 0}, 90},
      {{4500, 0, 0}, {5500, 0, 0}, {5000, -300, 0}, 0},
      {{5450, 200, 0}, {5450, 400, 0}, {5650, 300, 0}, 90},
      {{55, 180, 0}, {305, 180, 0}, {180, -120, 0}, 0},
  };
  ASSERT_EQ(dims.size(), want.size());
  for (std::size_t i = 0; i < dims.size(); ++i) {
    SCOPED_TRACE(i + 1);
    for (auto [g, w] : {std::pair{dims[i].ext1, want[i].ext1}, {dims[i].ext2, want[i].ext2}, {dims[i].line, want[i].line}}) {
      EXPECT_NEAR(g.x, w.x, 1e-9);
      EXPECT_NEAR(g.y, w.y, 1e-9);
      EXPECT_EQ(g.z, 0);
    }
    EXPECT_EQ(dims[i].angle, want[i].angle);
  }
}

// ---- The command ------------------------------------------------------------------------------------

struct StairsCadCommand : StairsCadFixture {
  // The insertions the drawing must hold, in order, from the rows of the design of
  // the CAD run on the window's texts (the frame drawing defines 图框A).
  std::vector<StairsCadRow> expectedInsertions() {
    const StairsCadDesign d = StairsCad_ReadDesign(Stairs_ComputeRun(true));
    std::vector<StairsCadRow> rows = {StairsCad_StringerRow()};
    auto add = [&](const std::vector<StairsCadRow>& more) {
      for (const StairsCadRow& r : more)
        if (r.label.empty()) rows.push_back(r);
    };
    for (int i = 1; i <= d.N; ++i) add(StairsCad_TreadRows(d, i));
    for (int j = 1; j <= static_cast<int>(d.P); ++j) add(StairsCad_PostRows(d, j));
    add(StairsCad_SheetRows(d));
    add(StairsCad_EndViewRows(d));
    add(StairsCad_TreadFrontRows(d));
    StairsCadRow assembly;
    assembly.block = "楼梯_" + texts["编辑框_楼梯编号"];
    assembly.x = d.L / 2;
    assembly.y = -1700;
    rows.push_back(assembly);
    return rows;
  }
};

TEST_F(StairsCadCommand, TheButtonDrawsTheDefaultsIntoANewDrawing) {
  const int before = drawings();
  Stairs_InsertCad();
  EXPECT_EQ(drawings(), before + 1);
  ASSERT_FALSE(balloons().empty());
  EXPECT_EQ(balloons().back(), kStairsCadFinished);
  EXPECT_EQ(EditorCurrentTool, "选择");
  EXPECT_FALSE(active().DimStyles().Item("新25").empty());

  const QJsonObject read = readActive();
  // Every block's description is the comment its builder stored.
  const QJsonObject blocks = read["blocks"].toObject();
  std::set<std::string> names;
  for (int i = 0; i < active().Blocks().Count(); ++i) {
    const cadapp::Block block = active().Blocks().Item(i);
    if (block.Name().starts_with("*")) continue;
    names.insert(block.Name());
    EXPECT_EQ(Str(blocks[QString::fromStdString(block.Name())]["description"]), block.Comments()) << block.Name();
  }
  EXPECT_EQ(names, (std::set<std::string>{"梯梁侧视图", "踏步侧面", "踏板", "梯梁载面", "踏板连接", "楼梯挂钩侧",
                                           "楼梯挂钩侧2", "护栏竖", "矩形", "封板b", "踏板俯", "楼梯挂钩俯", "护栏截面",
                                           "护栏横长", "护栏短", "踏板前", "楼梯_1", "图框A"}));
  // The assembly: five parts joined by "#", the record of the CAD run with the description.
  const std::string assembly = Str(blocks["楼梯_1"]["description"]);
  EXPECT_EQ(assembly, "组合部件,楼梯_1,#2500,1000,2200#" + Settings_Read(10, 51) + "#" + Settings_Read(11, 51) +
                          "#楼梯图纸3-1");
  EXPECT_EQ(BlockComment_Fields(assembly, "#").size(), 5u);
  EXPECT_EQ(field(31), "楼梯说明:");
  EXPECT_EQ(record().size(), 33u);

  // The references in drawing order against the rows.
  const std::vector<StairsReference> refs = Stairs_References(read);
  const std::vector<StairsCadRow> want = expectedInsertions();
  ASSERT_EQ(refs.size(), want.size());
  for (std::size_t i = 0; i < refs.size(); ++i) {
    SCOPED_TRACE(std::to_string(i) + " " + want[i].block);
    EXPECT_EQ(refs[i].name, want[i].block.ends_with("图框A.dwg") ? "图框A" : want[i].block);
    EXPECT_NEAR(refs[i].x, want[i].x, 1e-6);
    EXPECT_NEAR(refs[i].y, want[i].y, 1e-6);
    EXPECT_NEAR(refs[i].sx, want[i].sx, 1e-9);
    EXPECT_NEAR(refs[i].sy, want[i].sy, 1e-9);
    EXPECT_NEAR(refs[i].rotation, want[i].rotation * 180 / M_PI, 1e-6);
  }
  // Eight labels and the summary; eight rotated dimensions and the angle.
  const QJsonArray mtexts = read["mtexts"].toArray();
  ASSERT_EQ(mtexts.size(), 9);
  EXPECT_TRUE(Str(mtexts[8]["text"]).starts_with("楼梯角度：")) << Str(mtexts[8]["text"]);
  EXPECT_NE(Str(mtexts[8]["text"]).find(" ㎡\\P"), std::string::npos);
  EXPECT_EQ(read["dimensions"].toArray().size(), 9);
}

// A run of 3000: the style 新30 (text 3.75, arrows 3), labels of 90 and 60 and a
// summary of 150; the dimension lines 300 from the points also after a drawing left
// the offset factor at 400; stairs number 3 at (L/2, −1700).
TEST_F(StairsCadCommand, ScaleDimensionsAndTheStairsNumber) {
  texts["编辑框_楼梯长度"] = "3000";
  texts["编辑框_楼梯编号"] = "3";
  CadScaleSettings.offsetFactor = 400;
  Stairs_InsertCad();
  EXPECT_FALSE(active().DimStyles().Item("新30").empty());
  EXPECT_DOUBLE_EQ(active().GetVariable("DIMTXT"), 3.75);
  EXPECT_DOUBLE_EQ(active().GetVariable("DIMASZ"), 3);
  const QJsonObject read = readActive();
  std::vector<double> heights;
  for (const QJsonValue& m : read["mtexts"].toArray()) heights.push_back(m["height"].toDouble());
  EXPECT_EQ(heights, (std::vector<double>{90, 90, 60, 60, 60, 60, 60, 60, 150}));
  const QJsonArray dims = read["dimensions"].toArray();
  ASSERT_EQ(dims.size(), 9);
  EXPECT_NEAR(dims[0]["line"][1].toDouble(), -300, 1e-6);
  EXPECT_NEAR(dims[1]["line"][0].toDouble(), 3300, 1e-6);
  EXPECT_NEAR(dims[6]["line"][0].toDouble(), 3000 + 1500 + 1000 - 50 + 200, 1e-6);
  bool found = false;
  for (const StairsReference& r : Stairs_References(read))
    if (r.name == "楼梯_3") found = std::fabs(r.x - 1500) < 1e-9 && std::fabs(r.y + 1700) < 1e-9;
  EXPECT_TRUE(found);
}

TEST_F(StairsCadCommand, TheTreadPlateHeightDropsTheCadRunFurther) {
  texts["编辑框_踏板高"] = "50";
  // d = round(R/k − a₀ + tp/k, 2) against the plain run's R/k − a₀ + 40/k.
  EXPECT_NEAR(Stairs_ComputeRun(true).O - Stairs_ComputeRun(false).O, 10 / 10.0, 0.01);
}

// With no CAD application the attach notice stands: no drawing, no "插入完毕", the
// window and the cells recalculated as the CAD run does.
TEST_F(StairsCadCommand, WithoutACadApplicationTheNoticeStands) {
  app.reset();
  texts["编辑框_楼梯说明"] = "二号楼梯";
  Stairs_InsertCad();
  ASSERT_FALSE(balloons().empty());
  EXPECT_EQ(balloons().back(), kCadNotRunningTip);
  for (const std::string& b : balloons()) EXPECT_NE(b, kStairsCadFinished);
  EXPECT_EQ(field(31), "二号楼梯");
  EXPECT_EQ(Settings_Read(1, 61), "2500");
  EXPECT_FALSE(Settings_Read(11, 51).empty());
  EXPECT_EQ(EditorCurrentTool, "选择");
}

// Texts that would break the stairs record, the assembly comment or the block name
// are refused naming the character before anything is drawn or stored.
TEST_F(StairsCadCommand, TextsThatBreakARecordAreRefused) {
  const struct {
    const char* control;
    const char* text;
    const char* message;
  } cases[] = {
      {"编辑框_楼梯说明", "楼梯说明: 3/4", "“楼梯说明”中不能含有字符“/”，请修改后再输入。"},
      {"编辑框_楼梯说明", "一#二", "“楼梯说明”中不能含有字符“#”，请修改后再输入。"},
      {"编辑框_楼梯说明", "甲&乙", "“楼梯说明”中不能含有字符“&”，请修改后再输入。"},
      {"编辑框_楼梯图", "图#1", "“楼梯图”中不能含有字符“#”，请修改后再输入。"},
      {"编辑框_楼梯编号", "1,2", "“楼梯编号”中不能含有字符“,”，请修改后再输入。"},
      {"编辑框_楼梯编号", "1#", "“楼梯编号”中不能含有字符“#”，请修改后再输入。"},
      {"编辑框_楼梯编号", "1/2", "“楼梯编号”中不能含有字符“/”，请修改后再输入。"},
      {"编辑框_楼梯编号", "a<b", "“楼梯编号”中不能含有字符“<”，请修改后再输入。"},
      {"编辑框_楼梯编号", "a:b", "“楼梯编号”中不能含有字符“:”，请修改后再输入。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " = " + c.text);
    install();
    texts[c.control] = c.text;
    Settings_Write(10, 51, "kept");
    const int before = drawings(), entities = active().ModelSpace().Count();
    scripted.ui.answerMessage(UiAnswer::Ok);
    Stairs_InsertCad();
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_EQ(drawings(), before);
    EXPECT_EQ(active().ModelSpace().Count(), entities);
    EXPECT_EQ(Settings_Read(10, 51), "kept");
    EXPECT_EQ(EditorCurrentTool, "楼梯");
    EXPECT_TRUE(balloons().empty());
  }
}

// A number field that holds no number stops the command the same way; the stairs
// number is a text, part of a block name.
TEST_F(StairsCadCommand, NumbersAreCheckedAndTheStairsNumberIsAText) {
  texts["编辑框_护栏料厚"] = "2mm";
  Settings_Write(10, 51, "kept");
  const int before = drawings();
  Stairs_InsertCad();
  EXPECT_EQ(drawings(), before);
  EXPECT_EQ(Settings_Read(10, 51), "kept");
  EXPECT_EQ(StairsPreviewCanvas.texts.back().text, std::string("护栏料厚：") + kTextBadNumberMessage);

  texts["编辑框_护栏料厚"] = "2";
  texts["编辑框_楼梯编号"] = "A座";
  Stairs_InsertCad();
  EXPECT_EQ(drawings(), before + 1);
  EXPECT_FALSE(active().Blocks().Item("楼梯_A座").empty());
  EXPECT_EQ(balloons().back(), kStairsCadFinished);
}

// Inputs of no stairs stop the command before a drawing is opened, the notice on the
// preview naming the box; treads or posts past the drawing's limit are refused with the
// message naming the box that makes them.
TEST_F(StairsCadCommand, StairsThatCannotBeBuiltOrDrawnAreRefused) {
  const double limit = Work_Limits.stairsCadEntities;
  const struct {
    const char* control;
    const char* text;
    double limit;
    std::string notice, message;
  } cases[] = {
      {"编辑框_楼梯高度", "-2200", limit, std::string(kStairsCannotCompute) + "楼梯高度", ""},
      {"编辑框_梯梁宽度", "0", limit, std::string(kStairsCannotCompute) + "梯梁宽度", ""},
      {"编辑框_楼梯高度", "2200", 40, "", Work_TooMuchMessage("楼梯高度")},
      {"编辑框_护柱间距", "1", 500, "", Work_TooMuchMessage("护柱间距")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " = " + c.text);
    install();
    texts[c.control] = c.text;
    Work_Limits.stairsCadEntities = c.limit;
    Settings_Write(10, 51, "kept");
    const int before = drawings(), entities = active().ModelSpace().Count();
    scripted.ui.events.clear();
    if (!c.message.empty()) scripted.ui.answerMessage(UiAnswer::Ok);
    Stairs_InsertCad();
    Work_Limits.stairsCadEntities = limit;
    if (c.message.empty()) {
      EXPECT_TRUE(messages().empty());
      EXPECT_EQ(StairsPreviewCanvas.texts.back().text, c.notice);
    } else {
      EXPECT_EQ(messages(), std::vector<std::string>{c.message});
    }
    EXPECT_EQ(drawings(), before);
    EXPECT_EQ(active().ModelSpace().Count(), entities);
    EXPECT_EQ(Settings_Read(10, 51), "kept");
    EXPECT_TRUE(balloons().empty());
  }
}

}  // namespace
