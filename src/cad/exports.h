// The CAD automation interface of libvorlan.so: the 41 functions the host program and
// the suite's other modules call by name, and the two calls with which the host
// starts and quits the suite's CAD application inside the module's process.
// Used by the module, the host program `vorlan` and the tests.
//
// Texts are zero-terminated UTF-8, read during the call only; a null text reads as
// the empty text. The text returned by Document_取文档图层名称 belongs to the module
// and stays valid until the next call of that function. Lengths are millimetres;
// angles are degrees except where "radians" is said.
#pragma once
#include <cstddef>
#include <cstdint>

#ifndef VORLAN_EXPORT
#define VORLAN_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

// ---- Records -----------------------------------------------------------------------------------
// A point of the drawing, millimetres.
struct CadPoint3 {
  double x, y, z;
};

// One block insertion. The fields keep their order; pointers and doubles are 8 bytes.
struct BlockInsertRecord {
  double x, y, z;         // insertion point
  const char* blockName;  // a block of the drawing, or the path of a drawing file
  double xScale, yScale, zScale;
  double rotation;        // radians
  const char* password;   // the block-insertion password
};

}  // extern "C"

static_assert(sizeof(CadPoint3) == 24);
static_assert(sizeof(BlockInsertRecord) == 72);
static_assert(offsetof(BlockInsertRecord, x) == 0);
static_assert(offsetof(BlockInsertRecord, y) == 8);
static_assert(offsetof(BlockInsertRecord, z) == 16);
static_assert(offsetof(BlockInsertRecord, blockName) == 24);
static_assert(offsetof(BlockInsertRecord, xScale) == 32);
static_assert(offsetof(BlockInsertRecord, yScale) == 40);
static_assert(offsetof(BlockInsertRecord, zScale) == 48);
static_assert(offsetof(BlockInsertRecord, rotation) == 56);
static_assert(offsetof(BlockInsertRecord, password) == 64);

extern "C" {

// ---- Application and drawings ---------------------------------------------------------------------
VORLAN_EXPORT void Application_连接程序();
// 1 when an application answers under "Autocad.Application." + version ("空": .16 to .19).
VORLAN_EXPORT int Application_是否已运行(const char* version);
// Attaches and shows (visible 1) or hides (0) the application; a message when none runs.
VORLAN_EXPORT void Application_显示程序(const char* version, int visible, int ignored);
VORLAN_EXPORT void CAD_Utility_取活动文档实用工具();
VORLAN_EXPORT void CAD_Utility_生成变体型三组坐标数组();
VORLAN_EXPORT void Document_取文档图层(int index);
VORLAN_EXPORT const char* Document_取文档图层名称(int ignored, int index);
VORLAN_EXPORT int Document_取文档图层数(int ignored);
VORLAN_EXPORT void Documents_获取当前文档集合();
// documentNumber < 0: the active drawing; otherwise drawing number documentNumber from 0.
VORLAN_EXPORT void Documents_取图形文档(int documentNumber);
VORLAN_EXPORT void Documents_新建文件();

// ---- Model space --------------------------------------------------------------------------------------
// Eight values of which only the second, the width flag, is read.
VORLAN_EXPORT void ModelSpace_绘多段线(intptr_t a, int widthFlag, intptr_t c, intptr_t d, intptr_t e, intptr_t f,
                                        intptr_t g, intptr_t h);
VORLAN_EXPORT void ModelSpace_绘直线();
VORLAN_EXPORT void ModelSpace_获取模型空间();
VORLAN_EXPORT void 到变体坐标();

// ---- Collections and entities ---------------------------------------------------------------------
VORLAN_EXPORT void 对象_取成员(int index, const char* name);  // by name when name is not empty
VORLAN_EXPORT int 对象_取成员数();
VORLAN_EXPORT int 对象_取成员数2();  // dimension styles counted by the last lookup
VORLAN_EXPORT void 对象_置真彩色(int colorIndex);
VORLAN_EXPORT void 发送命令到文档(const char* command);
VORLAN_EXPORT void 加载线型(const char* linetype, const char* file);
VORLAN_EXPORT void 连接CAD();

// ---- Blocks, texts, dimensions ----------------------------------------------------------------------
VORLAN_EXPORT void 模型_插入块(BlockInsertRecord record);
VORLAN_EXPORT void 模型_插入块2(const char* blockName);
VORLAN_EXPORT void 模型_插入块3(int ignored, const char* blockName, double xScale, double yScale, double zScale,
                                 double rotationRadians, const char* password);
VORLAN_EXPORT void 模型_创建角度标注(CadPoint3 vertex, CadPoint3 end1, CadPoint3 end2, const char* textOverride,
                                     const char* layer);
VORLAN_EXPORT void 模型_创建转角标注(CadPoint3 ext1, CadPoint3 ext2, CadPoint3 dimLine, double angle,
                                     const char* textOverride);
VORLAN_EXPORT void 模型_写单行文字(const char* text, CadPoint3 point, double height, int alignment, double rotation,
                                   double widthFactor, double oblique, const char* layer);
VORLAN_EXPORT void 模型_写多行文字(CadPoint3 point, double width, const char* text, double height, const char* layer,
                                   int colorIndex);

// ---- Layers and styles ----------------------------------------------------------------------------------
VORLAN_EXPORT void 取标注样式(int ignored, const char* name);
VORLAN_EXPORT void 取图层(const char* name);
VORLAN_EXPORT void 取文档文字样式(const char* name);
VORLAN_EXPORT void 新建标注样式(const char* name, const char* textStyle, double textHeight, int decimals,
                               double arrowSize, double linearFactor, double overallScale);
VORLAN_EXPORT void 新建图层(const char* name, int colorIndex, const char* linetype, int lineweight, int plottable);
VORLAN_EXPORT void 新建文字样式(const char* name, const char* fontFile, const char* bigFontFile, double height,
                               double widthFactor, double oblique);
VORLAN_EXPORT void 置当前图层(int ignored, const char* name);
VORLAN_EXPORT void 置当前文字样式(const char* name);

// ---- Selection sets ------------------------------------------------------------------------------------
VORLAN_EXPORT void 选择集_创建选择集(const char* name);
VORLAN_EXPORT int 选择集_删除选择集(const char* name);  // 1 when no set of that name is left

// ---- System variables ----------------------------------------------------------------------------------
// documentNumber 0 or less: the active drawing.
VORLAN_EXPORT void 置系统变量(int documentNumber, const char* name, double value);
VORLAN_EXPORT void 置系统变量字符(int documentNumber, const char* name, const char* value);

// ---- The suite's CAD application (host side) ----------------------------------------------------------
// Starts a CAD application registered under the class name ("Autocad.Application.16")
// in this process, keeping its drawings as DXF files in drawingFolder (empty: the
// folder CAD图纸 of the working folder in 窗口底图.ini). Returns its number (> 0).
VORLAN_EXPORT intptr_t CadHost_StartApplication(const char* className, const char* drawingFolder);
// Quits it: unsaved drawings are written, it leaves the registry.
VORLAN_EXPORT void CadHost_CloseApplication(intptr_t application);

}  // extern "C"

// The host's calls as pointer types, for a host that looks them up with dlsym.
using CadHostStart = intptr_t (*)(const char*, const char*);
using CadHostClose = void (*)(intptr_t);
