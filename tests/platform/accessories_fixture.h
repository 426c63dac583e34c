// The generator's accessory stages against a real keyed object store: the tool panel's
// model records of a saved document, the platform of the whole-platform case worked out
// by hand, and the rows read back as plain values.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "document/object_table.h"
#include "platform/accessories.h"
#include "platform/generator.h"
#include "row_writers_fixture.h"
#include "support/support.h"

// One row of 物体库 as the tests compare it.
struct AccessoryRow {
  std::int64_t id = 0;
  std::string kind, shape3d, costList, paramList, drawingNumber, groupNumber;
  double x = 0, y = 0, z = 0, angleX = 0, angleY = 0, angleZ = 0;
  float length = 0, width = 0, height = 0, common = 0;
  std::int64_t number = 0, closure = 0, quantity = 0, colour = 0;
};

// Component model records: fields 0 to 6 given, then angles, colour, the connecting piece,
// prices (steel 5000, coating 30, hardware 2, loss 0.5, processing 1, transport 0.4,
// installation 0.3, tax 13, margin 10), the tax mode and the kind's own fields.
inline std::string AccessoryModel(const std::string& sizes, const std::string& own, const char* margin = "10") {
  return sizes + "/0/0/0/255/0/0/5000/30/2/0.5/1/0.4/0.3/13/" + margin + "/含税" + own;
}

struct AccessoriesTest : PlatformRowsTest {
  void SetUp() override {
    PlatformRowsTest::SetUp();
    ui.ui.onUnexpected = [](const std::string& what) {
      if (what.rfind("unscripted message", 0) != 0) ADD_FAILURE() << what;
    };
    writeRecords();
  }
  ScriptedUiScope ui;

  // Every record the accessories read: guardrail model (height 1100, 3 rails), guard post
  // 50 × 50 (section index 2, coated faces 2), closing angle 40 × 40, door, floor plate,
  // deck height 40.
  static void writeRecords() {
    Settings_Write(1, 52, AccessoryModel("40/30/2000/2000/200/1.5/0", "/1100/3/圆管/1"));
    Settings_Write(1, 54, "护栏参数");
    Settings_Write(14, 60, "HL-1");
    Settings_Write(19, 37, AccessoryModel("50/50/3000/3000/200/2/0", "/Ω  形/2/0/2"));
    Settings_Write(5, 54, "立柱参数");
    Settings_Write(18, 60, "LZ-1");
    Settings_Write(3, 52, AccessoryModel("40/40/2000/2000/80/2/0", "/0/0/0/2"));
    Settings_Write(11, 52, AccessoryModel("1000/50/2000/2000/1000/1.2/0", "/2"));
    Settings_Write(7, 51, "300/50/10/40/10/5/1/30/2/4800/20/0.3/13/5/0.5/1/0.2/10/含税/6000/4000/2");
    Settings_Write(8, 60, "40");
  }

