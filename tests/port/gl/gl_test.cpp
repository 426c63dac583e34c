// The offscreen context and the GL fixtures the board's tests rely on.
#include <EGL/egl.h>
#include <gtest/gtest.h>

#include <string>

#include "port/gl/gl.h"
#include "support/gl/gl_capture.h"

// Nothing here makes the context current explicitly. The GL calls work only because
// Gl_CreateOffscreenContext leaves the new context current, and after the destroy EGL must report
// no current context.
TEST(OffscreenContext, IsACurrentCompatibilityProfileUntilDestroyed) {
  std::string error;
  GlOffscreenContext* context = Gl_CreateOffscreenContext(32, 16, error);
  ASSERT_NE(context, nullptr) << error;
  // glGetString returns null when no context is current, so this pointer is checked before a
  // std::string is built from it.
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_NE(version, nullptr);
  EXPECT_NE(std::string(version).find("Compatibility"), std::string::npos) << version;
  // The viewport is never set here: GL starts it at the size of the surface the context is first
  // made current on, so it shows that 32 x 16 reached the pbuffer.
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 32);
  EXPECT_EQ(viewport[3], 16);
  // Display lists belong to the compatibility profile.
  const GLuint list = glGenLists(1);
  // glGenLists returns 0 when it could not reserve a name.
  EXPECT_NE(list, 0u);
  glDeleteLists(list, 1);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  Gl_DestroyOffscreenContext(context);
  EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
}

// A width of 0 must give null with a reason in error, and making a null context current must
// report false instead of crashing.
TEST(OffscreenContext, RefusesAnEmptyPbuffer) {
  std::string error;
  EXPECT_EQ(Gl_CreateOffscreenContext(0, 10, error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(Gl_MakeOffscreenCurrent(nullptr));
}

// Creating the second context makes it current, so the first one's list name is unknown until
// first is made current again. This holds only while the contexts share no objects.
TEST(OffscreenContext, TwoContextsKeepTheirOwnLists) {
  std::string error;
  GlOffscreenContext* first = Gl_CreateOffscreenContext(8, 8, error);
  ASSERT_NE(first, nullptr) << error;
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  glEndList();
  GlOffscreenContext* second = Gl_CreateOffscreenContext(8, 8, error);
  ASSERT_NE(second, nullptr) << error;
  EXPECT_FALSE(glIsList(list));
  ASSERT_TRUE(Gl_MakeOffscreenCurrent(first));
  EXPECT_TRUE(glIsList(list));
  Gl_DestroyOffscreenContext(second);
  Gl_DestroyOffscreenContext(first);
}

// googletest builds a new fixture for each test, so gl is constructed before the body and
// destroyed after it.
class GlFixture : public ::testing::Test {
 protected:
  GlTestContext gl;
};

// Each glBegin/glEnd pair gives one captured entry, four here. The points include the translation:
// 1.1 + 1000 = 1001.1 and 2 - 2000 = -1998.
TEST_F(GlFixture, CaptureGivesEachPrimitiveInWorldCoordinates) {
  const auto captured = Test_CaptureGeometry([] {
    glTranslated(1000, -2000, 0);
    glBegin(GL_LINES);
    glVertex3d(1.1, 2, 30);
    glVertex3d(1500, -3, -40);
    glEnd();
    glBegin(GL_LINES);  // a primitive without geometry is still one
    glEnd();
    glBegin(GL_LINE_LOOP);
    glVertex3d(0, 0, 0);
    glVertex3d(10, 0, 0);
    glVertex3d(10, 10, 0);
    glEnd();
    glBegin(GL_QUADS);
    glVertex3d(0, 0, 0);
    glVertex3d(10, 0, 0);
    glVertex3d(10, 10, 0);
    glVertex3d(0, 10, 0);
    glEnd();
  });
  ASSERT_EQ(captured.size(), 4u);
  EXPECT_EQ(captured[0].mode, static_cast<GLenum>(GL_LINES));
  ASSERT_EQ(captured[0].segments.size(), 1u);
  const GlPoint a = captured[0].segments[0][0], b = captured[0].segments[0][1];
  EXPECT_NEAR(a.x, 1001.1, 1e-3);
  EXPECT_NEAR(a.y, -1998, 1e-3);
  EXPECT_NEAR(a.z, 30, 1e-2);
  EXPECT_NEAR(b.x, 2500, 1e-3);
  EXPECT_NEAR(b.y, -2003, 1e-3);
  EXPECT_NEAR(b.z, -40, 1e-2);
  EXPECT_TRUE(captured[1].segments.empty());
  EXPECT_EQ(captured[2].mode, static_cast<GLenum>(GL_LINE_LOOP));
  const auto loop = captured[2].points();
  ASSERT_EQ(loop.size(), 4u);  // closes on its first vertex
  EXPECT_NEAR(loop[3].x, loop[0].x, 1e-9);
  EXPECT_EQ(captured[3].mode, static_cast<GLenum>(GL_QUADS));
  // Unlike the loop above, the quad gives its four corners without repeating the first.
  EXPECT_EQ(captured[3].points().size(), 4u);
}

TEST_F(GlFixture, CaptureRestoresTheCallersMatrices) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(5, 6, 7);
  Test_CaptureGeometry([] { glTranslated(100, 0, 0); });
  GLdouble m[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, m);
  // GL matrices are column-major, so elements 12 and 13 are the x and y translation. The 100
  // translated inside the capture must not show up here.
  EXPECT_EQ(m[12], 5);
  EXPECT_EQ(m[13], 6);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// glLoadName replaces the top of the name stack and fails on an empty one, so draw relies on
// Test_PickWorld having pushed an entry. That is why each hit carries exactly one name.
TEST_F(GlFixture, PickHitsOnlyWhatLiesInTheSquare) {
  auto draw = [] {
    glLoadName(7);
    glBegin(GL_LINES);
    glVertex3d(0, 0, 0);
    glVertex3d(100, 0, 0);
    glEnd();
    glLoadName(8);
    glBegin(GL_LINES);
    glVertex3d(0, 5000, 0);
    glVertex3d(100, 5000, 0);
    glEnd();
  };
  const auto near = Test_PickWorld(draw, 50, 2, 5);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0].names, std::vector<GLuint>{7});
  const auto far = Test_PickWorld(draw, 50, 5000, 5);
  ASSERT_EQ(far.size(), 1u);
  EXPECT_EQ(far[0].names, std::vector<GLuint>{8});
  // At y = 2500 the square is 2500 away from both lines, so nothing is hit.
  EXPECT_TRUE(Test_PickWorld(draw, 50, 2500, 5).empty());
}
