// The production summary written over the frame at board pixel positions.
#include "board_scene_fixture.h"

namespace {

using SummaryTexts = BoardSceneFixture;

// Lit pixels in a board rectangle (from the top left).
int litPixels(int left, int top, int width, int height) {
  int lit = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) {
      const auto c = BoardSceneFixture::colourAt(x, y);
      if (c[0] + c[1] + c[2] > 300) ++lit;
    }
  return lit;
}

TEST_F(SummaryTexts, TextsStandAtTheirPixelsOverTheFrameUntilTheNextFrame) {
  Board_RefreshScene();
  Board_DrawSummaryTexts({{20, 50, "W1"}, {80, 100, "25.5"}});
  // "W1" is two cells of 0.7 x 12 pixels from x = 20, its glyphs above y = 62.
  EXPECT_GT(litPixels(20, 50, 17, 13), 5);
  EXPECT_GT(litPixels(80, 100, 34, 13), 5);
  // Nothing beside them.
  EXPECT_EQ(litPixels(20, 120, 40, 30), 0);
  EXPECT_EQ(litPixels(140, 20, 40, 20), 0);
  Board_Render();
  EXPECT_EQ(litPixels(20, 50, 17, 13), 0);
}

TEST_F(SummaryTexts, TheProductionSummaryIsDrawnOnlyWhenBothCellsSayTrue) {
  Settings_Write(29, 183, "A");
  Settings_Write(29, 184, "7");
  Settings_Write(15, 15, "真");
  Settings_Write(2, 15, "假");
  EXPECT_TRUE(Plugin_ProductionSummary().empty());
  Settings_Write(2, 15, "真");
  const auto texts = Plugin_ProductionSummary();
  ASSERT_FALSE(texts.empty());
  Board_RefreshScene();
  Board_DrawSummaryTexts(texts);
  EXPECT_GT(litPixels(texts.front().x, texts.front().y, 10, 13), 3);
}

}  // namespace
