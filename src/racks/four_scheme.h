// The four-scheme inputs of the page 阵列 and their two templates. Every command
// reads the inputs from the tool panel when it runs (FourScheme_ReadParams); nothing
// is kept between commands. The templates are one "/"-joined text of sixteen fields
// each, in the settings cells (9, 60) (light) and (10, 60) (heavy).
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

// ---- The inputs ---------------------------------------------------------------------------------
// All lengths mm; an empty or non-numeric box reads 0.
struct FourSchemeParams {
  double 仓库长 = 0, 仓库宽 = 0, 仓库高 = 0, 仓库间距 = 0;
  double 货架通道 = 0, 背间距 = 0, 梁墙间距 = 0, 柱墙间距 = 0;
  std::string 起点;  // "左上", "左下", "右上", "右下"; empty when no corner is checked
  double 柱子长 = 0, 柱子宽 = 0, 列间距 = 0, 行间距 = 0, 半柱长 = 0, 半柱宽 = 0;
  bool 有无边柱 = false;
  double 地板延伸 = 0;  // outside the templates: the floor's reach beyond the warehouse
};

// The four start-corner radio buttons, top to bottom, with the text each stands for.
struct FourSchemeCorner {
  const char* control;
  const char* text;
  const char* caption;
};
inline constexpr FourSchemeCorner kFourSchemeCorners[] = {
    {"单选框_左上", "左上", "左  上"},
    {"单选框_左下", "左下", "左  下"},
    {"单选框_右上", "右上", "右  上"},
    {"单选框_右下", "右下", "右  下"},
};
inline constexpr const char* kFourSchemeEdgeColumnsBox = "选择框_有无边柱";
inline constexpr const char* kFourSchemeFloorReachBox = "编辑框_地板延伸";

// ---- The template ----------------------------------------------------------------------------------
inline constexpr int kFourSchemeTemplateColumn = 60;
inline constexpr int kFourSchemeLightRow = 9;
inline constexpr int kFourSchemeHeavyRow = 10;
inline constexpr int kFourSchemeFieldCount = 16;
inline constexpr const char* kFourSchemeSeparator = "/";
inline constexpr const char* kFourSchemeCornerField = "起点";
inline constexpr const char* kFourSchemeEdgeColumnsField = "有无边柱";
inline constexpr const char* kFourSchemeEdgeColumnsOn = "有";
inline constexpr const char* kFourSchemeEdgeColumnsOff = "无";
// A load of a cell that holds no template.
inline constexpr const char* kFourSchemeNoTemplateMessage = "没有数据，请重新输入并保存。";

// One field of FourSchemeTemplate: its quantity and the edit box it comes from
// (empty for the start corner and the edge-column switch).
struct FourSchemeField {
  const char* quantity;
  const char* control;
};
inline constexpr FourSchemeField kFourSchemeFields[kFourSchemeFieldCount] = {
    {"仓库长", "编辑框_仓库长"},     {"仓库宽", "编辑框_仓库宽"},     {"仓库高", "编辑框_仓库高"},
    {"仓库间距", "编辑框_仓库间距"}, {"货架通道", "编辑框_货架通道"}, {"背间距", "编辑框_背间距"},
    {"梁墙间距", "编辑框_梁墙间距"}, {"柱墙间距", "编辑框_柱墙间距"}, {kFourSchemeCornerField, ""},
    {"柱子长", "编辑框_柱子长"},     {"柱子宽", "编辑框_柱子宽"},     {"列间距", "编辑框_列间距"},
    {"行间距", "编辑框_行间距"},     {"半柱长", "编辑框_半柱长"},     {"半柱宽", "编辑框_半柱宽"},
    {kFourSchemeEdgeColumnsField, ""},
};

// The sixteen texts in field order, as the page holds them.
using FourSchemeTemplate = std::array<std::string, kFourSchemeFieldCount>;

// The stored text: the fields joined by "/", no separator at the end.
std::string FourScheme_JoinTemplate(const FourSchemeTemplate& fields);
// Why the fields cannot be saved, naming the box, or "" when they can: an edit-box
// text holding "/" would shift every later field on the next load, and a text that
// is not empty must be a number (Text_ParseNumber).
std::string FourScheme_CheckTemplate(const FourSchemeTemplate& fields);
// The fields of a stored text, as many as it has (a short text gives fewer).
std::vector<std::string> FourScheme_SplitTemplate(std::string_view stored);

// ---- On the tool panel --------------------------------------------------------------------------
// The inputs of the page 阵列, read now.
FourSchemeParams FourScheme_ReadParams();
// The template texts of the page 阵列, read now.
FourSchemeTemplate FourScheme_ReadTemplate();
// Writes the fields it has into the page in field order: a corner text other than
// the four leaves the radio buttons, an edge-column text other than "有" clears the box.
void FourScheme_ApplyTemplate(const std::vector<std::string>& fields);

// ---- The template commands (the buttons of the group 模版) --------------------------------------
// Saves the page into the cell of that row; a refused text leaves the cell as it was
// and is told in a message. True when the cell was written.
bool Template_SaveScheme(int row);
// Fills the page from the cell of that row; an empty cell loads nothing and says so.
void Template_LoadScheme(int row);
void Template_SaveSchemeLight();
void Template_SaveSchemeHeavy();
void Template_LoadSchemeLight();
void Template_LoadSchemeHeavy();
