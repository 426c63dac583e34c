// The block builders of the component kinds: each one an outline drawn through the one
// routine of outline_block.h, a block name and a comment variant. The sizes arrive as
// the insertion command converted them from the panel's edit boxes (32-bit floats,
// the first two widened to double); no builder checks or rounds them.
#pragma once
#include <optional>
#include <string>

#include "cadparts/block_comment.h"
#include "cadparts/outline_block.h"

// ---- Inputs --------------------------------------------------------------------------------
// The size arguments, in the order of the call. Each builder names them as its
// drawing does: L and W (length, width) for panels, beams, doors, shelves and pads;
// B and H (section width, height) for uprights, claws, closure panels and the foot
// guard; the extra value is the thickness T, the small edge E, the P-beam's lip or
// the crash rail's post diameter D.
struct ComponentDimensions {
  double length = 0;  // mm, argument 1: L or B
  double width = 0;   // mm, argument 2: W or H
  float extra = 0;    // mm, argument 3: T, E or D
  float flange = 0;   // mm, argument 4 when a float (the steel deck's F), or the foot guard's F
  float lip = 0;      // mm, the C upright's lip width C
};

// The crash-rail foot pad saved with 按钮10: settings cells (20, 37) to (22, 37).
struct CrashRailFootTemplate {
  std::string record;         // its ComponentModelRecord, fields joined by "/"
  std::string costs;          // weight "v" area "v"
  std::string drawingNumber;  // its 编辑框_模型图号
};

// Everything a builder reads besides the sizes.
struct ComponentBuildArgs {
  ComponentDimensions sizes;
  int colourIndex = 7;      // 1 to 7
  std::string number;       // N, 编辑框_编号 as typed
  std::string modelName;    // M, the selected list item
  std::string layerName;    // M + N, for both pieces of a pair
  std::string sectionText;  // the upright's or beam's section prefix, blanks kept
  bool threePosts = false;  // 选择框_三柱: the crash rail's middle post
  // The model's cells, custom name, ParamList and header as the command read them;
  // the builder sets the block name and its own variant.
  ComponentComment comment;
  CrashRailFootTemplate footTemplate;  // the crash-rail pad's comment cells
};

// ---- Builders ------------------------------------------------------------------------------
enum class ComponentBuilderId {
  SteelDeckPanel, CDeckPanel, EdgeDeckPanel, Angle,
  SquareUpright, RoundUpright, OmegaUpright, DoubleOmegaUpright, LUpright, CUpright, HUpright,
  Beam, LBeam, PBeam, ClosurePanel, SlidingDoor, Shelf, Pad, RightClaw, LeftClaw,
  CrashRailPad, CrashRail, CrashFoot, Rectangle,
};
inline constexpr int kComponentBuilderCount = 24;

// The outline of a builder from its sizes (and the crash rail's middle post).
ComponentOutline Component_BuilderOutline(ComponentBuilderId id, const ComponentDimensions& sizes,
                                          bool threePosts = false);
// Block name: section prefix (uprights, beams), side (右, 左) and M, "_", N; the
// crash-rail pad 脚垫_ N.
std::string Component_BuilderBlockName(ComponentBuilderId id, const ComponentBuildArgs& args);
// The ComponentComment the builder stores: the standard record, the ParamList variant
// of 移门 and 层板, or the crash-rail pad's own record.
std::string Component_BuilderComment(ComponentBuilderId id, const ComponentBuildArgs& args);
// Defines the block of the builder on its layer and leaves that layer active.
void Component_DrawBuilderBlock(ComponentBuilderId id, const ComponentBuildArgs& args);

void Component_DrawSteelDeckPanelBlock(const ComponentBuildArgs& args);     // 钢扣板
void Component_DrawCDeckPanelBlock(const ComponentBuildArgs& args);         // C扣板
void Component_DrawEdgeDeckPanelBlock(const ComponentBuildArgs& args);      // 边扣板
void Component_DrawAngleBlock(const ComponentBuildArgs& args);              // 扣板角钢, 封口角钢, 踢脚板
void Component_DrawSquareUprightBlock(const ComponentBuildArgs& args);      // 立柱 方  形
void Component_DrawRoundUprightBlock(const ComponentBuildArgs& args);       // 立柱 圆  形, 圆柱体
void Component_DrawOmegaUprightBlock(const ComponentBuildArgs& args);       // 立柱 Ω  形
void Component_DrawDoubleOmegaUprightBlock(const ComponentBuildArgs& args); // 立柱 双Ω形
void Component_DrawLUprightBlock(const ComponentBuildArgs& args);           // 立柱 L   形
void Component_DrawCUprightBlock(const ComponentBuildArgs& args);           // 立柱 C   形
void Component_DrawHUprightBlock(const ComponentBuildArgs& args);           // 立柱 H   形
void Component_DrawBeamBlock(const ComponentBuildArgs& args);               // 横梁 矩形 to C型
void Component_DrawLBeamBlock(const ComponentBuildArgs& args);              // 横梁 L型
void Component_DrawPBeamBlock(const ComponentBuildArgs& args);              // 横梁 P型
void Component_DrawClosurePanelBlock(const ComponentBuildArgs& args);       // 封板, 封网
void Component_DrawSlidingDoorBlock(const ComponentBuildArgs& args);        // 移门
void Component_DrawShelfBlock(const ComponentBuildArgs& args);              // 层板
void Component_DrawPadBlock(const ComponentBuildArgs& args);                // 脚垫
void Component_DrawRightClawBlock(const ComponentBuildArgs& args);          // 柱抓, first
void Component_DrawLeftClawBlock(const ComponentBuildArgs& args);           // 柱抓, second
void Component_DrawCrashRailPadBlock(const ComponentBuildArgs& args);       // 防撞护栏, first
void Component_DrawCrashRailBlock(const ComponentBuildArgs& args);          // 防撞护栏, second
void Component_DrawCrashFootBlock(const ComponentBuildArgs& args);          // 防撞护脚
void Component_DrawRectangleBlock(const ComponentBuildArgs& args);          // 护栏, 长方体, 地板, 墙体, 柱子, 非标组件

// The upright's builder by the index of 组合框_立柱截面 (0 to 6), the beam's by the
// index of 组合框_横梁截面 (up to 6 the plain beam, 7 L型, 8 P型); nothing past the items.
std::optional<ComponentBuilderId> Component_UprightBuilder(int sectionIndex);
std::optional<ComponentBuilderId> Component_BeamBuilder(int sectionIndex);
