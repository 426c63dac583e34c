// The shipped template's texture cells of the Ω webs: neutral, so that a web drawn
// under them is not shifted and takes its texture once along the section.
#include "document/layout_fixture.h"
#include "scene3d/scene3d.h"
#include "support/gl/gl_capture.h"

namespace {

using TemplateTextureCells = LayoutFixture;

TEST_F(TemplateTextureCells, TheTemplateDocumentHoldsNeutralCells) {
  EXPECT_EQ(Settings_Read(2, 35), "0");
  EXPECT_EQ(Settings_Read(4, 35), "1");
  EXPECT_EQ(Settings_Read(35, 29), "1");
  EXPECT_EQ(Settings_Read(35, 30), "0");

  GlTestContext gl;
  Test_CaptureGeometry([] { Scene3D_DrawOmegaSection(2000, 45, 70, 70 / 1.5, 35, 32.5); });
  GLdouble m[16], t[4];
  glGetDoublev(GL_TEXTURE_MATRIX, m);
  glGetDoublev(GL_CURRENT_TEXTURE_COORDS, t);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], i % 5 == 0 ? 1 : 0) << i;
  EXPECT_EQ(t[0], 0);
  EXPECT_EQ(t[1], 1);
}

}  // namespace
