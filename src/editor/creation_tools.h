// The creation tools: the release of a drag with one of the 30 creation tools adds
// exactly one row to 物体库, sized and placed by the drag, by two picked grips
// (dimensions), by the rack placement sizes (frames), by templates of the settings
// table (slab, stairs, component kinds) and by controls of the design windows.
#pragma once
#include <functional>
#include <string>
#include <string_view>

// ---- Where a per-kind value comes from ------------------------------------------------------------
enum class CreationValueFrom {
  None,         // the column is not written
  Fixed,        // value
  Cell,         // the number of settings cell (row, column)
  PanelNumber,  // the number of a tool panel control
};
struct CreationValue {
  CreationValueFrom from = CreationValueFrom::None;
  double value = 0;
  int row = 0, column = 0;
  const char* control = nullptr;
};
enum class CreationColourFrom { None, Fixed, Picker };

// ---- One row per kind -------------------------------------------------------------------------------
// The columns of a kind beyond the common ones, written in this order: colour,
// height, elevation, then the kind's further columns.
struct CreationKind {
  const char* tool;
  bool filled;  // 框线 false and 面域 true (地板, 墙体, 柱子); else outline only
  CreationColourFrom colourFrom;
  int colour;  // 物体颜色: red + 256 x green + 65536 x blue
  double r, g, b;
  CreationValue height;  // 物体高度
  CreationValue z;       // 物体坐标Z
  void (*further)();     // null: nothing beyond
};
extern const CreationKind kCreationKinds[];
extern const int kCreationKindCount;
const CreationKind* Creation_Kind(std::string_view tool);

// ---- The release ----------------------------------------------------------------------------------------
// Begins an undo step, then writes the row of the current tool. False when a gate
// stopped it (a dimension without a second grip, or a length of zero): no row, no
// refresh, the undo step still begun.
bool Editor_CreateObject();

// The dimension geometry from the two anchors into the size and the insertion
// point; the Z angle of the new row (0 for every other tool).
double Creation_DimensionGeometry(std::string_view tool);

// The switches of section 是否置0 of 窗口底图.ini, read anew: "是" zeroes that
// coordinate of EditorInsertPoint.
void Editor_ApplyZeroingSwitches();

// The balloon of a stairs row made while the stairs design window is not loaded.
inline constexpr const char* kCreationNoStairsDrawing = "找不到楼梯图纸号";

// The check of the stairs cells before the stairs tool writes its row: "" when it may,
// else the refusal shown, and no row is written. Filled by the composition root.
inline std::function<std::string()> CreationStairsCheck;
