// The part drawings of the pages 单一组件, 组合部件 and 外协部件: one family of three
// commands that read the part from its page into the family's list and draw each
// record as one block, a rectangle of its formed length and width named by the part's
// name and commented with the family's record.
#pragma once
#include <string>
#include <vector>

#include "cadparts/block_comment.h"

// ---- Records and their lists ------------------------------------------------------------------
// A family's record is its comment's values, read from the page's boxes.
using SinglePartRecord = SinglePartComment;
using CombinedPartRecord = CombinedPartComment;
using OutsourcedPartRecord = OutsourcedPartComment;
// Each holds the part of the family's last command.
extern std::vector<SinglePartRecord> PartSingleRecords;
extern std::vector<CombinedPartRecord> PartCombinedRecords;
extern std::vector<OutsourcedPartRecord> PartOutsourcedRecords;

enum class PartFamily { Single, Combined, Outsourced };
inline constexpr const char* kPartNameMissing = "请输入部件名称。";
inline constexpr double kPartInsertStep = 300;  // mm beyond half the formed width

// ---- Commands ----------------------------------------------------------------------------------
// Click handlers of 按钮_写入单一部件, 按钮_写入组合部件 and 按钮_写入外协部件.
void Part_OnWriteSingle();
void Part_OnWriteCombined();
void Part_OnWriteOutsourced();
// The record read from its page into the family's list, then a new drawing with the
// list's blocks. A page whose part has no name, or a box that holds no number, is
// refused with a message and the list is kept.
void Part_Write(PartFamily family);
void Part_WriteSingle();
void Part_WriteCombined();
void Part_WriteOutsourced();
// One block per record of the family's list into the active drawing: defined first,
// then inserted from the origin along +Y, each 0.5 x 成形宽 + 300 beyond the last.
void Part_DrawBlocks(PartFamily family);
void Part_DrawSingleBlocks();
void Part_DrawCombinedBlocks();
void Part_DrawOutsourcedBlocks();
