/*
 * Sets the board's projection, converts between board pixels and world points, and picks plan rows
 * through GL selection. BoardLastFrame links these steps: Board_SetProjection stores the
 * projection and viewport there, while the model-view comes from the code that draws the scene.
 * Unprojecting, projecting and picking only read it, so they match the picture on screen only
 * after a frame has been drawn.
 */
#include "board/projection.h"

#include "board/plan_drawing.h"
#include "board/scene.h"
#include "document/settings_table.h"
#include "port/gl/gl.h"

BoardSurfaceHooks BoardSurface;
BoardFrameMatrices BoardLastFrame;

namespace {

// The size given to the last projection, for programs without a board widget.
int projectedWidth = 0;
int projectedHeight = 0;

bool sceneTextureTaken = false;

// Takes the query name, such as GL_PROJECTION_MATRIX, not the matrix mode.
std::array<double, 16> currentMatrix(GLenum which) {
  std::array<double, 16> m{};
  glGetDoublev(which, m.data());
  return m;
}

}  // namespace

// An empty hook counts as success, since such a program keeps its own context current.
bool Board_MakeCurrent() { return !BoardSurface.makeCurrent || BoardSurface.makeCurrent(); }

int Board_Width() { return BoardSurface.width ? BoardSurface.width() : projectedWidth; }
int Board_Height() { return BoardSurface.height ? BoardSurface.height() : projectedHeight; }

void Board_InitGlContext() {
  if (!Board_MakeCurrent()) return;  // the widget runs the refresh when its context is made
  // The projection comes before the refresh, so the refresh starts with the viewport and matrices
  // for the present size.
  Board_SetProjection(0, 0, Board_Width(), Board_Height());
  Board_RefreshScene();
}

void Board_ClaimSceneTexture() {
  // Run this once per context: a second call would find the texture made below and take it for
  // someone else's.
  sceneTextureTaken = glIsTexture(kBoardSceneTexture);
  if (sceneTextureTaken) return;
  // Binding a name that no texture has makes the texture object: glGenTextures never
  // hands the name out afterwards.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, kBoardSceneTexture);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

bool Board_SceneTextureIsOurs() { return !sceneTextureTaken; }

// Lets GL compute the matrix and reads it back, so a context must be current and height must not
// be zero. The push and pop keep the projection in use, but the matrix mode is left at model-view.
// A size of 1600 x 800 gives aspect 2, hence -1..1 across in the orthographic case.
std::array<double, 16> Board_ProjectionMatrix(int width, int height) {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  const double aspect = static_cast<double>(width) / static_cast<double>(height);
  const std::string kind = Settings_Read(4, 15);
  if (kind == "真") gluPerspective(45, aspect, 0.1, 100000);
  if (kind == "假") glOrtho(-aspect / 2, aspect / 2, -0.5, 0.5, 0.1, 100000);
  const auto m = currentMatrix(GL_PROJECTION_MATRIX);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  return m;
}

void Board_SetProjection(int x, int y, int width, int height) {
  // The aspect ratio of a board without height (a minimised window) is not finite.
  if (width <= 0 || height <= 0 || !Board_MakeCurrent()) return;
  projectedWidth = width;
  projectedHeight = height;
  const auto projection = Board_ProjectionMatrix(width, height);
  glViewport(x, y, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(projection.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The stored matrix is the very one loaded above, so picking and unprojecting agree with the
  // drawing.
  BoardLastFrame.projection = projection;
  BoardLastFrame.viewport = {x, y, width, height};
}

std::array<double, 3> Board_UnprojectPixel(double x, double y, double depth) {
  const auto& f = BoardLastFrame;
  std::array<double, 3> p{};
  gluUnProject(x, f.viewport[3] - y, depth, f.modelView.data(), f.projection.data(), f.viewport.data(), &p[0], &p[1],
               &p[2]);
  return p;
}

std::array<double, 3> Board_ProjectPoint(double x, double y, double z) {
  const auto& f = BoardLastFrame;
  std::array<double, 3> w{};
  gluProject(x, y, z, f.modelView.data(), f.projection.data(), f.viewport.data(), &w[0], &w[1], &w[2]);
  // GL counts y from the bottom and the board from the top: in a viewport 600 high, 500 becomes
  // 100.
  w[1] = f.viewport[3] - w[1];
  return w;
}

std::vector<BoardHit> Board_Pick(int x, int y, int width, int height) {
  if (!Board_MakeCurrent()) return {};
  std::vector<GLuint> buffer(4096);
  GLint hits = -1;
  // A buffer too small for every record gives -1: try again with a larger one.
  while (hits < 0) {
    // GL requires the buffer to be set before selection mode is entered. A record with one name
    // takes four values, so the first buffer holds 1024 hits.
    glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // The pick matrix must be multiplied in before the projection: it then acts on the projected
    // result and enlarges the small square to the whole view.
    gluPickMatrix(x, BoardLastFrame.viewport[3] - y, width, height, BoardLastFrame.viewport.data());
    glMultMatrixd(BoardLastFrame.projection.data());
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadMatrixd(BoardLastFrame.modelView.data());
    glInitNames();
    Board_PickCallback();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    hits = glRenderMode(GL_RENDER);
    if (hits < 0) buffer.resize(buffer.size() * 4);
  }
  std::vector<BoardHit> result;
  std::size_t at = 0;
  for (GLint i = 0; i < hits && at + 3 <= buffer.size(); ++i) {
    // A record is the name count, two depths and then the names, so its length is 3 + count. The
    // values 1, min, max, 2000005 mean grip 2 of row 5.
    const GLuint count = buffer[at];
    BoardHit hit{static_cast<int>(count), static_cast<int>(buffer[at + 1]), static_cast<int>(buffer[at + 2]),
                 count > 0 ? static_cast<int>(buffer[at + 3 + count - 1]) : 0};
    result.push_back(hit);
    at += 3 + count;
  }
  return result;
}
