// The back ties along the aisle in the transposed grid 高级表格_货架列数.
#include "highbay/design_page_fixture.h"

namespace {

// Lays out ties for a given aisle length and checks which bays are marked, their colour and the
// numbers written for them. Each bay is a column, and column 0 holds the titles. layOut loads the
// default rack data before it calls the lay-out, so tests set the other boxes ahead of it, and the
// test with its own rack data calls Asrs_LayOutBackTiesAlongAisle directly.
struct BackTiesAisle : DesignPageFixture {
  Grid& bays() { return grid(kAsrsBayGridName); }
  // The bays marked "加", in order.
  std::vector<int> ties() {
    std::vector<int> marked;
    for (int b = 1; b < Grid_ColumnCount(bays()); ++b)
      if (Grid_Text(bays(), 2, b) == "加") marked.push_back(b);
    return marked;
  }
  std::vector<int> redBays() {
    std::vector<int> red;
    for (int b = 1; b < Grid_ColumnCount(bays()); ++b) {
      const int colour = Grid_CellStyle(bays(), 0, b).backColor;
      // The five rows of a bay must share one colour, so row 0 can stand for the bay.
      for (int row = 1; row < 5; ++row) EXPECT_EQ(Grid_CellStyle(bays(), row, b).backColor, colour) << b;
      if (colour == kAsrsRed) red.push_back(b);
    }
    return red;
  }
  void layOut(const char* length) {
    setRackData();
    texts["编辑框_立库长度"] = length;
    Asrs_LayOutBackTiesAlongAisle();
  }
};

TEST_F(BackTiesAisle, TenBaysSplitIntoTwoStretchesOfFour) {
  layOut("27100");  // p = 2700, n = 10
  EXPECT_TRUE(scripted.ui.messages().empty());
  ASSERT_EQ(Grid_ColumnCount(bays()), 11);
  // The closing group of 2 leaves 8 bays, two stretches of 4 that each begin with a group: 1 and
  // 5, then 9 for the closing group.
  EXPECT_EQ(ties(), (std::vector<int>{1, 2, 5, 6, 9, 10}));
  EXPECT_EQ(redBays(), (std::vector<int>{1, 2, 5, 6, 9, 10}));
  // The middle of bay 1: half the pitch, 1350, plus half an upright, 50. Bay 10 lies 9 x 2700
  // further, at 25700.
  EXPECT_EQ(Grid_Text(bays(), 4, 1), "1400");
  // The clear span 2600 less 60 at each end.
  EXPECT_EQ(Grid_Text(bays(), 3, 1), "2480");
  EXPECT_EQ(Grid_Text(bays(), 4, 10), "25700");
  EXPECT_EQ(Grid_Text(bays(), 3, 3), "");
  const char* titles[] = {"列", "段", "加否", "跨长", "距左"};
  for (int row = 0; row < 5; ++row) EXPECT_EQ(Grid_Text(bays(), row, 0), titles[row]);
  std::string numbers, positions;
  for (int b = 1; b <= 10; ++b) {
    numbers += Grid_Text(bays(), 0, b) + " ";
    positions += Grid_Text(bays(), 1, b) + " ";
  }
  EXPECT_EQ(numbers, "1 2 3 4 5 6 7 8 9 10 ");
  EXPECT_EQ(positions, "1 2 3 4 1 2 3 4 1 2 ");
}

TEST_F(BackTiesAisle, TwentyBaysSplitEvenly) {
  layOut("54100");
  // n = 20; without the closing group 18 bays are left, three stretches of 6.
  EXPECT_EQ(ties(), (std::vector<int>{1, 2, 7, 8, 13, 14, 19, 20}));
}

TEST_F(BackTiesAisle, TheExtraBayGoesWhereTheRadioSays) {
  // n = 23, m = 21, k = 6: four stretches of 5 with one bay more in one of them.
  struct Case {
    const char* radio;
    std::vector<int> ties;
  };
  const Case cases[] = {
      {"单选框_左", {1, 2, 7, 8, 12, 13, 17, 18, 22, 23}},
      {"单选框_中", {1, 2, 6, 7, 12, 13, 17, 18, 22, 23}},
      {"单选框_右", {1, 2, 6, 7, 11, 12, 16, 17, 22, 23}},
  };
  for (const Case& c : cases) {
    for (const char* r : {"单选框_左", "单选框_中", "单选框_右"}) values[r] = std::string_view(r) == c.radio;
    layOut("62200");
    // The stretch of 6 comes first for 左, second for 中 and last for 右, which moves the start of
    // each group after it by one bay.
    EXPECT_EQ(ties(), c.ties) << c.radio;
  }
}

TEST_F(BackTiesAisle, AnIntervalBelowOneGroupIsRefusedAndEmptiesTheGrid) {
  layOut("27100");
  texts["编辑框_背拉间隔"] = "1";
  okAll(1);
  // This refusal empties the grid, titles included, where those of InputsWithoutALayoutAreRefused
  // keep the earlier layout.
  layOut("27100");
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"背拉间隔必须大于等于（背拉并排 × 背拉跨数 ）"});
  EXPECT_TRUE(ties().empty());
  EXPECT_TRUE(redBays().empty());
  for (int b = 0; b < Grid_ColumnCount(bays()); ++b) EXPECT_EQ(Grid_Text(bays(), 0, b), "");
}

