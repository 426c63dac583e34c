#include "board/scene.h"

#include "board/camera.h"
#include "board/frame_outlines.h"
#include "board/layout_page.h"
#include "board/plan_drawing.h"
#include "board/projection.h"
#include "document/selection.h"
#include "document/settings_table.h"
#include "port/gl/gl.h"
#include "shell/plugin_bridge.h"

BoardScene3DHooks BoardScene3D;
float BoardAmbientLight[4] = {1, 1, 1, 1};

namespace {

void setGlState() {
  if (Settings_Read(2, 15) == "假")
    glClearColor(0, 0, 0, 0);
  else
    glClearColor(1, 1, 1, 1);
  const float plan[4] = {1, 1, 1, 1}, model[4] = {0.1f, 0.1f, 0.1f, 0};
  for (int i = 0; i < 4; ++i) BoardAmbientLight[i] = EditorViewMode == 1 ? plan[i] : model[i];
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, BoardAmbientLight);
  glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
  glShadeModel(GL_SMOOTH);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_TEXTURE_2D);
  // The 3D shapes give each face the plain cross product of its corners (a
  // 2000 x 500 face has a normal of length 1e6): lighting needs them of unit length.
  glEnable(GL_NORMALIZE);
}

void applyCamera() {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(BoardPanX, BoardPanY, BoardPanZ);
  glRotated(BoardRotX, 1, 0, 0);
  glRotated(BoardRotY, 0, 1, 0);
  glScaled(BoardZoom, BoardZoom, BoardZoom);
}

}  // namespace

void Board_RefreshScene() {
  if (!Board_MakeCurrent()) return;
  setGlState();
  // Any lighting of the scene is the plug-in's: the module enables no light itself.
  Plugin_Call("plug_lightload.dll", "外部接口_短消息", Plugin_AddressText(), 0);
  Camera_ToGlobals(Camera_ReadCells());
  Board_BuildFrameOutlineLists();
  Board_Render();
}

namespace {

// The plan shows every row and grip in its stored colour: the light that the
// lighting plug-in switched on is for the 3D views, so it is off while the plan is
// drawn and on again afterwards.
template <typename Draw>
void drawUnlit(Draw draw) {
  const GLboolean lit = glIsEnabled(GL_LIGHTING);
  if (lit) glDisable(GL_LIGHTING);
  draw();
  if (lit) glEnable(GL_LIGHTING);
}

// Clear, camera, the plan or the 3D model, the preview, into the bound framebuffer
// with the viewport and projection as they are.
void drawFrame(bool keepMatrices) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // 2D texturing is on for the whole scene: a texture that a plug-in left bound would
  // tint every face; the textured faces bind the scene's texture themselves.
  glBindTexture(GL_TEXTURE_2D, 0);
  applyCamera();
  if (keepMatrices) {
    glGetDoublev(GL_MODELVIEW_MATRIX, BoardLastFrame.modelView.data());
    glGetDoublev(GL_PROJECTION_MATRIX, BoardLastFrame.projection.data());
    glGetIntegerv(GL_VIEWPORT, BoardLastFrame.viewport.data());
  }
  if (EditorViewMode == 1) {
    drawUnlit([] {
      Board_DrawPlan();
      glCallList(kBoardPreviewList);
    });
    return;
  }
  // The model's vertical axis z onto the camera's y axis.
  glRotated(-90, 1, 0, 0);
  glCallList(kBoardModelList);
  glRotated(90, 1, 0, 0);
  glCallList(kBoardPreviewList);
}

}  // namespace

void Board_Render() {
  if (!Board_MakeCurrent()) return;
  drawFrame(true);
  if (BoardSurface.present)
    BoardSurface.present();
  else
    glFlush();
  if (Settings_IsTrue(2, 15)) Board_PlaceLayoutGrids();
}

void Board_DrawFrame() { drawFrame(false); }

void Board_Refresh() {
  if (EditorViewMode != 1) {
    Selection_Rebuild();
    if (BoardScene3D.buildModelList) BoardScene3D.buildModelList();
  }
  Board_Render();
}

void Board_PickCallback() { Board_DrawPlan(); }
