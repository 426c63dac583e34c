// The editing commands on a real object database with scripted dialogs: rows of
// given kinds, sizes and lists, a selection, and a snapshot of the whole table.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/object_table_fixture.h"
#include "common/cost.h"
#include "common/text.h"
#include "editor/editor.h"
#include "shell/exports.h"

struct EditingRow {
  const char* kind;
  float length = 0, width = 0, height = 0;
  std::string costList = "";   // 绘图名称二维
  std::string paramList = "";  // 三维文件名
};

struct EditingFixture : ObjectStoreFixture {
  ScriptedUiScope scripted;
  UiScripted& ui = scripted.ui;
  static inline int renders = 0;

  void SetUp() override {
    ObjectStoreFixture::SetUp();
    EditorHooks = {};
    renders = 0;
    EditorHooks.render = [] { ++renders; };
  }
  void TearDown() override {
    EditorHooks = {};
    ObjectStoreFixture::TearDown();
  }
  std::int64_t addRow(const EditingRow& r) {
    return add(r.kind, {{"物体长度", r.length}, {"物体宽度", r.width}, {"物体高度", r.height},
                        {"绘图名称二维", r.costList}, {"三维文件名", r.paramList}});
  }
  // Adds the rows and selects them all (in this order).
  std::vector<std::int64_t> select(const std::vector<EditingRow>& rows) {
    SelectionIds.clear();
    for (const EditingRow& r : rows) SelectionIds.push_back(addRow(r));
    ObjectTable_Update();
    return SelectionIds;
  }
  std::string text(std::int64_t id, const char* column) {
    EXPECT_TRUE(ObjectTable_FindId(id)) << id;
    return ObjectTable_GetText(column);
  }
  float number(std::int64_t id, const char* column) {
    EXPECT_TRUE(ObjectTable_FindId(id)) << id;
    return ObjectTable_GetFloat(column);
  }
  // Every value of every row, as the file holds it.
  std::vector<std::vector<DbValue>> snapshot() {
    std::vector<std::vector<DbValue>> rows;
    EXPECT_TRUE(Db_Query(数据库连接, "select * from 物体库 order by ID", {}, rows)) << 数据库连接.lastError;
    return rows;
  }
  // The texts of the input boxes shown, "prompt|preset".
  std::vector<std::string> inputs() const {
    std::vector<std::string> out;
    for (const UiScriptedEvent& e : ui.events)
      if (e.kind == "input") out.push_back(e.text + "|" + e.preset);
    return out;
  }
};
