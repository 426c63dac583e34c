// The page 五金 (page 6 of the tool panel): the auxiliary drawing tab
// 高级选择夹_辅助绘图 with its pages 单一组件, 组合部件, 外协部件 and 五金, the boxes
// the part and hardware drawings read, and the hardware page's size rules. The
// buttons run the slots of PanelDrawingHooks (drawing_hooks.h).
#pragma once

class QWidget;

// ---- Pages of 高级选择夹_辅助绘图 -------------------------------------------------------------
inline constexpr const char* kAuxTabName = "高级选择夹_辅助绘图";
enum AuxPage { AuxPageSinglePart = 0, AuxPageCombinedPart = 1, AuxPageOutsourcedPart = 2, AuxPageHardware = 3 };
// Each page's boxes are named its prefix and the field: 编辑框_单组件成形长, 编辑框_五金编号.
inline constexpr const char* kAuxBoxPrefixes[] = {"编辑框_单组件", "编辑框_组合部件", "编辑框_外协部件", "编辑框_五金"};

// ---- Metric sizes of the hardware page --------------------------------------------------------
// Item i of 组合框_五金, 组合框_螺母外径 (width across flats s, mm) and 组合框_螺母厚
// (thickness m, mm), the thicknesses as they are kept (14.8 before 14, 18 twice).
struct HardwareSize {
  const char* size;
  const char* nutWidth;
  const char* nutThickness;
};
inline constexpr HardwareSize kHardwareSizes[] = {
    {"M3", "5.5", "2.4"}, {"M4", "7", "3.2"},    {"M5", "8", "4.7"},    {"M6", "10", "5.2"},
    {"M8", "13", "6.8"},  {"M10", "16", "8.4"},  {"M12", "18", "10.8"}, {"M14", "22", "11"},
    {"M16", "24", "14.8"}, {"M18", "27", "14"},  {"M20", "30", "18"},   {"M22", "32", "18"},
    {"M24", "36", "21.5"}, {"M27", "41", "22"},  {"M30", "46", "25.6"}, {"M36", "55", "31"},
    {"M42", "65", "34"},  {"M48", "75", "38"},
};
inline constexpr int kHardwareSizeCount = sizeof(kHardwareSizes) / sizeof(kHardwareSizes[0]);
inline constexpr int kHardwarePageSize = 5;  // M10, chosen when the page 五金 is shown

// ---- The page -------------------------------------------------------------------------------------
void Hardware_BuildPage(QWidget* page);

// ---- Event handlers ---------------------------------------------------------------------------------
// The choice of 组合框_五金: the nut sizes of the same item, the diameter after "M"
// into 编辑框_五金宽度 (a size without "M" leaves the box), and 编辑框_五金规格 as
// size "*" length.
void Hardware_OnSizeChanged();
// Page 五金 shown: item 5 in the three size combos.
void Hardware_OnAuxPageChanged();
// The tab control's second notification, raised after every page change: the size
// handler, so that the width and the size text match the size shown.
void Hardware_OnAuxTabNotify(int);
