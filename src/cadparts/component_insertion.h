// The component insertion: the click of 按钮_插入CAD on the page 其它模型 draws the
// model chosen in 列表框_模型 into the running CAD drawing as one commented block
// of its kind and inserts its references around the drawing origin.
#pragma once
#include <string>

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
};
extern const ComponentInsertTexts kComponentInsertTexts;
// A block name the drawing already defines: its references would take the new outline.
std::string Component_BlockExistsMessage(const std::string& blockName);

// ---- The builder's inputs ------------------------------------------------------------------
// What the builder of a kind is called with: length and width (mm; the boxes of the
// kind's row as 32-bit floats, widened), and where and how the outline is drawn.
struct ComponentBuilderInputs {
  double length = 0, width = 0;
  ComponentBlockTarget target;
};
// Reads the builder's inputs from the panel for list index `kind` and composes the
// block's ComponentComment from the cells the model was just saved into.
ComponentBuilderInputs Component_ReadBuilderInputs(int kind, const ComponentNames& names, int colourIndex);

// The ComponentComment of the kind's block: settings cells of the model k (the
// current index of 组合框_模型), the custom name and the header of the panel's boxes.
std::string Component_ComposeComment(int k, const std::string& blockName);

// ---- The command ------------------------------------------------------------------------------
// Refused before anything is saved: no kind chosen (or 组合框_模型 not on the list's
// index), a kind without a block builder, a number box that holds no number, a text
// bound for the block name, layer or comment holding "#", "," or "/". Ended after the
// model is saved when there is no drawing to draw into, or when the drawing already
// defines the block name; the scale counter and the drawing stay as they were.
void Component_InsertModelBlocks();
