// The door opening of the group 开门 on the page 阵列, on a real object database:
// the two wall pieces and the marker row, hand-computed, and the refused inputs.
#include <cmath>

#include "document/object_table.h"
#include "document/selection.h"
#include "panel/door_opening.h"
#include "racks_fixture.h"

namespace {

// Lengths and positions are compared exactly, without a tolerance; the expected values are whole
// numbers, which float and double hold exactly.
struct Piece {
  std::string kind;
  float length;
  double x, y;
  double angle;
  bool operator==(const Piece&) const = default;
};
// GoogleTest prints a Piece through this operator when a comparison fails; without it the message
// would show raw bytes.
std::ostream& operator<<(std::ostream& out, const Piece& p) {
  return out << p.kind << " " << p.length << " at (" << p.x << ", " << p.y << ") " << p.angle;
}

struct DoorOpening : RacksFixture {
  std::int64_t wall = 0, other = 0;
  void SetUp() override {
    RacksFixture::SetUp();
    scripted.ui.onUnexpected = [](const std::string&) {};  // every message is checked by its text
  }
  // A wall of length L along its angle, the first selected row, and a second wall.
  void selectWall(double angle, float length = 10000, double x = 0, double y = 0) {
    // The position is the wall's centre, so a wall of 10000 at x = 0 reaches from -5000 to 5000.
    // The length is a float and the coordinates are doubles, as rows() reads them back.
    wall = add("墙体", {{"选中", true}, {"Z角度", angle}, {"物体长度", length}, {"物体宽度", 200.f},
                        {"物体高度", 3000.f}, {"物体坐标X", x}, {"物体坐标Y", y}, {"群组", "墙"}});
    other = add("墙体", {{"选中", true}, {"物体长度", 500.f}, {"物体坐标X", 9000.0}});
    ASSERT_TRUE(ObjectTable_Update());
    // The selection is rebuilt after the rows are stored, and then holds both walls.
    Selection_Rebuild();
  }
  std::vector<Piece> rows() {
    std::vector<Piece> out;
    // Opening the table again starts the walk at the first row; afterwards the cursor stands at
    // the end, so a caller must move it before reading a row.
    for (ObjectTable_Open(); !ObjectTable_AtEnd(); ObjectTable_Next())
      out.push_back({ObjectTable_GetText("物体名称"), ObjectTable_GetFloat("物体长度"), ObjectTable_GetDouble("物体坐标X"),
                     ObjectTable_GetDouble("物体坐标Y"), ObjectTable_GetDouble("Z角度")});
    return out;
  }
};

TEST_F(DoorOpening, TheGroupHoldsTheDoorControls) {
  // The later tests count on these defaults: a door 3000 wide, 1000 from the wall's end.
  EXPECT_EQ(text("编辑框_门宽"), "3000");
  EXPECT_EQ(text("编辑框_门距边"), "1000");
  EXPECT_EQ(text("编辑框_地板延伸"), "4000");
  auto* group = control("分组框_开门");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(control("按钮_开门")->parentWidget(), group);
  EXPECT_EQ(control("编辑框_门宽")->parentWidget(), group);
}

// The walls of the worked cases: pieces, the copy (a new row after the others) and
// the marker; then nothing is selected. The second selected wall stays as it was.
TEST_F(DoorOpening, WallsAlongXAndYAreCut) {
  struct Case {
    double angle;
    std::vector<Piece> expected;
  };
  // At angle 0 the wall runs from -5000 to 5000. The near piece takes 1000 and is centred at
  // -4500, the door reaches from -4000 to -1000 with its marker at -2500, and the far piece keeps
  // 6000 around 2000. The original row becomes the far piece. At 90 the distance counts from the
  // upper end, so the near piece lies at y = 4500. A wall turned by 180 is cut at the same places,
  // and the marker has angle 0 or 90 whatever the wall's sign.
  const Case cases[] = {
      {0,
       {{"墙体", 6000, 2000, 0, 0}, {"墙体", 500, 9000, 0, 0}, {"墙体", 1000, -4500, 0, 0}, {"箭头", 1000, -2500, -1000, 0}}},
      {90,
       {{"墙体", 6000, 0, -2000, 90}, {"墙体", 500, 9000, 0, 0}, {"墙体", 1000, 0, 4500, 90}, {"箭头", 1000, 1000, 2500, 90}}},
      {180,
       {{"墙体", 6000, 2000, 0, 180}, {"墙体", 500, 9000, 0, 0}, {"墙体", 1000, -4500, 0, 180},
        {"箭头", 1000, -2500, -1000, 0}}},
      {-90,
       {{"墙体", 6000, 0, -2000, -90}, {"墙体", 500, 9000, 0, 0}, {"墙体", 1000, 0, 4500, -90},
        {"箭头", 1000, 1000, 2500, 90}}},
  };
  for (const Case& c : cases) {
    // The rows are deleted by SQL and the table is opened again, so that each angle starts without
    // the pieces of the one before.
    ObjectTable_RunSql("delete from 物体库");
    ObjectTable_Open();
    selectWall(c.angle);
    click("按钮_开门");
    EXPECT_EQ(rows(), c.expected) << c.angle;
    EXPECT_TRUE(SelectionIds.empty());
    EXPECT_TRUE(scripted.ui.messages().empty());
  }
}

TEST_F(DoorOpening, ThePiecesKeepTheWallsColumnsAndTheMarkerItsOwn) {
  selectWall(0);
  click("按钮_开门");
  ObjectTable_Open();
  ObjectTable_Filter("物体名称='墙体'");
  int walls = 0;
  for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next()) {
    // The second wall was given neither height nor group, so it is left out; the count of 2 below
    // makes sure that the loop really checked both pieces.
    if (ObjectTable_CurrentId() == other) continue;
    ++walls;
    EXPECT_EQ(ObjectTable_GetFloat("物体高度"), 3000.f);
    EXPECT_EQ(ObjectTable_GetText("群组"), "墙");
    EXPECT_FALSE(ObjectTable_GetBool("选中"));
  }
  EXPECT_EQ(walls, 2);
  ObjectTable_Filter("物体名称='箭头'");
  ObjectTable_First();
  const std::pair<const char*, std::string> marker[] = {
      {"绘图名称二维", "矩形"}, {"绘图名称三维", "长方体"}, {"物体宽度", "1000"}, {"线型", "111"},
      {"线型拉伸", "1"},        {"线宽", "1"},              {"群组", "箭头"},    {"框线", "真"},
      {"面域", "假"},           {"锁定", "假"},             {"物体坐标Z", "100"}};
  for (auto [column, value] : marker) EXPECT_EQ(ObjectTable_TestColumnText(column), value) << column;
  // The filter is lifted so that the check of the IDs sees all rows, not just the marker.
  ObjectTable_Filter("");
  expectIdsAscending();
}

