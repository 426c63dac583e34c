// The frame list of the page 阵列 (SchemeFrameList) and its four-scheme drawing
// (按钮_四方案CAD): one block per listed frame with its base point at the frame's
// lower-left corner and the ten-field SchemeFrameComment, the walls and columns as
// scaled insertions of the rectangle drawing 模板/矩形.dwg, the rows always from the
// lower-left corner of each building.
#pragma once
#include <string>
#include <vector>

#include "racks/cad_products.h"

inline constexpr const char* kFrameListDuplicateMessage = "块名称重复，请修改名称后再次添加。";
inline constexpr const char* kFrameListRectangleDrawing = "模板/矩形.dwg";

// Empty when the module starts; not stored with any document.
extern std::vector<RackCadProduct> SchemeFrameList;

// name, rack number, weight, area, frame length, depth, height, upright width,
// spare number, 3-D file, joined by "," with no separator at the end.
std::string SchemeFrameComment_Compose(const RackCadProduct& product);

void FrameList_AddMainFrame();
void FrameList_AddSubFrame();
void FrameList_Clear();
void FrameList_ShowCount();
// Why the list cannot be drawn for the rack page's rack ("" when it can): a frame
// block the rows insert that the list does not hold.
std::string FrameList_CheckCurrentRack();
void SchemeCad_DrawFrameList();

// 按钮_加入CAD: the main frame, then the sub frame.
void FrameList_OnAdd();
// 按钮_四方案CAD: attach, the checks, a new drawing and SchemeCad_DrawFrameList.
void FrameList_OnWriteToCad();
