// The generator of 画立库: its derived quantities, its refusals before any row, its
// progress bar, a store that fails on purpose, and two generations in one layout.
#include <QProgressBar>

#include "common/work_limits.h"

#include "highbay/generator_fixture.h"

namespace {

// The inputs of the derivation alone: tier row 1, the sizes and the bay grid.
AsrsModelParams Derivation(const char* span, const char* depth, const char* upright) {
  // Span and upright make the pitch the tests below count with: 2700 + 100 = 2800. The grid cells
  // are texts, as on the page, while the sizes are already numbers.
  AsrsModelParams p;
  p.tierGrid[1][1] = span;
  p.tierGrid[1][2] = depth;
  p.tierGrid[1][5] = upright;
  p.rackLength = 23000;
  p.aisleWidth = 1500;
  p.backToBackGap = 300;
  p.unitCount = 2;
  return p;
}

// Builds a bay grid with one column per pair: row 2 holds the mark, row 3 a span of 2700 and row 4
// the distance from the left, the centre of the bay. Rows 0 and 1 stay empty.
AsrsGridTexts BayGrid(std::initializer_list<std::pair<const char*, const char*>> marksAndFromLeft) {
  AsrsGridTexts g;
  // The texts are indexed by row first, so all five rows must exist before the loop appends a cell
  // to each of them.
  g.texts.assign(5, {});
  for (const auto& [mark, fromLeft] : marksAndFromLeft) {
    const std::vector<std::string> column = {"", "", mark, "2700", fromLeft};
    for (int r = 0; r < 5; ++r) g.texts[r].push_back(column[r]);
  }
  return g;
}

TEST(GeneratorDerivation, BaysUnitsAndAisleCentres) {
  AsrsModelParams p = Derivation("2700", "1000", "100");
  const AsrsGeneratorRun single = Asrs_DeriveRun(p, 0, 0);
  EXPECT_EQ(single.AsrsBayCount, 8);
  EXPECT_FLOAT_EQ(single.AsrsBuiltLength, 22500);
  EXPECT_FLOAT_EQ(single.AsrsUnitWidth, 3500);
  EXPECT_FLOAT_EQ(single.AsrsTotalWidth, 7300);
  EXPECT_EQ(single.AsrsUnitCentreY, (std::vector<double>{1750, -2050}));
  // Double-deep puts two racks and a depth gap on each side of the aisle: 1500 + 4 × 1000 + 2 ×
  // 300 = 6100 per unit, 2 × 6100 + 300 = 12500 in all. The centres are then 6100 + 300 = 6400
  // apart.
  p.depthGap = 300;
  p.beamDoubleDeep = true;
  const AsrsGeneratorRun twin = Asrs_DeriveRun(p, 0, 0);
  EXPECT_FLOAT_EQ(twin.AsrsUnitWidth, 6100);
  EXPECT_FLOAT_EQ(twin.AsrsTotalWidth, 12500);
  EXPECT_EQ(twin.AsrsUnitCentreY, (std::vector<double>{3050, -3350}));
  // The start is half the entered length, 23000 / 2, and not half the built 22500, so the
  // remainder that fills no bay stays at the right end.
  EXPECT_DOUBLE_EQ(twin.AsrsRackStartX, -11500);
}

// Half a pitch, 1400, on either side of a marked bay gives its two boundaries. The order of the
// unsorted list matters: first the right ends in grid order, then those left ends that are no
// right end already, so 7100 − 1400 = 5700 is not listed twice. The unmarked bay at 9900 adds
// nothing.
TEST(GeneratorDerivation, BackTieBoundariesAndTheirFaces) {
  AsrsModelParams p = Derivation("2700", "1000", "100");
  p.bayGrid = BayGrid({{"加", "4300"}, {"加", "7100"}, {"", "9900"}, {"加", "15500"}});
  const AsrsGeneratorRun r = Asrs_DeriveRun(p, 0, 0);
  EXPECT_EQ(r.AsrsBackTieBoundaries, (std::vector<float>{5700, 8500, 16900, 2900, 14100}));
  // The points are the boundaries followed by the centres of the marked bays, again without the
  // unmarked 9900.
  EXPECT_EQ(r.AsrsBackTiePoints, (std::vector<float>{5700, 8500, 16900, 2900, 14100, 4300, 7100, 15500}));
  EXPECT_EQ(r.AsrsSortedBackTieBoundaries, (std::vector<float>{2900, 5700, 8500, 14100, 16900}));
  // The sorted gaps are 2800, 2800, 5600 and 2800. The one wider than a pitch ends the first run
  // at 8500 and starts the second at 14100.
  EXPECT_EQ(r.AsrsBackTieBoundaryRoles, (std::vector<std::string>{"前", "中", "后", "前", "后"}));
  // A bay whose left end is 0 gives its right end only.
  p.bayGrid = BayGrid({{"加", "1400"}});
  // 1400 − 1400 = 0 is dropped and 1400 + 1400 = 2800 stays. A boundary standing alone takes the
  // role 后, as the next check shows.
  EXPECT_EQ(Asrs_DeriveRun(p, 0, 0).AsrsBackTieBoundaries, (std::vector<float>{2800}));
  EXPECT_EQ(Asrs_DeriveRun(p, 0, 0).AsrsBackTieBoundaryRoles, (std::vector<std::string>{"后"}));
}

// The roles look only at the gaps between sorted boundaries (P = 2800): neighbouring
// bays share their boundary, bays three pitches apart are two runs, and bays two pitches
// apart leave two inner boundaries one pitch apart.
TEST(GeneratorDerivation, BoundaryRolesOfNeighbouringAndSeparateBays) {
  struct Case {
    const char* second;  // 距左 of the second bay, the first at 4300
    std::vector<float> sorted;
    std::vector<std::string> roles;
  };
  // With the first bay at 2900 to 5700, a second one at 12700 runs from 11300 to 14100 and leaves
  // a gap of 5600, which splits the runs. One at 9900 starts at 8500, a single pitch after 5700,
  // so all four boundaries count as one run although the bay between is not marked.
  const Case cases[] = {
      {"7100", {2900, 5700, 8500}, {"前", "中", "后"}},
      {"12700", {2900, 5700, 11300, 14100}, {"前", "后", "前", "后"}},
      {"9900", {2900, 5700, 8500, 11300}, {"前", "中", "中", "后"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    AsrsModelParams p = Derivation("2700", "1000", "100");
    p.bayGrid = BayGrid({{"加", "4300"}, {"加", c.second}});
    const AsrsGeneratorRun r = Asrs_DeriveRun(p, 0, 0);
    EXPECT_EQ(r.AsrsSortedBackTieBoundaries, c.sorted);
    EXPECT_EQ(r.AsrsBackTieBoundaryRoles, c.roles);
  }
}

using Generator = GeneratorFixture;

TEST_F(Generator, TheDefaultZeroingBuildsAroundTheOriginAndStays) {
  Asrs_GenerateModel();
  EXPECT_EQ(EditorInsertPoint[0], 0);
  EXPECT_EQ(EditorInsertPoint[1], 0);
  row(0);
  EXPECT_EQ(ObjectTable_GetText("物体名称"), "地板");
  EXPECT_EQ(ObjectTable_GetDouble("物体坐标X"), 0);
  EXPECT_EQ(ObjectTable_GetDouble("物体坐标Y"), 0);
  // 23000 + 1000 + 2000 + 2000, whatever the built length.
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体长度"), 28000);
  EXPECT_EQ(ObjectTable_GetText("群组"), "地板A");
  // Unzeroed, the model stands where the tool was released.
  ObjectTable_RollbackTransaction();
  // The rollback ended the transaction and took the first model away, so that row 0 is again the
  // floor of the run that follows.
  ObjectTable_BeginTransaction();
  values["选择框_X置0"] = values["选择框_Y置0"] = 0;
  // The insertion point has to be set anew, because the zeroed run before left it at 0.
  EditorInsertPoint = {5000, 7000, 0};
  Asrs_GenerateModel();
  EXPECT_EQ(EditorInsertPoint[0], 5000);
  row(0);
  EXPECT_EQ(ObjectTable_GetDouble("物体坐标X"), 5000);
  EXPECT_EQ(ObjectTable_GetDouble("物体坐标Y"), 7000);
}

TEST_F(Generator, TheProgressBarShowsThePartsValuesAndIsHiddenAfter) {
  bays(1);
  Asrs_GenerateModel();
  // One tier: bay 1 passes 20 and 25 only; the last unit's outer face 98.
  EXPECT_EQ(progress, (std::vector<int>{5, 10, 15, 20, 25, 70, 75, 80, 85, 90, 95, 96, 97, 98, 99, 100}));
  EXPECT_FALSE(DocProgressBar->isVisible());
  EXPECT_EQ(DocProgressBar->objectName().toStdString(), kDocProgressBarName);
  EXPECT_EQ(DocProgressBar->parentWidget(), DocBoardArea);
  // Two bays, two units: the bay values per bay, the unit values per unit.
  progress.clear();
  bays(2);
  texts["编辑框_单元数量"] = "2";
  Asrs_GenerateModel();
  // After 10 and 15 come 20, 25, 70, 75 for bay 1 and 40 to 75 for bay 2. The bar therefore steps
  // back from 75 to 40 between the bays, and from 99 to 10 between the units.
  const std::vector<int> unit = {10, 15, 20, 25, 70, 75, 40, 45, 55, 60, 70, 75, 80, 85, 90, 95, 96, 97};
  std::vector<int> expected = {5};
  for (int u = 0; u < 2; ++u) {
    expected.insert(expected.end(), unit.begin(), unit.end());
    if (u == 1) expected.push_back(98);  // only the last unit has the −Y outer face
    expected.push_back(99);
  }
  expected.push_back(100);
  EXPECT_EQ(progress, expected);
}

TEST_F(Generator, TheProgressBarIsPlacedAtTheMiddleOfTheBoard) {
  QProgressBar* bar = DocProgressBar;
  DocBoardArea->resize(900, 700);
  DocBoard->setGeometry(10, 20, 800, 600);
  // The odd width shows the rounding: (800 − 301) / 2 is 249 in whole numbers, so the left edge is
  // expected at 259.
  bar->resize(301, 24);
  int left = -1, top = -1;
  bool shown = false;
  // The bar is hidden again once the run returns, so its place is taken down while it shows 5, the
  // first value. isVisibleTo asks whether the bar would show with the window, which also holds
  // while the window itself is not on screen.
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) {
    if (v != 5) return;
    left = bar->x();
    top = bar->y();
    shown = bar->isVisibleTo(window);
  });
  Asrs_GenerateModel();
  EXPECT_TRUE(shown);
  EXPECT_EQ(left, 10 + (800 - 301) / 2);
  // The top edge stands at half the board's height, 20 + 600 / 2 = 320; the bar's own height is
  // not taken off.
  EXPECT_EQ(top, 20 + 300);
}

// ---- Refusals: a message, no row, the bar hidden ---------------------------------------------------
TEST_F(Generator, EachRefusalWritesNothing) {
  const struct {
    const char* what;
    std::function<void(Generator&)> set;
    std::string message;
  } cases[] = {
      {"no bay marked", [](Generator& g) { Grid_SetText(g.grid(kAsrsBayGridName), 2, 0, ""); },
       kAsrsNoBackTieBayMessage},
      {"a span of 0", [](Generator& g) { Grid_SetText(g.grid(kAsrsBayGridName), 3, 0, "0"); },
       kAsrsNoBackTieBayMessage},
      {"no pitch", [](Generator& g) { g.setRackData("-100", "100"); }, kAsrsNoPitchMessage},
      {"bracing wider than the span",
       [](Generator&) { Highbay_WriteEntry(6, {Highbay_TestEntry(6).geometry, Highbay_TestEntry(6).pricing, "20/7/1350/9/"}); },
       kAsrsNoBracingSpanMessage},
      {"too few values", [](Generator&) { Settings_Write(2, kAsrsSupplementColumn, "20/7/4/9/"); },
       "材料“顶拉”的补充值少于5个，请在材料页补全。"},
      {"no geometry", [](Generator&) { Settings_Write(9, kAsrsGeometryColumn, "100/"); },
       "材料“连接杆端板”的几何值少于2个，请在材料页补全。"},
      {"a margin of 100 %",
       [](Generator&) { Settings_Write(29, kAsrsPricingColumn, "5000/20/3/0.5/1.2/0.3/0.5/13/100/255/含税/T/"); },
       "材料“立柱天轨”的利润率须小于100%，请在材料页修改。"},
      {"no tick column",
       [](Generator& g) { Grid_SetColumnCellType(g.grid(kAsrsBracingGridName), 4, GridCellType::Text); },
       kAsrsNoTickColumnMessage},
      {"a back gap too small for the ties",
       [](Generator& g) {
         // A second unit is needed for this refusal, since a lone single-deep unit has no ties in
         // the back gap.
         g.texts["编辑框_单元数量"] = "2";
         g.texts["编辑框_背背间距"] = "120";
       },
       kAsrsBackGapTooSmallMessage},
      {"a depth gap too small for the ties",
       [](Generator& g) {
         // Double-deep racking has ties in the depth gap of every unit, so one unit is enough
         // here.
         g.doubleDeep();
         g.texts["编辑框_深度间距"] = "100";
       },
       kAsrsDeepGapTooSmallMessage},
      {"a box that is no number", [](Generator& g) { g.texts["编辑框_立库长度"] = "23米"; },
       std::string("“货架总长”") + kAsrsNotNumberMessage},
      {"a box of the end frame", [](Generator& g) { g.texts["编辑框_左结余"] = "2OO"; },
       std::string("“左结余”") + kAsrsNotNumberMessage},
      {"too many units", [](Generator& g) { g.texts["编辑框_单元数量"] = "1001"; }, kAsrsTooManyUnitsMessage},
      {"too many bays", [](Generator& g) { g.texts["编辑框_立库长度"] = "100000000"; }, kAsrsTooManyBaysMessage},
      {"too many end stations", [](Generator& g) { g.texts["编辑框_左架长"] = "1000000000"; },
       kAsrsTooManyPositionsMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a new fixture, so no setting carries over. The framework's own SetUp
    // precedes the first case and its TearDown follows the last, which keeps the pairs balanced.
    TearDown();
    SetUp();
    c.set(*this);
    // Counted after the set-up, so that the check below sees the messages of this run alone and
    // catches a second one as well.
    const std::size_t shown = scripted.ui.messages().size();
    scripted.ui.answerMessage(UiAnswer::Ok);
    Asrs_GenerateModel();
    ASSERT_EQ(scripted.ui.messages().size(), shown + 1);
    EXPECT_EQ(scripted.ui.messages().back(), c.message);
    EXPECT_EQ(names().size(), 0u);
    EXPECT_FALSE(DocProgressBar->isVisible());
    EXPECT_EQ(EditorInsertPoint[0], 5000);  // not zeroed either
  }
}

// Values a user may type by mistake, each refused with the message naming the box's
// caption before anything changes: the rows of the table, the end-frame bracing values,
// the insertion point and the page's boxes are as before.
TEST_F(Generator, BadInputsAreRefusedByTheirCaptionAndChangeNothing) {
  // Makes a setter that types one text into one box. It keeps the bare pointers, so both arguments
  // must outlive the case table, as string literals do.
  const auto box = [](const char* name, const char* text) {
    return [name, text](Generator& g) { g.texts[name] = text; };
  };
  // Held as std::string so that a quoted caption can be joined to them with +.
  const std::string notPositive = kAsrsNotPositiveMessage, negative = kAsrsNegativeMessage;
  const std::string notNumber = kAsrsNotNumberMessage;
  const struct {
    const char* what;
    std::function<void(Generator&)> set;
    std::string message;
  } cases[] = {
      {"negative length", box("编辑框_立库长度", "-23000"), "“货架总长”" + notPositive},
      {"zero length", box("编辑框_立库长度", "0"), "“货架总长”" + notPositive},
      {"empty length", box("编辑框_立库长度", ""), "“货架总长”" + notPositive},
      {"length in metres", box("编辑框_立库长度", "23"), kAsrsNoBayMessage},
      {"length 1e9", box("编辑框_立库长度", "1000000000"), kAsrsTooManyBaysMessage},
      {"aisle in metres", box("编辑框_巷道宽度", "1.5"), kAsrsNarrowAisleMessage},
      {"negative aisle", box("编辑框_巷道宽度", "-1500"), "“巷道宽度”" + notPositive},
      {"zero units", box("编辑框_单元数量", "0"), std::string("“单元数量”") + kAsrsNoUnitMessage},
      {"units 1e9", box("编辑框_单元数量", "1000000000"), kAsrsTooManyUnitsMessage},
      {"units past the work bound",
       [](Generator& g) {
         // 1000 units are still within the limit of the unit count; it is their product with 100
         // bays that goes too far. The message names the units here and the rack length in the
         // next case, where 999 bays meet 300 units.
         g.texts["编辑框_单元数量"] = "1000";
         g.bays(100);
       },
       Work_TooMuchMessage("单元数量")},
      {"bays past the work bound",
       [](Generator& g) {
         g.texts["编辑框_单元数量"] = "300";
         g.bays(999);
       },
       Work_TooMuchMessage("货架总长")},
      {"negative rail extension", box("编辑框_天轨左伸", "-5"), "“天轨左伸”" + negative},
      {"negative end frame", box("编辑框_左架长", "-2000"), "“左架长”" + negative},
      {"left angle 90", box("编辑框_左角度", "90"), "左角度须大于0且小于90。"},
      {"right angle 0", box("编辑框_右角度", "0"), "右角度须大于0且小于90。"},
      {"end frame shorter than its rest", box("编辑框_右结余", "1950"), "右架长减去右结余和侧板孔距柱边须大于0。"},
      {"empty roof", box("编辑框_顶部标高", ""), "“顶部标高”" + notPositive},
      {"a number in words", box("编辑框_背背间距", "五千"), "“背背间距”" + notNumber},
      {"a decimal comma", box("编辑框_左结余", "12,5"), "“左结余”" + notNumber},
      {"a bay grid of a longer rack", box("编辑框_立库长度", "3000"), kAsrsBayGridBeyondMessage},
      {"a plate level of 1e30",
       [](Generator& g) { Grid_SetText(g.grid(kAsrsBackTieGridName), 2, 2, "1e30"); },
       "背拉竖的板标高（第2行）须在0与顶部标高之间，请执行：立库计算 → 背拉竖向 → 计算。"},
      {"a side-rod level of 1e30",
       [](Generator& g) {
         Grid& rods = g.grid(kAsrsSideRodGridName);
         Grid_SetRowCount(rods, 3);
         Grid_SetText(rods, 1, 2, "1e30");
       },
       "边连杆的标高（第1行）须在0与顶部标高之间，请执行：立库计算 → 边连杆 → 计算。"},
      {"a negative plate level",
       [](Generator& g) { Grid_SetText(g.grid(kAsrsBackTieGridName), 1, 2, "-300"); },
       "背拉竖的板标高（第1行）须在0与顶部标高之间，请执行：立库计算 → 背拉竖向 → 计算。"},
      {"a catalogue entry the run writes but lacks",
       [](Generator&) { Highbay_WriteEntry(22, {"", "", ""}); },
       "材料“端头支承连接板顶”的几何值少于11个，请在材料页补全。"},
      {"a price in words in the catalogue",
       [](Generator&) { Settings_Write(8, kAsrsPricingColumn, "五千/20/3/0.5/1.2/0.3/0.5/13/10/255/含税/T/"); },
       "材料“调节底板”的经营值第1个“五千”不是有效的数字，请在材料页修改。"},
      {"a tier base of 1e30", [](Generator& g) { Grid_SetText(g.grid(kAsrsTierGridName), 1, 11, "1e30"); },
       "货架的层底标高（第1行）须在0与顶部标高之间，请执行：重新加入货架数据。"},
      {"a corbel claw level of 1e30",
       [](Generator& g) {
         g.select("单选框_牛腿式单深", {"单选框_横梁式单深", "单选框_横梁式双深", "单选框_牛腿式双深"});
         Grid& corbels = g.grid(kAsrsCorbelGridName);
         // The message counts the claw levels from grid row 2, so the bad value in row 3 is
         // reported as the second. Row 2 keeps a valid 1000, which shows that the check goes on
         // past a good row.
         Grid_SetRowCount(corbels, 4);
         for (int row : {2, 3})
           for (int column = 2; column <= 5; ++column) Grid_SetText(corbels, row, column, "1000");
         Grid_SetText(corbels, 3, 2, "1e30");
       },
       "牛腿的抓标高（第2行）须在0与顶部标高之间，请执行：立库设计 → 牛腿 → 生成标高。"},
      {"a catalogue entry without its drawing number",
       [](Generator&) { Settings_Write(8, kAsrsPricingColumn, "5000/20/3/0.5/1.2/0.3/0.5/13/10/255/含税/"); },
       "材料“调节底板”的经营值少于12个，请在材料页补全。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // A row that is there beforehand lets the digest tell an untouched table from one that was
    // emptied.
    ObjectTable_TestAddRow({{"物体名称", "矩形"}});
    ObjectTable_Open();
    c.set(*this);
    // Marker values: a check that stored its derived bracing before refusing would overwrite the
    // 7.
    AsrsLeftBraceTopLevel = AsrsRightBraceLength = 7;
    const std::uint64_t rows = Db_TableDigest(记录集);
    // Copied after the bad entry is made, so the entry itself must survive the refusal too and is
    // not corrected or cleared.
    const auto boxes = texts;
    const auto choices = values;
    const std::size_t shown = scripted.ui.messages().size();
    scripted.ui.answerMessage(UiAnswer::Ok);
    Asrs_GenerateModel();
    ASSERT_EQ(scripted.ui.messages().size(), shown + 1);
    EXPECT_EQ(scripted.ui.messages().back(), c.message);
    EXPECT_EQ(Db_TableDigest(记录集), rows);
    EXPECT_EQ(names(), std::vector<std::string>{"矩形"});
    EXPECT_EQ(AsrsLeftBraceTopLevel, 7);
    EXPECT_EQ(AsrsRightBraceLength, 7);
    EXPECT_EQ(EditorInsertPoint[0], 5000);
    EXPECT_EQ(EditorInsertPoint[1], 7000);
    EXPECT_EQ(texts, boxes);
    EXPECT_EQ(values, choices);
    EXPECT_FALSE(DocProgressBar->isVisible());
  }
}

TEST_F(Generator, TheGapsAreCheckedOnlyWhereTiesAreWritten) {
  // One single-deep unit has no middle ties; an empty level list none anywhere.
  texts["编辑框_背背间距"] = "0";
  Asrs_GenerateModel();
  EXPECT_EQ(count("中连杆"), 0u);
  // The summary row is written even when there is not one middle tie.
  EXPECT_EQ(count(kAsrsTieEndPlateName), 1u);
}

// ---- A store that fails on purpose -----------------------------------------------------------------
TEST_F(Generator, AFailedWriteTakesTheWholeStepBack) {
  ObjectTable_TestAddRow({{"物体名称", "矩形"}});
  // Committed first, because the failing run rolls back its whole transaction and would otherwise
  // take this row along.
  ObjectTable_CommitTransaction();
  ObjectTable_BeginTransaction();
  ObjectTable_Open();
  const std::uint64_t before = Db_TableDigest(记录集);
  // The failure is placed at the first write, right after it, and well into the run, where many
  // rows have to be undone.
  for (int n : {1, 2, 50}) {
    SCOPED_TRACE(n);
    scripted.ui.answerMessage(UiAnswer::Ok);
    Db_TestFailNthWrite(n);
    Asrs_GenerateModel();
    // Zero disarms the failure, so the checks and the next round work on a normal store.
    Db_TestFailNthWrite(0);
    EXPECT_EQ(scripted.ui.messages().back(), kAsrsWriteFailedMessage);
    EXPECT_EQ(Db_TableDigest(记录集), before);
    EXPECT_EQ(names(), (std::vector<std::string>{"矩形"}));
    EXPECT_FALSE(DocProgressBar->isVisible());
    // The failed run has ended the transaction by rolling it back; the next round needs an open
    // one.
    ObjectTable_BeginTransaction();
  }
  EXPECT_EQ(scripted.ui.messages().size(), 3u);
}

// ---- Two generations in one layout --------------------------------------------------------------------
TEST_F(Generator, OneTieEndPlateRowCountsTheTiesOfBothModels) {
  bays(2);
  texts["编辑框_单元数量"] = "2";
  Asrs_GenerateModel();
  const std::size_t first = count("中连杆");
  ASSERT_EQ(first, 6u);  // 3 upright lines × 2 levels, unit 2
  // Two end plates for each of the 6 middle ties.
  ASSERT_EQ(column(kAsrsTieEndPlateName, "数量"), (std::vector<double>{12}));
  // The commit separates the two models, so that the rollback at the end undoes only the second.
  ObjectTable_CommitTransaction();
  ObjectTable_BeginTransaction();
  Asrs_GenerateModel();
  EXPECT_EQ(count("中连杆"), 2 * first);
  // The second run counts the ties of the whole table, 12 × 2 = 24, and puts one new summary row
  // in place of the old.
  EXPECT_EQ(column(kAsrsTieEndPlateName, "数量"), (std::vector<double>{24}));
  // The summary row is the last of the table, 5000 left of the rack start at Y 0.
  EXPECT_EQ(names().back(), kAsrsTieEndPlateName);
  // Two bays are 2 × 2800 + 100 = 5700 long, so the rack starts at −2850.
  EXPECT_EQ(column(kAsrsTieEndPlateName, "物体坐标X"), (std::vector<double>{-2850 - 5000}));
  EXPECT_EQ(column(kAsrsTieEndPlateName, "物体坐标Y"), (std::vector<double>{0}));
  ObjectTable_RollbackTransaction();
  EXPECT_EQ(count("中连杆"), first);
  // The replacement of the summary row belongs to the same transaction, so the old row with its 12
  // comes back.
  EXPECT_EQ(column(kAsrsTieEndPlateName, "数量"), (std::vector<double>{12}));
}

TEST_F(Generator, TheRecordSetIsLeftWithoutAFilter) {
  Asrs_GenerateModel();
  // A filter left on the record set would hide rows from whatever reads it next; the row count
  // must match the unfiltered list of names.
  EXPECT_TRUE(记录集.filter.empty());
  EXPECT_EQ(ObjectTable_RowCount(), names().size());
}

}  // namespace
