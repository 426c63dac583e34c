// The component insertion: the click of 按钮_插入CAD on the page 其它模型 draws the
// model chosen in 列表框_模型 into the running CAD drawing as one commented block
// of its kind and inserts its references around the drawing origin.
#pragma once
#include <string>

#include "cadparts/crash_rail.h"
#include "cadparts/insertion_kinds.h"

// ---- Texts of the command --------------------------------------------------------------
struct ComponentInsertTexts {
  const char* noSelection = "请先选中要插入的模型！";
  const char* noDrawing = "没有打开的CAD图纸，请勾选“新建文档”。";
  const char* finished = "插入完毕";
  const char* textStyle = "俯视图字体";
  const char* textFont = "hztxt_e.shx";
  const char* textBigFont = "fsdb.shx";
  const char* activeTextStyle = "Standard";
  const char* zoomExtents = "z e ";
  const char* railLayersCaption = "层数";  // 编辑框_护栏层数
  const char* badRailLayers = "层数必须为正整数。";
  const char* referencesNotMade = "图块的插入未能全部完成，请检查尺寸。";
};
extern const ComponentInsertTexts kComponentInsertTexts;
// A block name the drawing already defines: its references would take the new outline.
std::string Component_BlockExistsMessage(const std::string& blockName);

// ---- The builder's inputs ------------------------------------------------------------------
// The ComponentComment of the kind's model without its block name and variant (the
// builder's): settings cells of the model k (the current index of 组合框_模型), the
// custom name and the header of the panel's boxes.
ComponentComment Component_ReadComment(int k);
// What the builders of list index `kind` are called with: the sizes from the boxes of
// the kind's row as 32-bit floats (the first two widened), the section text, the
// names, the comment and the crash-rail pad's cells; the colour index is the
// command's, set once the picker is read.
ComponentBuildArgs Component_ReadBuilderInputs(int kind, const ComponentNames& names);

// ---- The command ------------------------------------------------------------------------------
// Refused before anything is saved: no kind chosen (or 组合框_模型 not on the list's
// index), a crash rail without a saved foot pad, a number box that holds no number, a
// guardrail layer count that is no whole number from 1 on, a text bound for the
// comment holding "#", "," or "/", a number (or the custom name of 非标组件) holding
// a character no block name takes or "#", more references than Work_Limits.componentReferences.
// Ended after the model is saved when there is no drawing to draw into, or when the
// drawing already defines a block name of the kind; the scale counter and the drawing
// stay as they were. 插入完毕 only when every block and reference was made.
void Component_InsertModelBlocks();
