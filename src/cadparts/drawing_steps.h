// Steps that the hardware, part and shop drawings share: the number check of the
// boxes they read, the new drawing each of them opens, the drawing frame and the
// closing zoom of the shop drawings.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// ---- Boxes of the tool panel ----------------------------------------------------------------
// The box's text as a single-precision number, kept as the decimal that single value
// shows ("1500.0" -> 1500, "0.1" -> 0.1); 0 for an empty box.
double Drawing_SingleValue(std::string_view box);
// The one number check of the boxes a drawing reads: true when each box is empty or
// holds a number; else the message kTextBadNumberMessage and false.
bool Drawing_CheckNumberBoxes(const std::vector<std::string>& boxes);

// ---- Texts bound for a block name or a comment ------------------------------------------------
// The characters the CAD refuses in a block or layer name.
const std::vector<std::string_view>& Drawing_BlockNameCharacters();
// The same and "#", which would cut a component comment into records.
const std::vector<std::string_view>& Drawing_ComponentNameCharacters();
// A box whose text goes into a name or a comment, the caption the user sees and the
// texts it must not hold.
struct DrawingBoundText {
  std::string control;
  std::string caption;
  const std::vector<std::string_view>* reserved;
};
// The refusal naming the first box and the first reserved text in it, "" when none
// holds one.
std::string Drawing_CheckBoundTexts(const std::vector<DrawingBoundText>& texts);
// A block that the drawing does not define after its builder ran (the CAD refused it).
std::string Drawing_BlockNotMadeMessage(const std::string& blockName);

// ---- The drawing ------------------------------------------------------------------------------
// Cad_Connect, then a new drawing when an application is held; false (the attach
// step has shown its tip) when none has ever answered.
bool Drawing_StartNewDrawing();
// The drawing frame 模板/图框A.dwg of the run folder inserted at (x, y, 0), scales
// scale, scale, 1, with the three-digit insertion password.
inline constexpr const char* kDrawingFrameFile = "模板/图框A.dwg";
void Drawing_InsertFrame(double x, double y, double scale);
// The start of a shop drawing: the number check of its boxes, then the refusal of
// its inputs (shown unless empty), then a new drawing, attached, with the drawing
// scale and offset factor in CadScaleSettings and the dimension style "新" scale.
// False when any step stops the drawing, before anything is drawn.
bool Drawing_OpenShopDrawing(const std::vector<std::string>& boxes, const std::string& refusal, double scale,
                             double offsetFactor);
// "z e " (zoom to extents) and a regeneration of all viewports.
void Drawing_ZoomExtents();
