// A real keyed object store, the platform design model on its defaults and an empty
// settings table of a document's size; inputs written as a template load leaves them
// (no change reaction), rows read back column by column.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/text.h"
#include "document/settings_table.h"
#include "platform/platform.h"
#include "platform/row_writers.h"
#include "support/object_table_fixture.h"

struct PlatformRowsTest : ObjectStoreFixture {
  void SetUp() override {
    ObjectStoreFixture::SetUp();
    Settings_Replace(std::vector<std::string>(static_cast<std::size_t>(kSettingsMinRows) * kSettingsColumns));
    Platform_ResetDesign();
    CurrentObjectNumber = 7;
    CurrentBeamObjectNumber = 1007;
  }
  void TearDown() override {
    Settings_Clear();
    ObjectStoreFixture::TearDown();
  }
  // The text or value of a control, as a loaded template leaves it.
  static void put(std::string_view control, std::string_view text) {
    const PlatformControl* c = Platform_FindControl(control);
    ASSERT_NE(c, nullptr) << control;
    PlatformDesignInputs.states[static_cast<std::size_t>(c - Platform_Catalogue().data())].text = text;
  }
  static void value(std::string_view control, int v) {
    const PlatformControl* c = Platform_FindControl(control);
    ASSERT_NE(c, nullptr) << control;
    PlatformDesignInputs.states[static_cast<std::size_t>(c - Platform_Catalogue().data())].value = v;
  }
  // The rows of the table and the last one made current.
  static std::size_t rows() {
    ObjectTable_Open();
    return ObjectTable_RowCount();
  }
  static void lastRow() {
    const std::size_t n = rows();
    for (std::size_t i = 1; i < n; ++i) ObjectTable_Next();
  }
  // The nine numbers of the current row's CostList.
  static std::vector<double> costs() {
    std::vector<double> out;
    for (const std::string& f : Text_Split(ObjectTable_GetText("绘图名称二维"), "v")) out.push_back(Text_ToDouble(f));
    return out;
  }
  static std::vector<std::string> params() { return Text_Split(ObjectTable_GetText("三维文件名"), "/"); }
};
