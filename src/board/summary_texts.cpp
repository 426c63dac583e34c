#include "board/summary_texts.h"

#include "board/board.h"
#include "common/text.h"
#include "port/gl/gl.h"

namespace {

constexpr int kSummaryTextSize = 12;  // pixels

}  // namespace

void Board_DrawSummaryTexts(const std::vector<PluginSummaryText>& texts) {
  const int width = Board_Width();
  const int height = Board_Height();
  if (texts.empty() || width <= 0 || height <= 0 || !Board_MakeCurrent()) return;
  GLfloat background[4] = {0, 0, 0, 0};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, background);
  const float luminance = 0.3f * background[0] + 0.59f * background[1] + 0.11f * background[2];
  const float ink = luminance > 0.5f ? 0.0f : 1.0f;

  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_VIEWPORT_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // Board pixels, y counted downwards from the top as the positions are.
  glOrtho(0, width, height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glColor3f(ink, ink, ink);
  for (const PluginSummaryText& t : texts) {
    const double halfWidth = 0.35 * kSummaryTextSize * static_cast<double>(Text_Gb18030Length(t.text));
    glLoadIdentity();
    // The font's row is centred on its origin with the baseline on it; the pixel
    // rows grow downwards, so the glyphs are mirrored back upright.
    glTranslated(t.x + halfWidth, t.y + kSummaryTextSize, 0);
    glScaled(1, -1, 1);
    Font_DrawText(t.text, kSummaryTextSize);
  }
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
  if (BoardSurface.present)
    BoardSurface.present();
  else
    glFlush();
}
