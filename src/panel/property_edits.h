// The direct edits of the property page: each acts on every row of SelectionIds.
#pragma once

struct PanelAngleField {
  const char* column;  // X角度, Y角度, Z角度
  const char* box;     // its box on the page
  const char* prompt;
};
extern const PanelAngleField kPanelAngleFields[3];
enum class PanelAngleMode { Add, Set };
inline constexpr int kPanelAngleStep = 15;       // degrees, a spin button of an angle box
inline constexpr int kPanelCoordinateStep = 100;  // mm, a spin button of a place box
inline constexpr const char* kPanelNameNote =
    "名称不能修改!\r\n如果您需要更改导出的名称！\r\n请点击下面的 自名 ,可以自定义组件名称。";

void Panel_EditOwnName();
void Panel_SetCoordinateX();
void Panel_SetCoordinateY();
// The angle box: the answer through single precision; a cancelled box gives 0.
void Panel_AskAngle(const PanelAngleField& field);
void Objects_ApplyAngle(float amount, const PanelAngleField& field, PanelAngleMode mode);
void Panel_SetLineType();
void Panel_SetLineWidth();
// The picker's colour changed: the number label, and the colour of the selected rows.
void Panel_ApplyColour(int colour);
void Panel_ShowDrawingName();
void Panel_ShowNameNote();  // the caption 名称: its names cannot change
inline constexpr const char* kPanelRackFileCaption = "三维文件";  // 标签_三维文件 before a frame is shown
// Every frame of the shown rack model (selected or not) takes the file picked on the
// rack page; an empty or unpicked name is refused.
void Panel_ReplaceRack3dFile();
void Panel_DeleteSelected();  // 按钮_删除
// 按钮_显货 "显示货物" of the rack page: the selected rows show their goods again
// (货物 "否") at the next build of the 3D views; nothing without a selection.
void Panel_ShowGoods();
// 按钮2, a diagnostic: reads 货物 of the table's first row and says whether it could.
inline constexpr const char* kPanelGoodsReadMessage = "读取成功";
inline constexpr const char* kPanelGoodsReadFailedMessage = "读取失败";
void Panel_CheckGoodsRead();
