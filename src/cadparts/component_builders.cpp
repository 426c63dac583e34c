/*
 * Draws component blocks from one table that gives each builder its outline function, its naming
 * form and its comment variant. Component_DrawBuilderBlock derives the block name, the comment and
 * the outline from the builder's row and passes them to Component_DrawOutlineBlock. The public
 * draw functions only pick a row, and the two functions at the end turn a section index into a
 * builder. A new builder needs its row at the position of its id, and usually a draw function as
 * well.
 */
#include "cadparts/component_builders.h"

#include <iterator>

#include "cadparts/cadparts.h"
#include "cadparts/component_outlines.h"

namespace {

// How a builder names its block: M "_" N, with the section prefix, with the side, or
// the crash-rail pad's 脚垫_ N.
enum class NameForm { Plain, Section, RightSide, LeftSide, FootPad };

// One builder's fixed choices; whatever varies from one block to the next comes in through
// ComponentBuildArgs.
struct BuilderRow {
  ComponentBuilderId id;
  ComponentOutline (*outline)(const ComponentDimensions&);  // null: the crash rail
  NameForm name;
  ComponentCommentVariant comment;
};

using V = ComponentCommentVariant;
using B = ComponentBuilderId;
// The row's position is its key, so the rows follow the order of ComponentBuilderId. Several
// builders share Component_BeamOutline and differ only in their name or comment: the sliding door
// adds the parameter list, and the crash-rail pad takes the foot pad's name and record.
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
    {ComponentBuilderId::Rectangle, &Component_BeamOutline, NameForm::Plain, V::Standard},
};

// Checked while compiling, since Row indexes without searching. A row put in the wrong place stops
// the build, and so does a missing last row: its slot would be filled with id 0, which does not
// match its position.
constexpr bool RowsInIdOrder() {
  for (int k = 0; k < kComponentBuilderCount; ++k)
    if (static_cast<int>(kBuilderRows[k].id) != k) return false;
  return true;
}
static_assert(RowsInIdOrder());

// There is no range check, so the id has to be one of the table's enumerators.
const BuilderRow& Row(ComponentBuilderId id) { return kBuilderRows[static_cast<int>(id)]; }

constexpr const char* kRightSide = "右";
constexpr const char* kLeftSide = "左";

}  // namespace

ComponentOutline Component_BuilderOutline(ComponentBuilderId id, const ComponentDimensions& sizes, bool threePosts) {
  const BuilderRow& row = Row(id);
  // The crash rail has no function in the table because its outline also depends on threePosts,
  // which does not fit the common signature; for the other builders that argument has no effect.
  return row.outline ? row.outline(sizes) : Component_CrashRailOutline(sizes, threePosts);
}

std::string Component_BuilderBlockName(ComponentBuilderId id, const ComponentBuildArgs& args) {
  // With number 3 and model name M, the plain form gives "M_3", the section form puts sectionText
  // in front, the right side gives "右M_3", and the foot pad gives "脚垫_3" without using the model
  // name.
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
  // Works on a copy, so the caller's comment stays as it was. Any variant or block name the caller
  // put there is overwritten, while the kind, custom name, parameter list and header are kept.
  ComponentComment comment = args.comment;
  comment.variant = Row(id).comment;
  comment.blockName = Component_BuilderBlockName(id, args);
  // The pad's own records come from the foot template. They have to be in place before composing,
  // because the foot pad header reads its three sizes out of modelRecord.
  if (comment.variant == V::FootPad) {
    comment.modelRecord = args.footTemplate.record;
    comment.costList = args.footTemplate.costs;
    comment.drawingNumber = args.footTemplate.drawingNumber;
  }
  return ComponentComment_Compose(comment);
}

void Component_DrawBuilderBlock(ComponentBuilderId id, const ComponentBuildArgs& args) {
  // The name is worked out here and again inside Component_BuilderComment, by the same function
  // from the same arguments, so the name in the comment matches the name of the block.
  const ComponentBlockTarget target{Component_BuilderBlockName(id, args), args.layerName,
                                    args.colourIndex, Component_BuilderComment(id, args)};
  Component_DrawOutlineBlock(Component_BuilderOutline(id, args.sizes, args.threePosts), target);
}

namespace {
void Draw(ComponentBuilderId id, const ComponentBuildArgs& args) { Component_DrawBuilderBlock(id, args); }
}  // namespace

