// The drawing and board-tool buttons of the page 其它模型: the model's shop drawing
// in the run folder's 模板 (编辑图纸, 是否有图纸, 新建图纸), the drawing-name prompt
// of the captions "图 纸" and "扣板图纸", and the tools 插入模型 and 插入标注.
#pragma once
#include <string>
#include <string_view>

class QWidget;

// ---- The block of buttons ---------------------------------------------------------------------
// Adds the buttons to the page's content (a grid) and the prompt to the caption "图 纸".
void Component_BuildDrawingButtons(QWidget* content);
// 插入模型 is disabled for the kinds that are no single board object (15, 16, 20, 21, 22).
void Component_EnableInsertButton(int kind);

// ---- Handlers ------------------------------------------------------------------------------------
void Component_EditDrawing();       // 按钮_查看图纸
void Component_CheckDrawing();      // 按钮_是否有图纸
void Component_NewDrawing();        // 按钮_新建图纸
void Component_InsertModel();       // 按钮_插入
void Component_InsertDimension();   // 按钮_插入标注
// The prompt for the drawing names of a box (several joined by commas, unchecked).
void Component_AskDrawingName(const char* box);

// ---- Drawing files ----------------------------------------------------------------------------------
// The file of a drawing name in the run folder's 模板, as the CAD application keeps
// it; "" when the name is no plain file name ("/", "\", "..") or leaves 模板.
std::string Component_DrawingFile(std::string_view name);

// ---- Texts --------------------------------------------------------------------------------------------
struct ComponentDrawingTexts {
  const char* noNumber = "图号不能为空";
  const char* noName = "图纸名称不能为空";
  const char* badName = "图纸文件名格正不正确，必须是以 .dwg 后缀结束的CAD图纸文件名";
  const char* missing = "图纸模板文件不存在！";  // a balloon, after the name where one is given
  const char* present = "图纸模板文件存在！";
  const char* missingMessage = "图纸模板文件\r\n\r\n  不存在！";
  const char* newNamePrompt = "请输入欲新建的图纸的名称";
  const char* copyFailed = "新建模版失败";
  const char* namePrompt = "请您输入图纸的名称，公司生产图纸库里必须有此图纸.\r\n如果是多份图纸，中间请以逗号隔开。";
  const char* title = "请输入";
  const char* extension = ".dwg";
};
extern const ComponentDrawingTexts kComponentDrawingTexts;
