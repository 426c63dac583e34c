// The rack frames in the CAD drawing: the current rack's main and sub frame written
// into a new drawing as blocks with their frame comment (RackFrameComment), and the
// renewal of a picked block's comment from the rack page. The frame block drawing is
// shared with the four-scheme drawing.
#pragma once
#include <string>
#include <vector>

#include "cad/exports.h"  // CadPoint3
#include "port/cadapp/cadapp.h"
#include "racks/cad_products.h"

inline constexpr const char* kRackCadInsertedTip = "插入完毕";
inline constexpr const char* kRackCadPickPrompt = "选择欲读取对象：";
inline constexpr const char* kRackCadNoBlockMessage = "未找到块对象，无法读取注释。";
inline constexpr const char* kRackCadUpdatedMessage = "更新成功！";
inline constexpr const char* kRackCadMainWord = "主架";
inline constexpr const char* kRackCadSubWord = "副架";
inline constexpr const char* kRackCadLabelLayer = "1";
inline constexpr const char* kRackCadTextStyle = "字体样式1";
inline constexpr double kRackCadPi = 3.1415926535;

inline constexpr int kRackCadOutlineColour = 5;  // upright outlines
inline constexpr int kRackCadBeamColour = 1;     // beam lines

// The entity made CadCurrentEntity and given the colour index.
void RackCad_Colour(const cadapp::Entity& entity, int colourIndex);
// A closed polyline through the points in the block, in the outline colour.
void RackCad_AddUprightOutline(cadapp::Block& block, const std::vector<CadPoint3>& points);

// The thirteen fields of the record, each followed by ",".
std::string RackFrameComment_Compose(const RackCadProduct& product);
// The update's comment from the rack page: name 货架名称 + "主架" or "副架".
std::string RackFrameComment_FromPage(bool mainFrame);

// The text style 字体样式1 made active, and the labels' layer "1" added with the
// CAD's own colour and lineweight.
void RackCad_AddTextStyleAndLabelLayer();
// Draws the frame of the record's role into the block (a record without a role
// draws nothing), its label set as CadTextTarget first; outlines and lines on the
// active layer.
void RackCad_DrawFrame(cadapp::Block& block, const RackCadProduct& product);
// A new block named after the record at the origin, kept in CadTextTarget.
cadapp::Block RackCad_AddFrameBlock(const RackCadProduct& product);

// 按钮_写到CAD: RackCadProducts rebuilt, the rack page's sizes checked (a refusal
// opens no drawing), a new drawing set up and the frames drawn.
void RackCad_WriteFrames();
void RackCad_DrawFrameBlocks();
// 按钮_更新主架 / 按钮_更新副架: the picked block's comment renewed after a Yes.
void RackCad_UpdateMainFrameComment();
void RackCad_UpdateSubFrameComment();
// The buttons: the command, then the tool 选择 (also without a CAD application).
void RackCad_OnWriteToCad();
