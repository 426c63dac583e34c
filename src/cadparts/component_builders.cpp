#include "cadparts/component_builders.h"

#include "cadparts/cadparts.h"
#include "cadparts/component_outlines.h"

namespace {

// How a builder names its block: M "_" N, with the section prefix, with the side, or
// the crash-rail pad's 脚垫_ N.
enum class NameForm { Plain, Section, RightSide, LeftSide, FootPad };

struct BuilderRow {
  ComponentBuilderId id;
  ComponentOutline (*outline)(const ComponentDimensions&);  // null: the crash rail
  NameForm name;
  ComponentCommentVariant comment;
};

using V = ComponentCommentVariant;
constexpr BuilderRow kBuilderRows[kComponentBuilderCount] = {
    {ComponentBuilderId::SteelDeckPanel, &Component_SteelDeckPanelOutline, NameForm::Plain, V::Standard},
    {ComponentBuilderId::CDeckPanel, &Component_CDeckPanelOutline, NameForm::Plain, V::Standard},
    {ComponentBuilderId::EdgeDeckPanel, &Component_EdgeDeckPanelOutline, NameForm::Plain, V::Standard},
    {ComponentBuilderId::Angle, &Component_AngleOutline, NameForm::Plain, V::Standard},
    {ComponentBuilderId::SquareUpright, &Component_SquareUprightOutline, NameForm::Section, V::Standard},
    {ComponentBuilderId::RoundUpright, &Component_RoundUprightOutline, NameForm::Section, V::Standard},
    {ComponentBuilderId::OmegaUpright, &Component_OmegaUprightOutline, NameForm::Section, V::Standard},
    {ComponentBuilderId::DoubleOmegaUpright, &Component_DoubleOmegaUprightOutline, NameForm::Section, V::Standard},
    {ComponentBuilderId::LUpright, &Component_LUprightOutline, NameForm::Section, V::Standard},
    {ComponentBuilderId::CUpright, &Component_CUprightOutline, NameForm::Section, V::Standard},
    {ComponentBuilderId::HUpright, &Component_HUprightOutline, NameForm::Section, V::Standard},
    {ComponentBuilderId::Beam, &Component_BeamOutline, NameForm::Section, V::Standard},
    {ComponentBuilderId::LBeam, &Component_LBeamOutline, NameForm::Section, V::Standard},
    {ComponentBuilderId::PBeam, &Component_PBeamOutline, NameForm::Section, V::Standard},
    {ComponentBuilderId::ClosurePanel, &Component_ClosurePanelOutline, NameForm::Plain, V::Standard},
    {ComponentBuilderId::SlidingDoor, &Component_BeamOutline, NameForm::Plain, V::WithParamList},
    {ComponentBuilderId::Shelf, &Component_ShelfOutline, NameForm::Plain, V::WithParamList},
    {ComponentBuilderId::Pad, &Component_BeamOutline, NameForm::Plain, V::Standard},
    {ComponentBuilderId::RightClaw, &Component_RightClawOutline, NameForm::RightSide, V::Standard},
    {ComponentBuilderId::LeftClaw, &Component_LeftClawOutline, NameForm::LeftSide, V::Standard},
    {ComponentBuilderId::CrashRailPad, &Component_BeamOutline, NameForm::FootPad, V::FootPad},
    {ComponentBuilderId::CrashRail, nullptr, NameForm::Plain, V::Standard},
    {ComponentBuilderId::CrashFoot, &Component_CrashFootOutline, NameForm::Plain, V::Standard},
};

constexpr bool RowsInIdOrder() {
  for (int k = 0; k < kComponentBuilderCount; ++k)
    if (static_cast<int>(kBuilderRows[k].id) != k) return false;
  return true;
}
static_assert(RowsInIdOrder());

const BuilderRow& Row(ComponentBuilderId id) { return kBuilderRows[static_cast<int>(id)]; }

constexpr const char* kRightSide = "右";
constexpr const char* kLeftSide = "左";

}  // namespace

ComponentOutline Component_BuilderOutline(ComponentBuilderId id, const ComponentDimensions& sizes, bool threePosts) {
  const BuilderRow& row = Row(id);
  return row.outline ? row.outline(sizes) : Component_CrashRailOutline(sizes, threePosts);
}

