// A board on a real offscreen GL context over a fresh object table and settings
// table: the light plug-in in a fresh run folder, the plan view in model space, an
// orthographic camera that shows 10 m x 10 m around the origin on 200 x 200 pixels.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "board/board.h"
#include "common/text.h"
#include "support/object_table_fixture.h"
#include "scene3d/scene3d.h"
#include "support/gl/gl_capture.h"
#include "support/support.h"

inline constexpr int kBoardPixels = 200;

// The cells the board reads, with the values a layout starts from.
inline void Board_TestSettings() {
  Settings_Replace(std::vector<std::string>(kSettingsMinRows * 234));
  const struct {
    int row, column;
    const char* text;
  } cells[] = {
      {2, 13, "0"}, {3, 13, "0"}, {4, 13, "-10"}, {5, 13, "0"}, {6, 13, "0"}, {7, 13, "0.0001"},
      {2, 15, "假"}, {4, 15, "假"}, {6, 15, "1"}, {7, 15, "5"}, {8, 15, "0"}, {9, 15, "3"}, {20, 15, "1"},
      {2, 39, "0.001"}, {6, 39, "10"},
  };
  for (const auto& c : cells) Settings_Write(c.row, c.column, c.text);
}

struct BoardSceneFixture : ObjectStoreFixture {
  TempRunFolder run;
  ScriptedUiScope ui;
  GlOffscreenContext* gl = nullptr;

  void SetUp() override {
    ObjectStoreFixture::SetUp();
    for (const char* plugin : {"plug_lightload.so", "plug_lightsetup.so"})
      std::filesystem::copy_file(Test_BuiltRunFolder() + "/" + plugin, run.file(plugin));
    std::string error;
    gl = Gl_CreateOffscreenContext(kBoardPixels, kBoardPixels, error);
    ASSERT_NE(gl, nullptr) << error;
    Board_TestSettings();
    Scene3D_RegisterWithBoard();
    EditorViewMode = 1;
    BoardHoverHit = 0;
    Camera_ToGlobals(Camera_ReadCells());
    Board_SetProjection(0, 0, kBoardPixels, kBoardPixels);
  }
  void TearDown() override {
    Gl_DestroyOffscreenContext(gl);
    BoardScene3D = {};
    Settings_Clear();
    ObjectStoreFixture::TearDown();
  }

  struct Row {
    const char* kind;
    double x, y;
    float L, W;
    int colour = 255;  // red
    bool hidden = false;
    bool selected = false;
  };
  std::int64_t addRow(const Row& r) {
    const std::int64_t id = add(r.kind, {{"物体坐标X", r.x}, {"物体坐标Y", r.y}, {"物体长度", r.L}, {"物体宽度", r.W},
                                         {"物体颜色", r.colour}, {"物体颜色R", (r.colour & 255) / 255.0},
                                         {"物体颜色G", ((r.colour >> 8) & 255) / 255.0},
                                         {"物体颜色B", ((r.colour >> 16) & 255) / 255.0}, {"线型", 111},
                                         {"线宽", 1.0f}, {"隐藏", r.hidden}, {"选中", r.selected}});
    ObjectTable_Update();
    return id;
  }
  // The board pixel (from the top left) under a world point of the plan.
  static std::array<int, 2> pixelOf(double x, double y) {
    const auto p = Board_ProjectPoint(x, y, 0);
    return {static_cast<int>(p[0]), static_cast<int>(p[1])};
  }
  // RGB of the board pixel (from the top left) in the frame drawn last.
  static std::array<int, 3> colourAt(int x, int y) {
    unsigned char rgba[4] = {};
    glReadPixels(x, kBoardPixels - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
  }
  static std::vector<int> namesAt(double x, double y, int size = 15) {
    const auto p = pixelOf(x, y);
    std::vector<int> names;
    for (const BoardHit& hit : Board_Pick(p[0], p[1], size, size)) names.push_back(hit.name);
    return names;
  }
};
