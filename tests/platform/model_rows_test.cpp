// The writers priced from the tool panel's records: decking, guardrail, closing angles,
// sliding door and shelf panel, with their refusals of short records.
#include <string>

#include "document/main_window.h"
#include "row_writers_fixture.h"

namespace {

using Models = PlatformRowsTest;

// A component model record: fields 0 to 22 (sizes, elevation, angles, colour, the
// connecting piece, prices, tax mode), then the kind's own fields.
std::string modelRecord(const std::string& sizes, const std::string& tax, const std::string& own) {
  // sizes: section width/height, length, unfolded length, unfolded width, thickness, elevation
  return sizes + "/0/0/0/255/0/0/5000/30/2/0.5/1/0.4/0.3/13/10/" + tax + own;
}

// The decking's floor-plate template: 30 kg/m², 2 m² coated per m², prices, "含税".
std::string floorPlate(const std::string& tax = "含税") {
  // The field order differs from the component record: 30 and 2 sit at indices 7 and 8, then steel
  // 4800, coating 20, installation 0.3, tax 13, hardware 5, loss 0.5, processing 1, transport 0.2,
  // margin 10 and the tax mode at 18. Installation comes before the tax rate and the other costs
  // per kg after it.
  return "300/50/10/40/10/5/1/30/2/4800/20/0.3/13/5/0.5/1/0.2/10/" + tax + "/6000/4000/2";
}

TEST_F(Models, DeckingRow) {
  const std::string plate = floorPlate();
  Settings_Write(7, 51, plate);
  Settings_Write(8, 60, "40");
  Settings_Write(12, 60, "KB-1");
  // The decking rests on the secondary beam, 3000 + 160 = 3160, and turns with the column's 90.
  // Its own height of 40 is not added to the elevation.
  put("编辑框_立柱角度Z", "90"), put("编辑框_次梁标高", "3000"), put("编辑框_次梁截面高", "160");
  Platform_AddDecking(3000, 2000, 6000, 4000);
  lastRow();
  EXPECT_EQ(ObjectTable_GetText("物体名称"), "楼板");
  EXPECT_EQ(ObjectTable_GetText("群组"), "楼板");
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体长度"), 6000);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体宽度"), 4000);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体高度"), 40);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("Z角度"), 90);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("X角度"), 0);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 3160);
  EXPECT_EQ(ObjectTable_GetInt("物体颜色"), 16776960);
  // 16776960 is 0xFFFF00 with red in the low byte, hence no red and full green and blue.
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色R"), 0);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色G"), 1);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色B"), 1);
  EXPECT_EQ(ObjectTable_GetText("三维文件名"), plate);
  EXPECT_EQ(ObjectTable_GetText("图号"), "KB-1");
  EXPECT_EQ(ObjectTable_GetInt("数量"), 0);
  const auto c = costs();
  ASSERT_EQ(c.size(), 9u);
  EXPECT_NEAR(c[0], 720, 1e-4);
  EXPECT_NEAR(c[1], 48, 1e-4);
  EXPECT_NEAR(c[2], 720, 1e-4);   // processing 1 per kg
  EXPECT_NEAR(c[4], 216, 1e-4);   // installation 0.3 per kg
  // S = 720 × (4.8 + 1 + 0.2 + 0.3) + 48 × 20 + 5 + 2.4
  EXPECT_NEAR(c[5], 720 * 6.3 + 960 + 5 + 2.4, 1e-2);
  // The total is 5503.4, in which 2.4 is the loss of 0.5 at 4.8 per kg. Dividing by 0.9 gives a
  // net price of 6114.89, and 13 % of that is the tax, 794.94.
  EXPECT_NEAR(c[6], c[5] / 0.9 * 0.13, 1e-2);
}

TEST_F(Models, DeckingStyleAndTaxMode) {
  // An empty style counts like 真, and 假 alone gives 0. The tax mode leans the other way: an empty
  // field is untaxed, like 不含税.
  const struct {
    const char* style;
    float common;
    const char* tax;
    bool taxed;
  } cases[] = {{"假", 0, "含税", true}, {"真", 1, "不含税", false}, {"", 1, "", false}};
  for (const auto& c : cases) {
    Settings_Write(7, 51, floorPlate(c.tax));
    Settings_Write(18, 51, c.style);
    Platform_AddDecking(0, 0, 1500, 466);
    lastRow();
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("公用"), c.common) << c.style;
    const auto k = costs();
    EXPECT_NEAR(k[0], 21, 1e-4);  // 30 × 0.70, not 0.699
    EXPECT_NEAR(k[1], 1.4, 1e-4);
    if (!c.taxed) {
      EXPECT_EQ(k[6], 0) << c.tax;
      EXPECT_NEAR(k[7], k[5] / 0.9, 1e-3);
    }
  }
}

