// The camera: named views and 3D switches as cells (2..7,13), the projection by
// cell (4,15), zoom extents, the wheel and the pan balloon.
#include <cmath>

#include "board_scene_fixture.h"

namespace {

using CameraTest = BoardSceneFixture;

// The six camera cells as text. Both cameraCells and the brace lists in the tests fill the members
// by position, so their order must stay that of the cells (2,13) to (7,13), with rotY before rotX.
struct Cells {
  std::string panX, panY, panZ, rotY, rotX, zoom;
};
Cells cameraCells() {
  return {Settings_Read(2, 13), Settings_Read(3, 13), Settings_Read(4, 13),
          Settings_Read(5, 13), Settings_Read(6, 13), Settings_Read(7, 13)};
}
// Compares the cells as strings, so the number format counts too: "0.50" would not match "0.5".
// EXPECT rather than ASSERT reports each differing cell of a view in one run.
void expectCells(const Cells& got, const Cells& want, const char* name) {
  EXPECT_EQ(got.panX, want.panX) << name;
  EXPECT_EQ(got.panY, want.panY) << name;
  EXPECT_EQ(got.panZ, want.panZ) << name;
  EXPECT_EQ(got.rotY, want.rotY) << name;
  EXPECT_EQ(got.rotX, want.rotX) << name;
  EXPECT_EQ(got.zoom, want.zoom) << name;
}

// Gives pan and zoom values that no view is expected to write, so a view that touched them would
// show. (4,13) is not set here; the tests expect the "-10" it already holds.
void startCamera() {
  Settings_Write(2, 13, "1");
  Settings_Write(3, 13, "2");
  Settings_Write(7, 13, "0.5");
  Settings_Write(4, 43, "");
}

TEST_F(CameraTest, NamedViewsSetTheRotationsOnly) {
  const struct {
    const char* name;
    void (*op)();
    const char *rotY, *rotX, *cell4_43;
    int mode;
  } views[] = {
      {"front", Board_ShowFrontView, "360", "0", "真", 1},
      {"back", Board_ShowBackView, "180", "0", "真", 1},
      {"left", Board_ShowLeftView, "90", "0", "真", 1},
      {"right", Board_ShowRightView, "270", "0", "真", 1},
      {"top", Board_ShowTopView, "0", "90", "", 1},
      {"reset", Board_ResetRotation, "0", "0", "", 1},
      {"axonometric", Board_ShowAxonometricView, "45", "20", "", 0},
  };
  // The cells are reset before each view, so no row depends on the one before. The mode starts at
  // 1, and the axonometric view is the one that has to change it, to 0.
  for (const auto& v : views) {
    startCamera();
    EditorViewMode = 1;
    v.op();
    expectCells(cameraCells(), {"1", "2", "-10", v.rotY, v.rotX, "0.5"}, v.name);
    EXPECT_EQ(Settings_Read(4, 43), v.cell4_43) << v.name;
    EXPECT_EQ(EditorViewMode, v.mode) << v.name;
  }
  // A view that refreshes the scene loads the camera from the cells.
  Board_ShowFrontView();
  // The front view is stored and loaded as 360, not wrapped to 0. The pan of 1 comes from the last
  // startCamera of the loop.
  EXPECT_FLOAT_EQ(BoardRotY, 360);
  EXPECT_FLOAT_EQ(BoardPanX, 1);
}

TEST_F(CameraTest, SwitchesBetweenProjectionsScaleTheZoomAndResetTheCamera) {
  startCamera();
  // The cells alone are not enough: without this refresh BoardZoom would not hold the 0.5 that the
  // switch multiplies by 1000 to give "500".
  Board_RefreshScene();  // the switches scale the zoom of the globals
  Scene3D_Show3DView();
  expectCells(cameraCells(), {"100", "-100", "-10", "35", "3", "500"}, "perspective");
  EXPECT_EQ(Settings_Read(4, 15), "真");
  EXPECT_EQ(Settings_Read(4, 43), "假");
  EXPECT_EQ(EditorViewMode, 0);
  EXPECT_DOUBLE_EQ(BoardPanStep, 10);
  EXPECT_FLOAT_EQ(BoardPanX, 100);  // loaded by the scene refresh

  // The same projection again keeps the camera and only rebuilds and refreshes.
  Settings_Write(7, 13, "600");
  Scene3D_ShowPerspectiveView();
  expectCells(cameraCells(), {"100", "-100", "-10", "35", "3", "600"}, "perspective again");

  // Back to the orthographic projection the zoom is divided by 1000, so the 600 written to the
  // cell above becomes 0.6. Pan and rotation are set anew, and the pan step drops from 10 to 0.001
  // to suit the smaller pan values.
  Scene3D_ShowRenderedView();
  expectCells(cameraCells(), {"-0.22", "-0.15", "-10", "45", "20", "0.6"}, "orthographic");
  EXPECT_EQ(Settings_Read(4, 15), "假");
  EXPECT_DOUBLE_EQ(BoardPanStep, 0.001);

  Scene3D_Show3DView();
  // Called from perspective, the plan view also switches the projection: the zoom goes from 0.6 to
  // 600 and back to 0.6.
  Board_ShowPlanView();
  expectCells(cameraCells(), {"-0.22", "-0.15", "-10", "360", "0", "0.6"}, "plan view");
  EXPECT_EQ(EditorViewMode, 1);
  EXPECT_EQ(Settings_Read(4, 43), "真");
  EXPECT_TRUE(ObjectTable_AtEnd()) << "the plan was drawn";
}

TEST_F(CameraTest, ProjectionFollowsCell4_15) {
  Settings_Write(4, 15, "真");
  auto m = Board_ProjectionMatrix(800, 400);
  // Half of a 45 degree field of view gives f = 2.414. The board is twice as wide as high, so the
  // x scale m[0] is half of it, 1.207.
  const double f = 1 / std::tan(22.5 * M_PI / 180);
  EXPECT_NEAR(m[0], f / 2, 1e-6);  // GL keeps matrices in single precision
  EXPECT_NEAR(m[5], f, 1e-6);
  Settings_Write(4, 15, "假");
  m = Board_ProjectionMatrix(800, 400);
  EXPECT_NEAR(m[0], 1, 1e-9);  // x from -1 to 1
  EXPECT_NEAR(m[5], 2, 1e-9);  // y from -0.5 to 0.5
  Settings_Write(4, 15, "");
  m = Board_ProjectionMatrix(800, 400);
  // With the cell empty neither projection applies; m[0] = 1 and m[14] = 0 are the identity's
  // values.
  EXPECT_EQ(m[0], 1);
  EXPECT_EQ(m[14], 0);

  // A board without height keeps the last viewport and projection.
  Settings_Write(4, 15, "假");
  Board_SetProjection(0, 0, 800, 400);
  // Height 0 would make the aspect ratio 800 / 0, so this call must leave the state of the
  // previous one.
  Board_SetProjection(0, 0, 800, 0);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[3], 400);
  double p[16];
  glGetDoublev(GL_PROJECTION_MATRIX, p);
  EXPECT_TRUE(std::isfinite(p[0]));
  EXPECT_NEAR(p[0], 1, 1e-9);
}

