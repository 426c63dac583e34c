// The shop drawing of a pair of sliding-door leaves (button 按钮_画移门 of the
// accessory page 移门): each leaf a welded tube frame of mitred rails and stiles,
// middle rails, short posts between the rails and two wheels, one block per kind of
// part; the drawing frame, a size note, a cut list and three dimensions. The inputs
// are the page's boxes and the component page's section boxes.
#pragma once
#include <string>
#include <vector>

// ---- Inputs -------------------------------------------------------------------------------------
struct SlidingDoorInputs {
  // The boxes' texts as typed, for the notes.
  std::string widthText, heightText, sectionWidthText, sectionDepthText;
  double W = 0, H = 0, s = 0;  // leaf width and height, tube width (single values, mm)
  long long Nh = 0, Nv = 0;    // horizontal and vertical members per leaf
  bool roundTube = false;      // 单选框_移门圆管
};
SlidingDoorInputs SlidingDoor_ReadInputs();
// The message that refuses the inputs, or the empty text: fewer than two members
// either way (no pitch), or more than kSlidingDoorMemberLimit members of a kind per leaf.
inline constexpr long long kSlidingDoorMemberLimit = 10000;
std::string SlidingDoor_CheckInputs(const SlidingDoorInputs& in);

// ---- Geometry (mm; leaf 1 centred on x = 0, leaf 2 on x = W + 50) ------------------------------------
inline constexpr double kSlidingDoorPi = 3.1415926535;
inline constexpr double kSlidingDoorHalfPi = 1.57079632675;
inline constexpr int kSlidingDoorColour = 1;
inline constexpr double kSlidingDoorScaleOffset = 400;  // CadScaleSettings.offsetFactor
double SlidingDoor_PitchY(const SlidingDoorInputs& in);  // trunc((H - 100 - s) / (Nh - 1))
double SlidingDoor_PitchX(const SlidingDoorInputs& in);  // trunc((W - s) / (Nv - 1))

enum class SlidingDoorShape { MitredBar, Bar, Wheel };
struct SlidingDoorBlock {
  const char* name;
  SlidingDoorShape shape;
  double a, b;  // length and width, or the two wheel diameters
};
// 上下梁, 左右柱, 中横梁, 中短柱, 脚轮, in the order they are defined.
std::vector<SlidingDoorBlock> SlidingDoor_Blocks(const SlidingDoorInputs& in);
struct SlidingDoorInsert {
  const char* block;
  double x, y, rotation;  // rotation in radians
};
// Every reference of both leaves, in the order they are inserted.
std::vector<SlidingDoorInsert> SlidingDoor_Inserts(const SlidingDoorInputs& in);
std::string SlidingDoor_SizeNote(const SlidingDoorInputs& in);
std::string SlidingDoor_CutList(const SlidingDoorInputs& in);

// ---- Blocks -------------------------------------------------------------------------------------------
// Each defines the block at the origin of the active drawing in the colour, commented
// name "/" a "/" b "/".
void SlidingDoor_AddMitredBarBlock(double a, double b, const std::string& name, int colour);
void SlidingDoor_AddBarBlock(double a, double b, const std::string& name, int colour);
void SlidingDoor_AddWheelBlock(double a, double b, const std::string& name, int colour);

// ---- Command ----------------------------------------------------------------------------------------
void SlidingDoor_OnDraw();