TEST_F(DoorOpening, EZeroLeavesAPieceOfLengthZero) {
  selectWall(0);
  type("编辑框_门距边", "0");
  click("按钮_开门");
  const std::vector<Piece> r = rows();
  // The size is asserted first, since the lines below index into the rows. With no distance the
  // door reaches from -5000 to -2000, and the far piece keeps 7000 around 1500.
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[2], (Piece{"墙体", 0, -5000, 0, 0}));
  EXPECT_EQ(r[0], (Piece{"墙体", 7000, 1500, 0, 0}));
}

TEST_F(DoorOpening, RefusedCasesChangeNothing) {
  struct Case {
    double angle;
    const char* width;
    const char* distance;
    const char* message;
  };
  // In the second case 8000 + 3000 = 11000 exceeds the wall's 10000. An empty width is refused
  // with the same message as a zero one, while "1e3" fails earlier, as text that is no number.
  const Case cases[] = {
      {37, "3000", "1000", "只能在水平或竖直的墙体上开门！"},
      {0, "3000", "8000", "门宽或距边不正确，请重新输入！"},  // E + W > L
      {90, "0", "1000", "门宽或距边不正确，请重新输入！"},
      {0, "3000", "-1", "门宽或距边不正确，请重新输入！"},
      {0, "", "1000", "门宽或距边不正确，请重新输入！"},
      {0, "3000", "1e3", "请输入一个有效的数字！"},
  };
  for (const Case& c : cases) {
    ObjectTable_RunSql("delete from 物体库");
    ObjectTable_Open();
    selectWall(c.angle);
    const std::vector<Piece> before = rows();
    type("编辑框_门宽", c.width);
    type("编辑框_门距边", c.distance);
    scripted.ui.events.clear();
    click("按钮_开门");
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{c.message}) << c.angle << " " << c.distance;
    EXPECT_EQ(rows(), before);
    // A refusal also keeps both walls selected, so the user can correct the boxes and click again.
    EXPECT_EQ(SelectionIds.size(), 2u);
  }
  // A door as long as the wall leaves a far piece of length 0 and is taken.
  type("编辑框_门宽", "9000");
  // The wall of the last refused case is still uncut and selected. 1000 + 9000 equals its length
  // exactly, which is the largest door accepted.
  type("编辑框_门距边", "1000");
  scripted.ui.events.clear();
  click("按钮_开门");
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_EQ(rows().size(), 4u);
}

TEST_F(DoorOpening, NoWallNoSelectionNoRow) {
  click("按钮_开门");
  const std::int64_t column = add("柱子", {{"选中", true}});
  ObjectTable_Update();
  Selection_Rebuild();
  click("按钮_开门");
  EXPECT_EQ(scripted.ui.messages(),
            (std::vector<std::string>{"请先选择需要开门的墙体！", "请选择墙体，只有在墙体上才能开门！"}));
  // An ID that no row has. The messages are not cleared in between, so a count still at 2 means
  // that this click added none.
  SelectionIds = {column + 100};
  click("按钮_开门");
  EXPECT_EQ(scripted.ui.messages().size(), 2u) << "a selected ID without a row: nothing, no message";
  EXPECT_EQ(rows().size(), 1u);
}

TEST(DoorAxis, HorizontalAndVerticalAnglesOnly) {
  // Multiples of 180 give axis 0, odd multiples of 90 give axis 1, and -1 stands for a refusal.
  // Even 89.9 is refused, so a nearly upright wall is not rounded to an axis.
  const std::pair<double, int> cases[] = {{0, 0},  {180, 0}, {360, 0},  {-180, 0}, {540, 0}, {90, 1},
                                          {270, 1}, {-90, 1}, {450, 1}, {37, -1},  {89.9, -1}};
  for (auto [angle, expected] : cases) {
    DoorAxis axis = DoorAxis::X;
    const bool taken = Door_WallAxis(angle, axis);
    EXPECT_EQ(taken ? static_cast<int>(axis) : -1, expected) << angle;
  }
  DoorAxis axis;
  // NaN compares unequal to everything, so it must end in the refusal and not slip through to an
  // axis.
  EXPECT_FALSE(Door_WallAxis(std::nan(""), axis));
}

}  // namespace