TEST_F(CameraTest, ZoomExtentsFramesTheLayoutInTheBoard) {
  addRow({"墙体", 1500, 1000, 2000, 1000});  // extents with the origin: x 0..2500, y 0..1500
  Board_RefreshScene();
  // The view takes its matrices from the last drawn frame, so the scene has to be refreshed first.
  BoardView view{BoardLastFrame.projection, BoardLastFrame.viewport, kBoardPixels, kBoardPixels};
  const BoardCamera before = Camera_FromGlobals();
  const BoardExtents extents = Camera_TableExtents();
  EXPECT_DOUBLE_EQ(extents.minX, 0);
  EXPECT_DOUBLE_EQ(extents.maxX, 2500);
  EXPECT_DOUBLE_EQ(extents.maxY, 1500);
  const BoardCamera framed = Camera_ZoomExtents(before, extents, view);
  // The wider axis takes 0.3 of the board, the centre lies under the board's centre.
  EXPECT_NEAR(framed.zoom, before.zoom * 0.3 * (10000.0 / 2500), 1e-9);
  // Puts the framed camera into the last frame, so the points are projected with it without
  // drawing again.
  BoardLastFrame.modelView = Camera_ModelView(framed);
  const auto centre = Board_ProjectPoint(1250, 750, 0), left = Board_ProjectPoint(0, 750, 0),
             right = Board_ProjectPoint(2500, 750, 0);
  EXPECT_NEAR(centre[0], 100, 1e-3);
  EXPECT_NEAR(centre[1], 100, 1e-3);
  EXPECT_NEAR(right[0] - left[0], 0.3 * kBoardPixels, 1e-3);

  Board_ZoomExtents();  // the same, then one wheel step in
  EXPECT_FLOAT_EQ(BoardZoom, framed.zoom * 1.03f);
  EXPECT_FLOAT_EQ(BoardPanX, framed.panX);
  EXPECT_EQ(Settings_Read(7, 13), Text_FromFloat(BoardZoom));
  EXPECT_EQ(Settings_Read(2, 13), Text_FromFloat(framed.panX));
  EXPECT_EQ(Settings_Read(3, 13), Text_FromFloat(framed.panY));
}