TEST_F(Models, GuardrailRow) {
  // This record supplies the prices, the colour and the quantity, the 3 at index 24. The text
  // stored in the row comes unchanged from (1, 54) instead.
  Settings_Write(1, 52, modelRecord("60/60/1000/1000/100/2/0", "含税", "/1100/3/圆管/2"));
  Settings_Write(1, 54, "GR/params/kept");
  Settings_Write(14, 60, "HL-2");
  Settings_Write(8, 60, "40");
  put("编辑框_次梁标高", "3000"), put("编辑框_次梁截面高", "160"), put("编辑框_栏柱间隙", "8");
  // 2008 less the 栏柱间隙 of 8 gives 2000, the length both stored and priced. The angle argument 90
  // is stored as 180, and the elevation 3180 lies 20 above the beam's top at 3160.
  Platform_AddGuardrail(500, 600, 2008, 90);
  lastRow();
  EXPECT_EQ(ObjectTable_GetText("物体名称"), "护栏");
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体长度"), 2000);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体宽度"), 40);  // always 40 × 40
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体高度"), 40);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("Z角度"), 180);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标X"), 500);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Y"), 600);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 3180);
  EXPECT_EQ(ObjectTable_GetInt("物体颜色"), 255);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色R"), 1);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色B"), 0);
  EXPECT_EQ(ObjectTable_GetInt("数量"), 3);
  EXPECT_EQ(ObjectTable_GetText("三维文件名"), "GR/params/kept");
  EXPECT_EQ(ObjectTable_GetText("图号"), "HL-2");
  // 0.1 × 2 m × 2 mm × 7.85 = 3.14 kg, one coated face 0.2 m².
  EXPECT_NEAR(costs()[0], 3.14, 1e-4);
  // The closing 2 of this record is not used as a face count: two faces would give 0.4.
  EXPECT_NEAR(costs()[1], 0.2, 1e-4);
}

TEST_F(Models, ClosingAngleOffsetsAndStyle) {
  Settings_Write(3, 52, modelRecord("50/30/1000/1000/80/3/0", "不含税", "/0/0/0/2"));
  Settings_Write(8, 60, "40");
  put("编辑框_次梁标高", "3000"), put("编辑框_次梁截面高", "160"), put("编辑框_栏柱间隙", "8");
  // 组合框_主梁方向 picks the axis, 0 for x and 1 for y, and side the sign, 1 for plus and 0 for minus.
  // The plain angle shifts by 10 and loses the gap, 2000 − 8 = 1992; the rack angle shifts by 30
  // and keeps its length, so the last case has y at 200 − 30 = 170.
  const struct {
    bool rack;
    int direction, side;
    double x, y;
    float length;
  } cases[] = {
      {false, 0, 1, 110, 200, 1992}, {false, 0, 0, 90, 200, 1992}, {false, 1, 1, 100, 210, 1992},
      {false, 1, 0, 100, 190, 1992}, {true, 0, 1, 130, 200, 2000},  {true, 1, 0, 100, 170, 2000},
  };
  for (const auto& c : cases) {
    value("组合框_主梁方向", c.direction);
    (c.rack ? Platform_AddRackClosingAngle : Platform_AddClosingAngle)(100, 200, 2000, 30, c.side);
    lastRow();
    EXPECT_EQ(ObjectTable_GetText("物体名称"), "封口角钢");
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标X"), c.x) << c.rack << c.direction << c.side;
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Y"), c.y) << c.rack << c.direction << c.side;
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体长度"), c.length);
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体宽度"), 50);
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体高度"), 30);
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("Z角度"), 30);
    // Both writers place the angle 45 above the beam's top at 3160.
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 3205);
    EXPECT_EQ(ObjectTable_GetInt("物体颜色"), 16776960);
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色G"), 0);
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色B"), 1);
    EXPECT_EQ(ObjectTable_GetInt("数量"), 0);  // only the guardrail carries a quantity
    EXPECT_EQ(costs()[6], 0);
  }
  for (const auto& [style, common] : {std::pair{"假", 0.0f}, std::pair{"真", 1.0f}, std::pair{"", 1.0f}}) {
    Settings_Write(18, 51, style);
    Platform_AddClosingAngle(0, 0, 1000, 0, 1);
    lastRow();
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("公用"), common) << style;
  }
}

// With the window closed the door is expected at 0 even though the heights are filled in. With it
// open the type decides: 3000 + 160 + 40 = 3200 for the C beam platform, and 3000 + 40 = 3040 for
// the rack platform, which leaves out the beam height.
struct DoorCase {
  bool windowOpen;
  int type;  // 0 货架平台, 1 C梁平台
  double z;
};

