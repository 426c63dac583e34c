// The shared record set over 物体库, the copy column lists and the rectangle writer.
#include "support/object_table_fixture.h"

#include "common/text.h"

namespace {

using ObjectTable = ObjectStoreFixture;

// One value per column of the copy list, unlike the table's defaults.
void fillEveryColumn(int seed) {
  // Writes to the current row, choosing the value by the column's kind so that it fits. With seed
  // 2 a text column gets its own name plus "2", a float column 2.2 and the remaining kinds 6.6; a
  // truth column is true for any seed.
  for (const auto& name : Text_Split(kObjectCopyColumnsWithSelected, ",")) {
    switch (Db_ColumnKind(记录集, name)) {
      case DbColumnKind::Text: ObjectTable_SetField(name, name + Text_FromInt(seed)); break;
      case DbColumnKind::Bool: ObjectTable_SetField(name, true); break;
      case DbColumnKind::Float: ObjectTable_SetField(name, 1.1f * seed); break;
      default: ObjectTable_SetField(name, 3.3 * seed); break;
    }
  }
  // These columns are not in the copy list. They are filled so that a copy wrongly taking them
  // over would show 77 or a text instead of the default.
  for (const char* name : {"绘图列表号", "筋编号", "连接编号", "封口编号"}) ObjectTable_SetField(name, 77);
  ObjectTable_SetField("工艺", "工艺");
  ObjectTable_SetField("说明", "说明");
}

// The longer list is the shorter one with 选中 added at index 17, hence 37 names against 36. Each
// name has to exist in the table, since the lists are used to address its columns.
TEST_F(ObjectTable, TheCopyListsNameColumnsOfTheTable) {
  const auto columns = Text_Split(kObjectCopyColumns, ",");
  const auto withSelected = Text_Split(kObjectCopyColumnsWithSelected, ",");
  ASSERT_EQ(columns.size(), 36u);
  ASSERT_EQ(withSelected.size(), 37u);
  EXPECT_EQ(withSelected[17], "选中");
  EXPECT_EQ(columns.front(), "绘图名称二维");
  EXPECT_EQ(columns.back(), "绘图名称");
  const auto names = Db_ColumnNames(记录集);
  for (const auto& c : withSelected) EXPECT_NE(std::find(names.begin(), names.end(), c), names.end()) << c;
}

TEST_F(ObjectTable, ACopyTakesTheListedColumnsAndDefaultsForTheRest) {
  add("墙体");
  add("柱子");
  fillEveryColumn(2);
  ObjectTable_FindId(2);
  ASSERT_TRUE(ObjectTable_CopyRow(2));
  // The second copy asks for the selected flag too, so of the copies 3 and 4 only row 4 ends up
  // selected.
  ASSERT_TRUE(ObjectTable_CopyRow(2, true));
  ObjectTable_Open();
  ASSERT_EQ(ObjectTable_RowCount(), 4u);
  ObjectTable_FindId(2);
  std::vector<std::string> source;
  const auto columns = Text_Split(kObjectCopyColumns, ",");
  // The source is read after the reopening, like the copies, so both sides are compared as stored
  // and rounding in float columns cannot make them differ.
  for (const auto& c : columns) source.push_back(ObjectTable_GetText(c));
  for (std::int64_t copy : {3, 4}) {
    ASSERT_TRUE(ObjectTable_FindId(copy));
    for (std::size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(ObjectTable_GetText(columns[i]), source[i]) << columns[i];
    EXPECT_EQ(ObjectTable_GetBool("选中"), copy == 4);
    for (const char* name : {"绘图列表号", "筋编号", "连接编号", "封口编号"}) EXPECT_EQ(ObjectTable_GetInt(name), 0) << name;
    EXPECT_EQ(ObjectTable_GetText("工艺"), "");
    EXPECT_EQ(ObjectTable_GetText("说明"), "");
  }
  expectIdsAscending();
}

TEST_F(ObjectTable, TheCurrentRowStaysWritableAfterACopyStatement) {
  // The copy command finds a row, copies it by statement and then moves the original.
  add("墙体");
  ObjectTable_SetField("物体坐标X", 100.0);
  ObjectTable_FindId(1);
  // The position is read before the copy statement and written after it. The original must end at
  // 100 + 500 = 600 while the copy keeps 100, which fails if the statement moves the current row
  // or loses the later write.
  const double x = ObjectTable_GetDouble("物体坐标X");
  ASSERT_TRUE(ObjectTable_CopyRow(1));
  ObjectTable_SetField("物体坐标X", x + 500);
  ObjectTable_Update();
  ObjectTable_Open();
  ObjectTable_FindId(1);
  EXPECT_EQ(ObjectTable_GetDouble("物体坐标X"), 600);
  ObjectTable_FindId(2);
  EXPECT_EQ(ObjectTable_GetDouble("物体坐标X"), 100);
}

TEST_F(ObjectTable, ARectangleRowCarriesItsFixedColumns) {
  // The fractions used here are exact in binary, so they read back as the same short texts. The
  // name fills both 物体名称 and 群组.
  Objects_AddRectangle("护栏", 1200.5f, 40, 10.25, -20, 3000, 1, 2, 90, 3.5f, 7);
  ObjectTable_Open();
  ASSERT_EQ(ObjectTable_RowCount(), 1u);
  struct Case { const char* column; const char* text; };
  // Truth columns read back as 真 or 假.
  const Case cases[] = {
      {"绘图名称二维", "矩形"}, {"绘图名称三维", "长方体"}, {"物体名称", "护栏"}, {"群组", "护栏"},
      {"物体长度", "1200.5"}, {"物体宽度", "40"}, {"X角度", "1"}, {"Y角度", "2"}, {"Z角度", "90"},
      {"线型", "111"}, {"线型拉伸", "1"}, {"线宽", "1"}, {"锁定", "假"}, {"隐藏", "假"}, {"框线", "真"},
      {"面域", "假"}, {"物体坐标X", "10.25"}, {"物体坐标Y", "-20"}, {"物体坐标Z", "3000"}, {"物体颜色", "1111"},
      {"物体颜色R", "0.5"}, {"物体颜色G", "0.5"}, {"物体颜色B", "0.5"}, {"公用", "3.5"}, {"数量", "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ObjectTable_GetText(c.column), c.text) << c.column;
}

// The first rectangle is written before the step and must survive. The step then uses three kinds
// of write: a new row, a changed field and a copy statement. After the rollback one row is left,
// with its X back at 0 instead of 50.
TEST_F(ObjectTable, AnUndoStepTakesBackEveryRowWriterOfTheStep) {
  Objects_AddRectangle("地板", 1000, 1000, 0, 0, 0, 0, 0, 0, 0);
  ASSERT_TRUE(ObjectTable_CommitTransaction());  // none open: nothing
  ASSERT_TRUE(ObjectTable_BeginTransaction());
  Objects_AddRectangle("墙体", 100, 100, 5, 5, 0, 0, 0, 0, 0);
  ObjectTable_FindId(1);
  ObjectTable_SetField("物体坐标X", 50.0);
  ASSERT_TRUE(ObjectTable_CopyRow(1));
  ASSERT_TRUE(ObjectTable_RollbackTransaction());
  ObjectTable_Open();
  ASSERT_EQ(ObjectTable_RowCount(), 1u);
  EXPECT_EQ(ObjectTable_GetDouble("物体坐标X"), 0);
  EXPECT_FALSE(ObjectTable_InTransaction());
}

}  // namespace
