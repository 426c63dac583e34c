// What the editor's commands and the keyboard table call in other parts of the
// module: the board (render, refreshes, named views, camera values), the tool
// selection and undo step of the editor state, the shared object commands, the GIF
// recording and the tool panel. Each is a hook that the composition root
// (src/module/module.cpp) fills at load with the owner's function. A hook left at
// its default does nothing: parts that are not built yet simply have no effect,
// and tests fill only the hooks they watch.
#pragma once
#include <cstdint>
#include <string_view>

#include "editor/editor_state.h"  // EditorCursor

// The camera values of CameraState that the keyboard table changes, each mirrored
// in its settings cell (row, 13).
enum class EditorCameraValue { PanX, PanY, PanZ, RotY, RotX, Zoom };

struct EditorHookTable {
  // ---- Board: render pass and refreshes -------------------------------------------------
  void (*render)() = [] {};        // Board_Render: one frame
  void (*refresh)() = [] {};       // Board_Refresh: after an edit of object rows
  void (*refreshScene)() = [] {};  // Board_RefreshScene: camera from the cells, then a frame

  // ---- Board: named views, 3D switches, zoom ------------------------------------------------
  void (*showFrontView)() = [] {};
  void (*showBackView)() = [] {};
  void (*showLeftView)() = [] {};
  void (*showRightView)() = [] {};
  void (*showTopView)() = [] {};
  void (*showAxonometricView)() = [] {};
  void (*resetRotation)() = [] {};
  void (*showPlanView)() = [] {};
  void (*zoomExtents)() = [] {};
  void (*showRenderedView)() = [] {};     // Scene3D_ShowRenderedView
  void (*show3DView)() = [] {};           // Scene3D_Show3DView
  void (*showPerspectiveView)() = [] {};  // Scene3D_ShowPerspectiveView

  // ---- Board: the camera globals -----------------------------------------------------------------
  // The board's global behind a camera value; null while there is no board, and
  // the keys that move the camera then change nothing.
  float* (*cameraValue)(EditorCameraValue) = [](EditorCameraValue) -> float* { return nullptr; };
  double (*panStep)() = [] { return 0.0; };  // BoardPanStep, world units

  // ---- Editor state: tools and the undo step -------------------------------------------------------
  // EditorCurrentTool := tool and the board's cursor.
  void (*selectTool)(std::string_view tool, EditorCursor cursor) = [](std::string_view, EditorCursor) {};
  void (*setCursor)(EditorCursor cursor) = [](EditorCursor) {};
  void (*selectHorizontalDimensionTool)() = [] {};
  void (*selectVerticalDimensionTool)() = [] {};
  void (*selectObliqueDimensionTool)() = [] {};
  // Editor_BeginUndoStep: commits the open transaction and begins the next one.
  void (*beginUndoStep)() = [] {};

  // ---- Shared object commands of the selection ---------------------------------------------------------
  void (*setElevation)() = [] {};      // Objects_SetElevation
  void (*setGroup)() = [] {};          // Objects_SetGroup
  void (*setDrawingNumber)() = [] {};  // Objects_SetDrawingNumber
  void (*moveX)(double mm) = [](double) {};  // Objects_MoveX
  void (*moveY)(double mm) = [](double) {};
  void (*moveZ)(double mm) = [](double) {};
  void (*deleteSelected)() = [] {};    // Objects_DeleteSelected

  // ---- GIF recording of the board ---------------------------------------------------------------------
  void (*recordGifFrame)() = [] {};  // adds a frame only while a recording runs
  void (*startGifRecording)() = [] {};
  void (*stopGifRecording)() = [] {};

  // ---- Tool panel W2 -------------------------------------------------------------------------------------
  void (*loadToolPanel)() = [] {};  // loads the window without making it modal
  void (*showObjectProperties)(std::int64_t id) = [](std::int64_t) {};  // Panel_ShowObjectProperties
  // Writes the current-page index of 高级选择夹1 (0 属性, 5 其它模型).
  void (*setToolPanelPage)(int page) = [](int) {};
};
extern EditorHookTable EditorHooks;
