// The board tools 画立库主架 and 画立库副架: the main or the sub frames of every filled
// tier of the tier grid at the insertion point, one above the other by their base
// elevations, only tier 1 shown in the plan.
#pragma once

inline constexpr const char* kAsrsNoRack3dFileMessage = "没有货架三维文件数据，请先读入货架数据";

// Read the design inputs and, when the tier grid holds rack data (cell (1, 2)), write
// one frame for each tier row whose clear length (column 1) is filled; otherwise
// show kAsrsNoRack3dFileMessage and write nothing. The tool executor calls them after
// it has begun the undo step and zeroed EditorInsertPoint by the ini switches.
void Asrs_PlaceMainFrameTiers();
void Asrs_PlaceSubFrameTiers();