  // The whole-platform case: C梁平台, 横向, 2 × 1 spans of 3000 × 2500 at (0, 0), C型,
  // 顶接, every part switch on, 交叉, of the marks 标注上 and 标注左上, posts on top at
  // most 1500 apart.
  static void wholePlatform() {
    const std::pair<const char*, const char*> texts[] = {
        {"编辑框_主梁跨数", "2"},       {"编辑框_次梁跨数", "1"},        {"编辑框_立柱间距横", "3000"},
        {"编辑框_立柱间距竖", "2500"},  {"编辑框_主梁截面宽", "50"},     {"编辑框_顶板截面宽", "200"},
        {"编辑框_主梁长", "2700"},      {"编辑框_边梁长度", "3000"},     {"编辑框_次梁长", "2300"},
        {"编辑框_边次梁长度", "2400"},  {"编辑框_次梁截面宽", "50"},     {"编辑框_次梁数量", "3"},
        {"编辑框_立柱截面宽", "120"},   {"编辑框_立柱截面高", "150"},    {"编辑框_立柱长", "3000"},
        {"编辑框_顶板截面高", "150"},   {"编辑框_水平支撑距左边", "50"}, {"编辑框_水平支撑距底边", "40"},
        {"编辑框_水平支撑伸出", "30"},  {"编辑框_柱间支撑截面宽", "60"}, {"编辑框_柱间支撑距底边", "100"},
        {"编辑框_柱间支撑距左边", "50"}, {"编辑框_柱间支撑伸出", "20"},  {"编辑框_平台总高", "3200"},
        {"编辑框_护柱间距", "1500"},    {"编辑框_栏柱间隙", "8"},        {"编辑框_次梁标高", "3000"},
        {"编辑框_次梁截面高", "160"},   {"编辑框_立柱角度Z", "0"},
    };
    for (const auto& [box, text] : texts) put(box, text);
    for (const char* on : {"单选框_C梁平台", "单选框_上", "单选框_交叉", "选择框_标注上", "选择框_标注左上"})
      value(on, 1);
    value("组合框_主梁方向", 0);
    value("组合框_主梁截面", 3);
    value("选择列表框_立柱连接", 0);
    value("单选框_次梁平接", 1);
    partSwitches(true);
  }
  static void partSwitches(bool on) {
    for (const char* s : {"选择框_立柱", "选择框_底板", "选择框_底筋", "选择框_顶板", "选择框_顶筋", "选择框_主梁",
                          "选择框_次梁", "选择框_铺板", "选择框_柱间支撑", "选择框_水平支撑", "选择框_护柱",
                          "选择框_护栏", "选择框_移门", "选择框_封角"})
      value(s, on ? 1 : 0);
  }

  static std::vector<AccessoryRow> table() {
    std::vector<AccessoryRow> out;
    ObjectTable_Open();
    for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next()) {
      AccessoryRow r;
      r.id = ObjectTable_CurrentId();
      r.kind = ObjectTable_GetText("物体名称");
      r.shape3d = ObjectTable_GetText("绘图名称三维");
      r.costList = ObjectTable_GetText("绘图名称二维");
      r.paramList = ObjectTable_GetText("三维文件名");
      r.drawingNumber = ObjectTable_GetText("图号");
      r.groupNumber = ObjectTable_GetText("组编号");
      r.x = ObjectTable_GetDouble("物体坐标X");
      r.y = ObjectTable_GetDouble("物体坐标Y");
      r.z = ObjectTable_GetDouble("物体坐标Z");
      r.angleX = ObjectTable_GetDouble("X角度");
      r.angleY = ObjectTable_GetDouble("Y角度");
      r.angleZ = ObjectTable_GetDouble("Z角度");
      r.length = ObjectTable_GetFloat("物体长度");
      r.width = ObjectTable_GetFloat("物体宽度");
      r.height = ObjectTable_GetFloat("物体高度");
      r.common = ObjectTable_GetFloat("公用");
      r.number = ObjectTable_GetInt("物体编号");
      r.closure = ObjectTable_GetInt("封口编号");
      r.quantity = ObjectTable_GetInt("数量");
      r.colour = ObjectTable_GetInt("物体颜色");
      out.push_back(r);
    }
    return out;
  }
  static std::vector<AccessoryRow> ofKind(const std::vector<AccessoryRow>& rows, const char* kind) {
    std::vector<AccessoryRow> out;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(out), [&](const AccessoryRow& r) { return r.kind == kind; });
    return out;
  }
  // The rows of that kind at (x, y) within 1e-3.
  static std::vector<AccessoryRow> at(const std::vector<AccessoryRow>& rows, const char* kind, double x, double y) {
    std::vector<AccessoryRow> out;
    for (const AccessoryRow& r : ofKind(rows, kind))
      if (std::abs(r.x - x) < 1e-3 && std::abs(r.y - y) < 1e-3) out.push_back(r);
    return out;
  }
};