// Each of these functions ties one public name to one table row. They hold no logic of their own,
// so a change to a component's shape, name or comment belongs in kBuilderRows or in its outline
// function.
void Component_DrawSteelDeckPanelBlock(const ComponentBuildArgs& a) { Draw(B::SteelDeckPanel, a); }
void Component_DrawCDeckPanelBlock(const ComponentBuildArgs& a) { Draw(B::CDeckPanel, a); }
void Component_DrawEdgeDeckPanelBlock(const ComponentBuildArgs& a) { Draw(B::EdgeDeckPanel, a); }
void Component_DrawAngleBlock(const ComponentBuildArgs& a) { Draw(B::Angle, a); }
void Component_DrawSquareUprightBlock(const ComponentBuildArgs& a) { Draw(B::SquareUpright, a); }
void Component_DrawRoundUprightBlock(const ComponentBuildArgs& a) { Draw(B::RoundUpright, a); }
void Component_DrawOmegaUprightBlock(const ComponentBuildArgs& a) { Draw(B::OmegaUpright, a); }
void Component_DrawDoubleOmegaUprightBlock(const ComponentBuildArgs& a) { Draw(B::DoubleOmegaUpright, a); }
void Component_DrawLUprightBlock(const ComponentBuildArgs& a) { Draw(B::LUpright, a); }
void Component_DrawCUprightBlock(const ComponentBuildArgs& a) { Draw(B::CUpright, a); }
void Component_DrawHUprightBlock(const ComponentBuildArgs& a) { Draw(B::HUpright, a); }
void Component_DrawBeamBlock(const ComponentBuildArgs& a) { Draw(B::Beam, a); }
void Component_DrawLBeamBlock(const ComponentBuildArgs& a) { Draw(B::LBeam, a); }
void Component_DrawPBeamBlock(const ComponentBuildArgs& a) { Draw(B::PBeam, a); }
void Component_DrawClosurePanelBlock(const ComponentBuildArgs& a) { Draw(B::ClosurePanel, a); }
// Drawn with the plain beam outline; what sets it apart is the parameter list in its comment.
void Component_DrawSlidingDoorBlock(const ComponentBuildArgs& a) { Draw(B::SlidingDoor, a); }
void Component_DrawShelfBlock(const ComponentBuildArgs& a) { Draw(B::Shelf, a); }
void Component_DrawPadBlock(const ComponentBuildArgs& a) { Draw(B::Pad, a); }
void Component_DrawRightClawBlock(const ComponentBuildArgs& a) { Draw(B::RightClaw, a); }
void Component_DrawLeftClawBlock(const ComponentBuildArgs& a) { Draw(B::LeftClaw, a); }
// The one builder that reads args.footTemplate.
void Component_DrawCrashRailPadBlock(const ComponentBuildArgs& a) { Draw(B::CrashRailPad, a); }
// The one builder for which args.threePosts matters.
void Component_DrawCrashRailBlock(const ComponentBuildArgs& a) { Draw(B::CrashRail, a); }
void Component_DrawCrashFootBlock(const ComponentBuildArgs& a) { Draw(B::CrashFoot, a); }
void Component_DrawRectangleBlock(const ComponentBuildArgs& a) { Draw(B::Rectangle, a); }

namespace {

// Indexed by the section's position in the choice, from 0 for the square upright to 6 for the H
// upright, so reordering these entries changes which upright a given index draws.
constexpr ComponentBuilderId kUprightBuilders[] = {B::SquareUpright, B::RoundUpright, B::OmegaUpright,
                                                   B::DoubleOmegaUpright, B::LUpright, B::CUpright, B::HUpright};
// Indexes 0 to 6 are the plain beam, 7 the L beam and 8 the P beam; a new plain section would have
// to move both constants up by one.
constexpr int kBeamSectionCount = 9;
constexpr int kFirstLBeamSection = 7;  // 矩形, 抱焊, 圆形, 梯形, Ω形, H型 and C型 share the plain beam

}  // namespace

std::optional<ComponentBuilderId> Component_UprightBuilder(int sectionIndex) {
  // The index is tested on both sides before the array is read, so -1 and 7 both give no builder.
  if (sectionIndex < 0 || sectionIndex >= static_cast<int>(std::size(kUprightBuilders))) return std::nullopt;
  return kUprightBuilders[sectionIndex];
}

std::optional<ComponentBuilderId> Component_BeamBuilder(int sectionIndex) {
  // Only the upper end is tested: 9 gives no builder, while a negative index falls under the next
  // test and gives the plain beam, unlike in Component_UprightBuilder.
  if (sectionIndex >= kBeamSectionCount) return std::nullopt;
  if (sectionIndex < kFirstLBeamSection) return B::Beam;
  return sectionIndex == kFirstLBeamSection ? B::LBeam : B::PBeam;
}