std::string Component_BuilderBlockName(ComponentBuilderId id, const ComponentBuildArgs& args) {
  const std::string tail = "_" + args.number;
  switch (Row(id).name) {
    case NameForm::Section: return args.sectionText + args.modelName + tail;
    case NameForm::RightSide: return kRightSide + args.modelName + tail;
    case NameForm::LeftSide: return kLeftSide + args.modelName + tail;
    case NameForm::FootPad: return kCommentFootPad + tail;
    case NameForm::Plain: break;
  }
  return args.modelName + tail;
}

std::string Component_BuilderComment(ComponentBuilderId id, const ComponentBuildArgs& args) {
  ComponentComment comment = args.comment;
  comment.variant = Row(id).comment;
  comment.blockName = Component_BuilderBlockName(id, args);
  if (comment.variant == V::FootPad) {
    comment.modelRecord = args.footTemplate.record;
    comment.costList = args.footTemplate.costs;
    comment.drawingNumber = args.footTemplate.drawingNumber;
  }
  return ComponentComment_Compose(comment);
}

void Component_DrawBuilderBlock(ComponentBuilderId id, const ComponentBuildArgs& args) {
  const ComponentBlockTarget target{Component_BuilderBlockName(id, args), args.layerName,
                                    args.colourIndex, Component_BuilderComment(id, args)};
  Component_DrawOutlineBlock(Component_BuilderOutline(id, args.sizes, args.threePosts), target);
}

// clang-format off
void Component_DrawSteelDeckPanelBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::SteelDeckPanel, a); }
void Component_DrawCDeckPanelBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::CDeckPanel, a); }
void Component_DrawEdgeDeckPanelBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::EdgeDeckPanel, a); }
void Component_DrawAngleBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::Angle, a); }
void Component_DrawSquareUprightBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::SquareUpright, a); }
void Component_DrawRoundUprightBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::RoundUpright, a); }
void Component_DrawOmegaUprightBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::OmegaUpright, a); }
void Component_DrawDoubleOmegaUprightBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::DoubleOmegaUpright, a); }
void Component_DrawLUprightBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::LUpright, a); }
void Component_DrawCUprightBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::CUpright, a); }
void Component_DrawHUprightBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::HUpright, a); }
void Component_DrawBeamBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::Beam, a); }
void Component_DrawLBeamBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::LBeam, a); }
void Component_DrawPBeamBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::PBeam, a); }
void Component_DrawClosurePanelBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::ClosurePanel, a); }
void Component_DrawSlidingDoorBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::SlidingDoor, a); }
void Component_DrawShelfBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::Shelf, a); }
void Component_DrawPadBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::Pad, a); }
void Component_DrawRightClawBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::RightClaw, a); }
void Component_DrawLeftClawBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::LeftClaw, a); }
void Component_DrawCrashRailPadBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::CrashRailPad, a); }
void Component_DrawCrashRailBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::CrashRail, a); }
void Component_DrawCrashFootBlock(const ComponentBuildArgs& a) { Component_DrawBuilderBlock(ComponentBuilderId::CrashFoot, a); }
// clang-format on

namespace {

const ComponentBuildFunction kUprightBuilders[] = {
    &Component_DrawSquareUprightBlock, &Component_DrawRoundUprightBlock, &Component_DrawOmegaUprightBlock,
    &Component_DrawDoubleOmegaUprightBlock, &Component_DrawLUprightBlock, &Component_DrawCUprightBlock,
    &Component_DrawHUprightBlock,
};
// Sections 矩形, 抱焊, 圆形, 梯形, Ω形, H型 and C型 share the plain beam.
const ComponentBuildFunction kBeamBuilders[] = {
    &Component_DrawBeamBlock, &Component_DrawBeamBlock, &Component_DrawBeamBlock, &Component_DrawBeamBlock,
    &Component_DrawBeamBlock, &Component_DrawBeamBlock, &Component_DrawBeamBlock, &Component_DrawLBeamBlock,
    &Component_DrawPBeamBlock,
};

template <std::size_t N>
ComponentBuildFunction Pick(const ComponentBuildFunction (&table)[N], int index) {
  return index >= 0 && index < static_cast<int>(N) ? table[index] : nullptr;
}

}  // namespace

ComponentBuildFunction Component_UprightBuilder(int sectionIndex) { return Pick(kUprightBuilders, sectionIndex); }
ComponentBuildFunction Component_BeamBuilder(int sectionIndex) { return Pick(kBeamBuilders, sectionIndex); }
