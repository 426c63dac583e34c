// The board's pointer handlers on a real GL context: the board fixture's fixed
// orthographic camera (50 mm per pixel, the origin at pixel (100, 100)) and the
// editor's state reset, with synthetic press, move and release events.
#pragma once
#include <cmath>
#include <map>
#include <string>

#include "board/board_scene_fixture.h"
#include "editor/editor.h"

struct BoardToolsFixture : BoardSceneFixture {
  // A tool panel that is loaded (or not) with control texts and values.
  bool panelLoaded = false;
  std::map<std::string, std::string> panelTexts;
  std::map<std::string, int> panelValues;

  void SetUp() override {
    BoardSceneFixture::SetUp();
    DocHooks.selectTool = [] { Editor_SelectTool("选择", CursorSelect); };
    DocHooks.clearBoardHover = [] { BoardHoverHit = 0; };
    DocHooks.refreshBoard = Board_Refresh;
    DocHooks.refreshScene = Board_RefreshScene;
    DocToolPanelWindow = {};
    DocToolPanelWindow.isLoaded = [this] { return panelLoaded; };
    DocToolPanelWindow.controlText = [this](std::string_view c) { return panelTexts[std::string(c)]; };
    DocToolPanelWindow.controlValue = [this](std::string_view c) {
      auto it = panelValues.find(std::string(c));
      return it == panelValues.end() ? -1 : it->second;
    };
    DocStairsWindow = {};
    EditorCurrentTool = "选择";
    Editor_ClearPicks();
    BoardButtonDown = 0;
    EditorRackLength = EditorRackWidth = EditorUprightWidth = 0;
    EditorOpenTransactions = 0;
    EditorToolLength = EditorToolWidth = 0;
    EditorInsertPoint = {};
    Board_Render();
  }
  void TearDown() override {
    DocToolPanelWindow = {};
    DocStairsWindow = {};
    BoardSceneFixture::TearDown();
  }

  // The board pixel of a world point (exact on this camera).
  static std::array<int, 2> px(double x, double y) {
    const auto p = Board_ProjectPoint(x, y, 0);
    return {static_cast<int>(std::lround(p[0])), static_cast<int>(std::lround(p[1]))};
  }
  static void press(double x, double y) {
    const auto p = px(x, y);
    Board_OnLeftDown(p[0], p[1], 0);
  }
  static void moveTo(double x, double y) {
    const auto p = px(x, y);
    Board_OnMouseMove(p[0], p[1], 0);
  }
  static void release(double x, double y, int modifier = 0) {
    const auto p = px(x, y);
    Editor_ExecuteTool(p[0], p[1], modifier);
  }
  // Press at one world point, move to the other, release there.
  static void drag(double x1, double y1, double x2, double y2, int modifier = 0) {
    press(x1, y1);
    moveTo(x2, y2);
    release(x2, y2, modifier);
  }
  static void clickAt(double x, double y) {
    press(x, y);
    release(x, y);
  }

  static std::size_t rowCount() {
    ObjectTable_Open();
    return ObjectTable_RowCount();
  }
  // Puts the record set on its last row.
  static void lastRow() {
    const std::size_t n = rowCount();
    for (std::size_t i = 1; i < n; ++i) ObjectTable_Next();
  }
  // Selects the rows (选中) and renders, which rebuilds the selection lists.
  static void selectRows(std::initializer_list<std::int64_t> ids) {
    for (std::int64_t id : ids)
      if (ObjectTable_FindId(id)) ObjectTable_SetField("选中", true);
    Board_Render();
  }
  static std::array<double, 2> positionOf(std::int64_t id) {
    EXPECT_TRUE(ObjectTable_FindId(id));
    return {ObjectTable_GetDouble("物体坐标X"), ObjectTable_GetDouble("物体坐标Y")};
  }
};
