// A generation on a real object database behind the faked page 立库设计: the page's
// defaults, one tier of rack data, one back-tie bay, two back-tie plate levels, a
// bracing grid with its tick column, the test catalogue, and the main window's
// progress bar (offscreen), whose values are recorded as they are set.
#pragma once
#include <QMainWindow>
#include <QProgressBar>

#include "document/main_window.h"
#include "highbay/design_page_fixture.h"
#include "highbay/highbay_fixture.h"

struct GeneratorFixture : DesignPageFixture {
  static constexpr const char* kFootList = "150/150/10/0.5/0.5/0.5/20/Q/R/2";
  std::string path;
  QMainWindow* window = nullptr;
  std::vector<int> progress;

  void SetUp() override {
    DesignPageFixture::SetUp();
    for (int item = 0; item < kAsrsItemCount; ++item) Highbay_WriteEntry(item, Highbay_TestEntry(item));
    static int n = 0;
    path = Sys_TempFolder() + "/generator" + std::to_string(++n) + ".vrldb";
    ObjectStore_CreateFile(path);
    ASSERT_TRUE(Db_Open(数据库连接, path, kTestPassword)) << 数据库连接.lastError;
    ASSERT_TRUE(ObjectTable_Open());
    window = Doc_CreateMainWindow();
    window->resize(1000, 800);
    QObject::connect(DocProgressBar, &QProgressBar::valueChanged, [this](int v) { progress.push_back(v); });
    setRackData("2700", "100");
    for (const auto& [column, text] : {std::pair{2, "1000"}, {18, "6000"}, {19, "50"}, {20, "20"}, {21, "75"}})
      Grid_SetText(grid(kAsrsTierGridName), 1, column, text);
    // The upright-foot list that loading rack data writes for each tier.
    for (int tier = 1; tier <= 3; ++tier) Grid_SetText(grid(kAsrsTierGridName), tier, 16, kFootList);
    texts["编辑框_顶部标高"] = "6200";
    texts["编辑框_立柱顶标高"] = "6000";
    texts["编辑框_地板延伸"] = "1000";
    markBay(0, "4300");
    setLevels({"3000", "5000"});
    Grid& bracing = grid(kAsrsBracingGridName);
    Grid_SetRowCount(bracing, 4);
    Grid_SetColumnCellType(bracing, 4, GridCellType::CheckBox);
    Grid_SetText(bracing, 1, 2, "2000");
    Grid_SetChecked(bracing, 1, 4, true);
    EditorInsertPoint = {5000, 7000, 0};
    ObjectTable_BeginTransaction();  // the tool executor's undo step
  }
  void TearDown() override {
    Db_TestFailNthWrite(0);
    Doc_DestroyMainWindow(window);
    Doc_CloseDatabase();
    EditorInsertPoint = {};
    DesignPageFixture::TearDown();
  }

  // Column c of 高级表格_货架列数 marked "加" with span 2700 at 距左.
  void markBay(int c, const char* fromLeft) {
    Grid& g = grid(kAsrsBayGridName);
    if (Grid_ColumnCount(g) <= c) Grid_SetColumnCount(g, c + 1);
    Grid_SetText(g, 2, c, "加");
    Grid_SetText(g, 3, c, "2700");
    Grid_SetText(g, 4, c, fromLeft);
  }
  // The plate levels of 高级表格_背拉 (rows 1 .. ; the title row last).
  void setLevels(std::initializer_list<const char*> levels) {
    Grid& g = grid(kAsrsBackTieGridName);
    Grid_SetRowCount(g, static_cast<int>(levels.size()) + 2);
    int row = 1;
    for (const char* level : levels) Grid_SetText(g, row++, 2, level);
  }
  // 编辑框_立库长度 for that many bays of 2800; a single bay carries the back ties
  // itself, as the fixture's bay 2 lies beyond it.
  void bays(int n) {
    texts["编辑框_立库长度"] = std::to_string(2800 * n + 100);
    if (n == 1) markBay(0, "1500");
  }
  void doubleDeep() { select("单选框_横梁式双深", {"单选框_横梁式单深", "单选框_牛腿式单深", "单选框_牛腿式双深"}); }

  // A generation whose n-th write the store refuses: the message, and the table as
  // `before` (its digest) with no row.
  void generateFailingAt(int n, std::uint64_t before) {
    scripted.ui.answerMessage(UiAnswer::Ok);
    Db_TestFailNthWrite(n);
    Asrs_GenerateModel();
    Db_TestFailNthWrite(0);
    ASSERT_FALSE(scripted.ui.messages().empty());
    EXPECT_EQ(scripted.ui.messages().back(), kAsrsWriteFailedMessage);
    EXPECT_EQ(Db_TableDigest(记录集), before);
    EXPECT_TRUE(names().empty());
  }
  // Every row's 物体名称, in table order.
  static std::vector<std::string> names() {
    std::vector<std::string> list;
    ObjectTable_Open();
    for (; !ObjectTable_AtEnd(); ObjectTable_Next()) list.push_back(ObjectTable_GetText("物体名称"));
    return list;
  }
  static std::size_t count(const std::string& name) {
    const std::vector<std::string> all = names();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), name));
  }
  // The n-th row (0-based) of the table.
  static void row(std::size_t n) {
    ObjectTable_Open();
    for (std::size_t i = 0; i < n; ++i) ObjectTable_Next();
  }
  // The rows of one kind, in table order: a column of each, as texts.
  static std::vector<std::string> textColumn(const std::string& name, const char* col) {
    std::vector<std::string> v;
    ObjectTable_Open();
    for (; !ObjectTable_AtEnd(); ObjectTable_Next())
      if (ObjectTable_GetText("物体名称") == name) v.push_back(ObjectTable_GetText(col));
    return v;
  }
  // The rows of one kind, in table order: a column of each.
  static std::vector<double> column(const std::string& name, const char* col) {
    std::vector<double> v;
    ObjectTable_Open();
    for (; !ObjectTable_AtEnd(); ObjectTable_Next())
      if (ObjectTable_GetText("物体名称") == name) v.push_back(ObjectTable_GetDouble(col));
    return v;
  }
};