TEST_F(BackTiesAisle, TiesOverTwoBaysSpanUprightCentres) {
  texts["编辑框_背拉跨数"] = "2";
  layOut("27100");
  EXPECT_EQ(Grid_Text(bays(), 3, 2), "5280");  // 2 × 2700 - 2 × 60
  EXPECT_EQ(Grid_Text(bays(), 4, 2), "2750");  // 2 × 2700 + 100 - 2700 - 50
  // A tie is marked at the second of its two bays: 2 stands for bays 1 and 2, 4 for bays 3 and 4.
  // A group thus covers four bays, and the closing one starts at bay 7.
  EXPECT_EQ(ties(), (std::vector<int>{2, 4, 8, 10}));
}

TEST_F(BackTiesAisle, WithoutRackDataNothingIsLaidOut) {
  okAll(1);
  texts["编辑框_立库长度"] = "27100";
  const Grid before = bays();
  Asrs_LayOutBackTiesAlongAisle();
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"请选加入货架数据"});
  EXPECT_EQ(bays(), before);
}

// Inputs that give no layout are refused and the earlier layout stays.
TEST_F(BackTiesAisle, InputsWithoutALayoutAreRefused) {
  struct Case {
    const char *span, *upright, *length, *perTie, *message;
  };
  // The pitch is span plus upright, so 0 + 0 and -100 + 50 are refused. The bays are the length
  // less one upright, over the pitch: (8200 - 100) / 2700 = 3.
  const Case cases[] = {
      {"0", "0", "27100", "1", kAsrsBadPitchMessage},
      {"-100", "50", "27100", "1", kAsrsBadPitchMessage},
      {"2600", "100", "2800", "1", kAsrsTooFewBaysMessage},   // one bay, a group of two
      {"2600", "100", "8200", "2", kAsrsTooFewBaysMessage},   // three bays, a group of four
      {"2600", "100", "27100", "0", kAsrsBadTieCountsMessage},
      {"1", "0", "27100000", "1", kAsrsTooManyBaysMessage},
  };
  layOut("27100");
  const Grid before = bays();
  for (const Case& c : cases) {
    setRackData(c.span, c.upright);
    texts["编辑框_立库长度"] = c.length;
    texts["编辑框_背拉跨数"] = c.perTie;
    okAll(1);
    Asrs_LayOutBackTiesAlongAisle();
    EXPECT_EQ(scripted.ui.messages().back(), c.message) << c.span << " " << c.length;
    EXPECT_EQ(bays(), before) << c.span << " " << c.length;
  }
  texts["编辑框_背拉跨数"] = "1";
  // The rack data and length of the last case still stand, so the bad number has to be what the
  // refusal names, not the count of bays.
  texts["编辑框_内伸"] = "六十";
  okAll(1);
  Asrs_LayOutBackTiesAlongAisle();
  EXPECT_EQ(scripted.ui.messages().back(), kTextBadNumberMessage);
  EXPECT_EQ(bays(), before);
}

TEST_F(BackTiesAisle, ClearingEmptiesTheGrid) {
  layOut("27100");
  Asrs_ClearBayGrid();
  EXPECT_TRUE(ties().empty());
  EXPECT_TRUE(redBays().empty());
}

}  // namespace
