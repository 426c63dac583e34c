// Component drawings for CAD: the block comments every drawn block carries, and the
// words and separators they share.
#pragma once

// ---- Block comment separators and kind words --------------------------------------
inline constexpr const char* kCommentRecordSeparator = "#";  // component, platform, stairs
inline constexpr const char* kCommentFieldSeparator = ",";   // parts, hardware, rack frames
inline constexpr const char* kCommentSizeSeparator = "/";    // model records, drawing parts
inline constexpr const char* kCommentCostSeparator = "v";    // cost lists

inline constexpr const char* kCommentSinglePart = "单一组件";
inline constexpr const char* kCommentOutsourcedPart = "外协部件";
inline constexpr const char* kCommentCombinedPart = "组合部件";
inline constexpr const char* kCommentBuildingPart = "建筑部件";
inline constexpr const char* kCommentPlatformPart = "平台组件";
inline constexpr const char* kCommentHardware = "五金";
inline constexpr const char* kCommentRackProduct = "组合产品";
inline constexpr const char* kCommentSpare = "备用";
inline constexpr const char* kCommentFootPad = "脚垫";
inline constexpr const char* kCommentStairsPrefix = "楼梯_";
inline constexpr const char* kCommentGuardrailCustomName = "自定名称";

#include "cadparts/block_comment.h"
#include "cadparts/component_insertion.h"  // 按钮_插入CAD of the page 其它模型
#include "cadparts/hardware_drawings.h"     // bolts in top and side view
#include "cadparts/part_drawings.h"         // single, combined and outsourced parts
#include "cadparts/sliding_door_drawing.h"  // the shop drawing of a sliding-door pair
#include "cadparts/wire_mesh_drawing.h"     // the shop drawing of a wire-mesh panel
