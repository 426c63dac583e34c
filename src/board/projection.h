// The board's GL context and projection, the matrices and viewport of the last
// frame (kept for unprojecting mouse points) and picking on the selection buffer.
#pragma once
#include <array>
#include <functional>
#include <vector>

// ---- The surface the board draws on ----------------------------------------------------------
// Filled by the board widget (board_widget.h); empty in programs that draw on an
// offscreen context of their own, which is then current all the time. makeCurrent
// selects the board's context before work outside a paint and says whether the
// board has a context yet (a window not shown yet has none, and draws nothing);
// present shows the frame just drawn (the buffer swap).
struct BoardSurfaceHooks {
  std::function<bool()> makeCurrent;
  std::function<void()> present;
  std::function<int()> width;   // the board's size in pixels
  std::function<int()> height;
};
extern BoardSurfaceHooks BoardSurface;
bool Board_MakeCurrent();  // true when GL work may run
int Board_Width();   // 0 without a surface and no size given to the projection yet
int Board_Height();

// ---- Context and projection ---------------------------------------------------------------------
// At the end of every database open: the context is the widget's (made by Qt with
// the board's pixel format); then the full scene refresh.
void Board_InitGlContext();
// glViewport(x, y, width, height), then the projection by cell (4,15): "真"
// perspective 45 degrees, "假" orthographic -a/2..a/2 x -0.5..0.5 (a = width /
// height), any other text the identity; near 0.1, far 100000. A board without
// height or width (a minimised window) keeps the previous viewport and projection.
void Board_SetProjection(int x, int y, int width, int height);
// The projection matrix Board_SetProjection would load for that size.
std::array<double, 16> Board_ProjectionMatrix(int width, int height);

// ---- The scene's texture --------------------------------------------------------------------------
// Texture object 1 of the board's context is the scene's: the textured section faces
// bind it and the lighting plug-in may give it an image; the module gives it none.
// The window system makes textures of its own in the board's context (the frame
// buffer the widget draws into, the window's content), so a new board context claims
// the name before any of them can take it.
inline constexpr unsigned kBoardSceneTexture = 1;
// In a context just made current: claims the name while it is free and remembers
// whether the scene holds it (false when something else made it first).
void Board_ClaimSceneTexture();
// Whether a face may bind the scene's texture: true unless a claim found it taken.
bool Board_SceneTextureIsOurs();

// ---- The last frame ---------------------------------------------------------------------------------
// Matrices (column-major) and viewport when the scene of the last frame was drawn.
struct BoardFrameMatrices {
  std::array<double, 16> modelView{};
  std::array<double, 16> projection{};
  std::array<int, 4> viewport{};
};
extern BoardFrameMatrices BoardLastFrame;
// Board pixel (origin top left, y down) to the world point at window depth 0..1.
std::array<double, 3> Board_UnprojectPixel(double x, double y, double depth);
// World point to board pixel (x, y from the top left) and window depth.
std::array<double, 3> Board_ProjectPoint(double x, double y, double z);

// ---- Picking ----------------------------------------------------------------------------------------------
// One hit record of the selection buffer: the plan keeps one name on the stack.
struct BoardHit {
  int nameCount;
  int minDepth;   // as GL wrote them (unsigned depth scaled to 2^32 - 1)
  int maxDepth;
  int name;       // a row's ID, or ID + k x 1000000 for grip k
};
// Renders the plan drawing in selection mode in a width x height pixel square
// centred on the board pixel (x, y) with the model-view of the last frame; returns
// the hit records. The projection and render mode are restored afterwards.
std::vector<BoardHit> Board_Pick(int x, int y, int width, int height);