TEST_F(Models, SlidingDoorElevation) {
  Settings_Write(11, 52, modelRecord("900/2100/1800/2000/500/1/0", "含税", "/2"));
  Settings_Write(11, 54, "门/参数/原样");
  Settings_Write(24, 60, "YM-1");
  Settings_Write(8, 60, "40");
  put("编辑框_次梁标高", "3000"), put("编辑框_次梁截面高", "160");
  bool open = false;
  // The lambda refers to the local variable, so each case can open or close the window without
  // installing it again.
  DocPlatformWindow.isLoaded = [&] { return open; };
  const DoorCase cases[] = {{false, 1, 0}, {true, 1, 3200}, {true, 0, 3040}};
  for (const DoorCase& c : cases) {
    open = c.windowOpen;
    value("单选框_货架平台", c.type == 0);
    value("单选框_C梁平台", c.type == 1);
    Platform_AddSlidingDoor(10, 20);
    lastRow();
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), c.z);
  }
  // The reset must come before the test ends: the global would otherwise keep a lambda that refers
  // to a dead local variable, and later tests would still see the replaced window.
  DocPlatformWindow = {};
  EXPECT_EQ(ObjectTable_GetText("物体名称"), "移门");
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体长度"), 1800);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体宽度"), 900);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体高度"), 2100);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色R"), 1);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色B"), 0);
  EXPECT_EQ(ObjectTable_GetText("三维文件名"), "门/参数/原样");
  EXPECT_EQ(ObjectTable_GetText("图号"), "YM-1");
  // L 2000, b 500, t 1, n 2: the member rule's W 7.85 and A 2.
  EXPECT_NEAR(costs()[0], 7.85, 1e-4);
  EXPECT_NEAR(costs()[1], 2, 1e-4);
}

TEST_F(Models, ShelfPanelAtItsModelElevation) {
  // The seventh field, 1750, is the elevation and is stored as it stands; 次梁标高 is filled in below
  // to show that it is not added.
  Settings_Write(12, 52, modelRecord("400/30/1200/1200/500/1/1750", "不含税", "/2"));
  Settings_Write(12, 54, "层板参数");
  Settings_Write(25, 60, "CB-9");
  put("编辑框_次梁标高", "3000");
  Platform_AddShelfPanel(1, 2);
  lastRow();
  EXPECT_EQ(ObjectTable_GetText("物体名称"), "层板");
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 1750);
  EXPECT_EQ(ObjectTable_GetInt("物体颜色"), 255);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色R"), 1);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色G"), 0);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色B"), 1);
  EXPECT_EQ(ObjectTable_GetText("三维文件名"), "层板参数");
  EXPECT_EQ(ObjectTable_GetText("图号"), "CB-9");
  EXPECT_EQ(costs()[6], 0);
}

// A record shorter than its writer reads, or a margin of 100 %: refused, no row.
TEST_F(Models, ShortRecordsAndFullMarginAreRefused) {
  // These 24 fields are enough for the door and shelf panel, which have one field of their own,
  // but not for the guardrail, whose quantity sits at index 24.
  const std::string full = modelRecord("1/1/1/1/1/1/0", "含税", "/2");
  // Eleven fields, ending at the colour, so the prices and the tax mode are absent.
  const std::string shortRecord = "1/1/1/1/1/1/0/0/0/0/255";
  const struct {
    PlatformWriter writer;
    int row, column;
    std::string record;
    const char* message;
  } cases[] = {
      {PlatformWriter::Decking, 7, 51, "", "扣板没有数据，请重新输入并保存。"},
      {PlatformWriter::Decking, 7, 51, "1/2/3", "扣板没有数据，请重新输入并保存。"},
      {PlatformWriter::Guardrail, 1, 52, full, "护栏没有数据，请重新输入并保存。"},
      {PlatformWriter::ClosingAngle, 3, 52, shortRecord, "封口角钢没有数据，请重新输入并保存。"},
      {PlatformWriter::RackClosingAngle, 3, 52, "", "封口角钢没有数据，请重新输入并保存。"},
      {PlatformWriter::SlidingDoor, 11, 52, "", "移门没有数据，请重新输入并保存。"},
      {PlatformWriter::ShelfPanel, 12, 52, shortRecord, "层板没有数据，请重新输入并保存。"},
      {PlatformWriter::Decking, 7, 51, "300/50/10/40/10/5/1/30/2/4800/20/0.3/13/5/0.5/1/0.2/120/含税/6000/4000/2",
       "扣板：利率必须小于100！"},
      {PlatformWriter::SlidingDoor, 11, 52, "1/1/1/1/1/1/0/0/0/0/255/0/0/5000/30/2/0.5/1/0.4/0.3/13/100/含税/2",
       "移门：利率必须小于100！"},
  };
  for (const auto& c : cases) {
    // Cases that share a slot overwrite each other, so their order matters. After the loop the
    // decking slot holds a margin of 120, the door slot one of 100, and the other three a record
    // that is empty or too short; the six writer calls below rely on that.
    Settings_Write(c.row, c.column, c.record);
    EXPECT_EQ(Platform_CheckWriter(c.writer), c.message) << c.record;
  }
  Platform_AddDecking(0, 0, 1, 1);
  Platform_AddGuardrail(0, 0, 1, 0);
  Platform_AddClosingAngle(0, 0, 1, 0, 1);
  Platform_AddRackClosingAngle(0, 0, 1, 0, 1);
  Platform_AddSlidingDoor(0, 0);
  Platform_AddShelfPanel(0, 0);
  EXPECT_EQ(rows(), 0u);
}

}  // namespace