TEST_F(CameraTest, ZoomExtentsOfNothingToFrameKeepsTheCamera) {
  Board_RefreshScene();
  const BoardCamera before = Camera_FromGlobals();
  Board_ZoomExtents();  // empty table
  // With nothing to frame only the closing wheel step acts, hence the factor 1.03; the second call
  // below makes it 1.03 twice.
  EXPECT_FLOAT_EQ(BoardZoom, before.zoom * 1.03f);
  EXPECT_FLOAT_EQ(BoardPanX, before.panX);
  addRow({"墙体", 0, 0, 0, 0});  // one point at the origin
  Board_ZoomExtents();
  EXPECT_TRUE(std::isfinite(BoardZoom));
  EXPECT_FLOAT_EQ(BoardZoom, before.zoom * 1.03f * 1.03f);
  addRow({"墙体", 1000, 0, 0, 0});  // a line along x: framed by its length
  BoardView view{BoardLastFrame.projection, BoardLastFrame.viewport, kBoardPixels, kBoardPixels};
  const BoardCamera line = Camera_ZoomExtents(Camera_FromGlobals(), Camera_TableExtents(), view);
  EXPECT_TRUE(std::isfinite(line.zoom) && std::isfinite(line.panY));
  // The zoom cancels out: 0.3 / 1000 = 0.0003, whatever the zoom was before. The height of 0 must
  // not enter a division.
  EXPECT_NEAR(line.zoom, BoardZoom * 0.3 * (1 / (BoardZoom * 1000)), 1e-9);
}

TEST_F(CameraTest, WheelStepsBy3Percent) {
  EXPECT_FLOAT_EQ(Camera_WheelZoom(2, 1), 2.06f);
  EXPECT_FLOAT_EQ(Camera_WheelZoom(2, -1), 1.94f);
  EXPECT_FLOAT_EQ(Camera_WheelZoom(2, 0), 2);
  Board_RefreshScene();
  BoardZoom = 1;
  Board_OnWheel(1);
  EXPECT_EQ(Settings_Read(7, 13), "1.03");
  // A step out multiplies by 0.97 and does not undo a step in: 1.03 * 0.97 = 0.9991.
  Board_OnWheel(-1);
  EXPECT_NEAR(BoardZoom, 0.9991, 1e-6);
  EXPECT_EQ(Settings_Read(7, 13), Text_FromFloat(BoardZoom));
  // A direction other than 1 or -1 leaves the zoom alone.
  Board_OnWheel(2);
  EXPECT_NEAR(BoardZoom, 0.9991, 1e-6);
}

TEST_F(CameraTest, RefreshSceneRestoresTheCellsRenderKeepsTheGlobals) {
  Board_RefreshScene();
  BoardZoom = 5;
  Board_Render();
  EXPECT_FLOAT_EQ(BoardZoom, 5);
  Board_RefreshScene();
  // The refresh overwrites the 5 with the zoom cell, so a change made to the global alone lasts
  // only until the next refresh.
  EXPECT_FLOAT_EQ(BoardZoom, 0.0001f);
  EXPECT_FLOAT_EQ(BoardAmbientLight[0], 1);
  EditorViewMode = 0;
  Board_RefreshScene();
  // The ambient light follows EditorViewMode at the refresh: 0.1 in mode 0, against the full 1
  // before.
  EXPECT_FLOAT_EQ(BoardAmbientLight[0], 0.1f);
  EXPECT_FLOAT_EQ(BoardAmbientLight[3], 0);
}

TEST_F(CameraTest, RefreshSceneScalesTheNormalsForLighting) {
  // The 3D shapes' normals are the plain cross products of their corners.
  glDisable(GL_NORMALIZE);
  Board_RefreshScene();
  // Lighting expects normals of length 1, while the cross product of two edges of 1000 has length
  // 1,000,000. The flag is cleared beforehand so that only the refresh can have set it.
  EXPECT_TRUE(glIsEnabled(GL_NORMALIZE));
}

TEST_F(CameraTest, PanBalloonShowsThePan) {
  BoardPanX = -0.22f;
  BoardPanY = 100;
  Board_ShowPanBalloon();
  // The float -0.22f must appear in its short form, without the digits of its binary rounding, and
  // 100 without decimals.
  EXPECT_EQ(ui.ui.balloons(), std::vector<std::string>{"X:-0.22\r\nY:100"});
}

}  // namespace
