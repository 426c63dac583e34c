#include "cadparts/component_insertion.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "cad/dimensions.h"
#include "cad/layers_styles.h"
#include "cad/session.h"
#include "cadparts/cadparts.h"
#include "cadparts/drawing_steps.h"
#include "common/work_limits.h"
#include "common/text.h"
#include "document/settings_table.h"
#include "panel/component_model.h"
#include "panel/component_page.h"
#include "panel/panel_controls.h"
#include "port/ui/ui.h"
#include "shell/balloon.h"

const ComponentInsertTexts kComponentInsertTexts;

std::string Component_BlockExistsMessage(const std::string& blockName) {
  return "CAD图纸中已有图块“" + blockName + "”，请更改编号或勾选“新建文档”。";
}

namespace {

constexpr const char* kKindList = "列表框_模型";
constexpr const char* kKindCombo = "组合框_模型";
constexpr const char* kNumberBox = "编辑框_编号";
constexpr const char* kCustomNameBox = "编辑框_自定名称";
constexpr const char* kLengthBox = "编辑框_组件长";
constexpr const char* kElevationBox = "编辑框_组件标高";
constexpr const char* kRailLayersBox = "编辑框_护栏层数";
constexpr const char* kColourPicker = "颜色选择器_附件";
constexpr const char* kNewDrawingBox = "选择框_新建";
constexpr const char* kUprightCombo = "组合框_立柱截面";
constexpr const char* kBeamCombo = "组合框_横梁截面";
constexpr const char* kThreePostsBox = "选择框_三柱";
constexpr int kGuardrailKind = 0;
constexpr int kCadLayerLineweight = 1;

std::string text(const char* control) { return Panel_ControlText(control); }
float number(const char* control) { return Text_ToFloat(Panel_ControlText(control)); }

// ---- Texts bound for the block name, its layer and its comment -------------------------

const std::vector<std::string_view> kAllSeparators = {kCommentRecordSeparator, kCommentFieldSeparator,
                                                      kCommentSizeSeparator};
// The free texts of the model record: there only "#" would cut the comment ("/" is
// refused by the page's own check).
const std::vector<std::string_view> kRecordSeparator = {kCommentRecordSeparator};

// The number goes into the block and layer names and the comment, the custom name
// into the comment and, for a kind named after it, into the block name.
std::vector<DrawingBoundText> boundTexts(const ComponentKindRow& row) {
  const std::vector<std::string_view>* names = &Drawing_ComponentNameCharacters();
  return {
      {kNumberBox, "编号", names},
      {kCustomNameBox, "自定名称", row.customModelName ? names : &kAllSeparators},
      {"编辑框_客户名称", "客户名称", &kAllSeparators},
      {"编辑框_方案业务", "方案业务", &kAllSeparators},
      {"编辑框_方案设计", "方案设计", &kAllSeparators},
      {"编辑框_合同编号", "合同编号", &kAllSeparators},
      {"编辑框_交货日期", "交货日期", &kAllSeparators},
      {"编辑框_截面宽", "截面宽", &kAllSeparators},
      {"编辑框_截面高", "截面高", &kAllSeparators},
      {kLengthBox, "组件长", &kAllSeparators},
      {"编辑框_组件展开长", "组件展开长", &kAllSeparators},
      {"编辑框_组件展开", "组件展开", &kAllSeparators},
      {"编辑框_组件料厚", "组件料厚", &kAllSeparators},
      {kElevationBox, "组件标高", &kAllSeparators},
      {"编辑框_税率", "工艺", &kRecordSeparator},
      {"编辑框_利率", "说明", &kRecordSeparator},
      {"编辑框_模型图号", "图纸", &kRecordSeparator},
  };
}

// The boxes a kind's builder reads beside the page's own number boxes.
std::vector<const char*> builderBoxes(int kind) {
  const ComponentKindRow& row = kComponentKindRows[kind];
  std::vector<const char*> boxes{row.lengthBox, row.widthBox};
  for (const char* box : {row.extraBox, row.flangeBox})
    if (box) boxes.push_back(box);
  if (kind == kComponentUprightKind) boxes.push_back(kComponentUprightLipBox);
  if (kind == kComponentBeamKind) boxes.push_back(kComponentPBeamLipBox);
  return boxes;
}

// The number boxes of the page and of the builder and, for the guardrail, the count
// of its rail layers.
std::string checkNumbers(int kind, const ComponentPage& page) {
  if (std::string message = Component_CheckPage(page); !message.empty()) return message;
  double value = 0;
  for (const char* box : builderBoxes(kind))
    if (const std::string typed = text(box); !typed.empty() && !Text_ParseNumber(typed, value))
      return kTextBadNumberMessage;
  if (kind == kGuardrailKind && !Text_ParseNumber(page.护栏层数, value)) return kTextBadNumberMessage;
  return "";
}

// The guardrail's rail layers as typed (checked by checkNumbers), one for the other
// kinds: every layer repeats the whole pattern.
double patternRepeats(int kind) {
  double layers = 1;
  if (kind == kGuardrailKind) Text_ParseNumber(text(kRailLayersBox), layers);
  return layers;
}

// A rail layer count is a whole number from 1 on: no layer would draw no reference.
std::string checkRepeats(double repeats) {
  return repeats >= 1 && repeats == std::trunc(repeats) ? "" : kComponentInsertTexts.badRailLayers;
}

bool refuse(const std::string& message) {
  if (message.empty()) return false;
  Ui_MessageBox(message);
  return true;
}

// ---- Steps of the run ---------------------------------------------------------------------

// Attaches (into a new drawing when 新建文档 is ticked); false when there is no
// drawing to draw into, after the attach tip or the message that says so.
bool connectDrawing() {
  Cad_Connect();
  if (Panel_ControlValue(kNewDrawingBox) != 0) {
    if (!CadApplication.empty()) Cad_NewDrawing();
    Cad_Connect();
  }
  // No application answered: Cad_Connect has shown its tip.
  if (CadApplication.empty() || CadApplication.handle.empty()) return false;
  if (!CadActiveDocument.empty()) return true;
  Ui_MessageBox(kComponentInsertTexts.noDrawing);
  return false;
}

void prepareDrawing() {
  CompCadScaleCounter += 100;
  CadScaleSettings.scale = CompCadScaleCounter / 100.0;
  Cad_AddWriterDimensionStyle();
  const ComponentInsertTexts& t = kComponentInsertTexts;
  Cad_AddTextStyle(t.textStyle, t.textFont, t.textBigFont, 0, 0.7, 0);
  Cad_SetActiveTextStyle(t.activeTextStyle);
}

// The picker's colour index; a colour of no row turns the picker white.
int colourIndex() {
  const ComponentColour colour = Component_ColourIndex(static_cast<unsigned>(Panel_ControlValue(kColourPicker)));
  if (colour.resetPicker) Panel_SetControlValue(kColourPicker, static_cast<int>(kComponentPickerWhite));
  return colour.index;
}

// The references of a piece's pattern, repeated (the guardrail's once per rail layer).
void insertReferences(ComponentPattern pattern, const std::string& blockName, double length, double repeats) {
  for (double n = 0; n < repeats; ++n) Component_InsertPattern(pattern, blockName, length, number(kElevationBox));
}

// ---- The pieces of a kind ----------------------------------------------------------------------

struct Piece {
  ComponentBuilderId builder;
  ComponentPattern pattern;
};

// The blocks a kind defines, in the order drawn: the column claw's right and left
// piece, the crash rail's pad and rail, else one block, for 立柱 and 横梁 by the
// index of their section combo.
std::vector<Piece> kindPieces(int kind) {
  using B = ComponentBuilderId;
  const ComponentKindRow& row = kComponentKindRows[kind];
  if (kind == kComponentClawKind)
    return {{B::RightClaw, ComponentPattern::ClawRight}, {B::LeftClaw, ComponentPattern::ClawLeft}};
  if (kind == kComponentCrashRailKind) return {{B::CrashRailPad, row.pattern}, {B::CrashRail, row.pattern}};
  std::optional<ComponentBuilderId> builder = row.builder;
  if (row.section == ComponentSection::Upright) builder = Component_UprightBuilder(Panel_ControlValue(kUprightCombo));
  if (row.section == ComponentSection::Beam) builder = Component_BeamBuilder(Panel_ControlValue(kBeamCombo));
  return {{builder.value_or(row.builder), row.pattern}};
}

// The references the pieces will insert, by the formulas of the insertions.
double referenceCount(const std::vector<Piece>& pieces, double repeats, const std::optional<CrashRailFoot>& foot) {
  if (foot)
    return static_cast<double>(
        Component_CrashRailReferences("", "", 0, *foot, Panel_ControlValue(kThreePostsBox) != 0, 0).size());
  double count = 0;
  for (const Piece& piece : pieces)
    count += repeats * static_cast<double>(Component_Placements(piece.pattern, 0).size());
  return count;
}

bool definesAnyOf(const std::vector<Piece>& pieces, const ComponentBuildArgs& args) {
  for (const Piece& piece : pieces) {
    const std::string name = Component_BuilderBlockName(piece.builder, args);
    if (!CadActiveDocument.Blocks().Item(name).empty()) {
      Ui_MessageBox(Component_BlockExistsMessage(name));
      return true;
    }
  }
  return false;
}

// The pad block from the saved pad's sizes, the rail, then the pads' references and
// the rail's.
void drawCrashRail(const ComponentBuildArgs& rail, const CrashRailFoot& foot) {
  ComponentBuildArgs pad = rail;
  pad.sizes = Component_CrashRailPadDimensions(foot);
  Component_DrawCrashRailPadBlock(pad);
  Component_DrawCrashRailBlock(rail);
  Component_InsertReferences(Component_CrashRailReferences(
      Component_BuilderBlockName(ComponentBuilderId::CrashRailPad, pad),
      Component_BuilderBlockName(ComponentBuilderId::CrashRail, rail), number(kLengthBox), foot, rail.threePosts,
      number(kElevationBox)));
}

// Each piece's block, followed by its references.
void drawPieces(const std::vector<Piece>& pieces, const ComponentBuildArgs& args, double length, double repeats) {
  for (const Piece& piece : pieces) {
    Component_DrawBuilderBlock(piece.builder, args);
    insertReferences(piece.pattern, Component_BuilderBlockName(piece.builder, args), length, repeats);
  }
}

// The first block of the pieces that the drawing does not define, "" when all are.
std::string missingBlock(const std::vector<Piece>& pieces, const ComponentBuildArgs& args) {
  for (const Piece& piece : pieces) {
    const std::string name = Component_BuilderBlockName(piece.builder, args);
    if (CadActiveDocument.Blocks().Item(name).empty()) return name;
  }
  return "";
}

// The tip 插入完毕 when every block is defined and every reference was made; else
// the message that says the drawing is not complete.
void finish(const std::vector<Piece>& pieces, const ComponentBuildArgs& args, int referencesMade, double expected) {
  Cad_SendCommand(kComponentInsertTexts.zoomExtents);
  CadActiveDocument.Regen(1);
  const std::string missing = missingBlock(pieces, args);
  if (!missing.empty()) {
    Ui_MessageBox(Drawing_BlockNotMadeMessage(missing));
    return;
  }
  if (referencesMade != expected) {
    Ui_MessageBox(kComponentInsertTexts.referencesNotMade);
    return;
  }
  Balloon_Show(kComponentInsertTexts.finished);
}

}  // namespace

// ---- Builder inputs and comment ---------------------------------------------------------------

ComponentComment Component_ReadComment(int k) {
  ComponentComment c;
  c.kind = text("组合框_组件类型");
  c.modelRecord = Settings_Read(k + 1, 52);
  c.costList = Settings_Read(k + 1, 53);
  c.drawingNumber = Settings_Read(k + 14, 60);
  c.customName = text(kCustomNameBox);
  c.paramList = Settings_Read(k + 1, 54);
  c.header.project = {text("编辑框_客户名称"), text("编辑框_方案业务"), text("编辑框_方案设计"),
                      text("编辑框_合同编号"), text("编辑框_交货日期")};
  c.header.modelName = text(kKindList);
  c.header.sizes = {text("编辑框_截面宽"),     text("编辑框_截面高"),  text(kLengthBox),
                    text("编辑框_组件展开长"), text("编辑框_组件展开"), text("编辑框_组件料厚"),
                    text(kElevationBox)};
  return c;
}

ComponentBuildArgs Component_ReadBuilderInputs(int kind, const ComponentNames& names) {
  const ComponentKindRow& row = kComponentKindRows[kind];
  auto box = [](const char* control) { return control ? number(control) : 0.0f; };
  ComponentBuildArgs args;
  args.sizes = {number(row.lengthBox), number(row.widthBox), box(row.extraBox), box(row.flangeBox), 0};
  if (row.section == ComponentSection::Upright) {
    args.sectionText = text(kUprightCombo);
    args.sizes.lip = number(kComponentUprightLipBox);
  }
  if (row.section == ComponentSection::Beam) {
    args.sectionText = text(kBeamCombo);
    if (Panel_ControlValue(kBeamCombo) == kComponentPBeamSection) args.sizes.extra = number(kComponentPBeamLipBox);
  }
  args.number = text(kNumberBox);
  args.modelName = names.modelName;
  args.layerName = names.layerName;
  args.threePosts = Panel_ControlValue(kThreePostsBox) != 0;
  args.comment = Component_ReadComment(Panel_ControlValue(kKindCombo));
  args.footTemplate = {Settings_Read(20, 37), Settings_Read(21, 37), Settings_Read(22, 37)};
  return args;
}

// ---- The command ---------------------------------------------------------------------------------

void Component_InsertModelBlocks() {
  // The dispatch goes by the list, the saved model by the combo: they must agree.
  const int kind = Panel_ControlValue(kKindList);
  if (kind < 0 || kind >= kComponentInsertKindCount || Panel_ControlValue(kKindCombo) != kind) {
    Ui_MessageBox(kComponentInsertTexts.noSelection, "", UiIcon::Warning, UiButtons::Ok);
    return;
  }
  const ComponentKindRow& row = kComponentKindRows[kind];
  // A crash rail stands on the foot pad saved with 置为防撞护栏底脚: without one its
  // pads would have no size.
  std::optional<CrashRailFoot> foot;
  if (kind == kComponentCrashRailKind) {
    foot = Component_ReadCrashRailFoot(Settings_Read(20, 37));
    if (!foot) {
      Ui_MessageBox(kCrashRailFootMissing);
      return;
    }
  }
  ComponentPage page = Component_ReadPageControls();
  if (refuse(checkNumbers(kind, page))) return;
  const double repeats = patternRepeats(kind);
  if (refuse(checkRepeats(repeats)) || refuse(Drawing_CheckBoundTexts(boundTexts(row)))) return;
  const std::vector<Piece> pieces = kindPieces(kind);
  const double references = referenceCount(pieces, repeats, foot);
  if (!Work_WithinLimit(references, Work_Limits.componentReferences)) {
    Ui_MessageBox(Work_TooMuchMessage(kComponentInsertTexts.railLayersCaption));
    return;
  }

  Component_ComposeKindParams(page);
  Component_SaveModelRecord(page);
  Component_ShowPageValues(page);

  if (!connectDrawing()) return;
  const ComponentNames names = Component_BlockNames(row, text(kKindList), text(kNumberBox), text(kCustomNameBox));
  ComponentBuildArgs args = Component_ReadBuilderInputs(kind, names);
  if (definesAnyOf(pieces, args)) return;
  prepareDrawing();
  args.colourIndex = colourIndex();
  Cad_AddLayer(names.layerName, args.colourIndex, "", kCadLayerLineweight, true);
  const double length = std::trunc(number(kLengthBox));

  const int before = CadActiveDocument.ModelSpace().Count();
  if (foot) drawCrashRail(args, *foot);
  else drawPieces(pieces, args, length, repeats);
  finish(pieces, args, CadActiveDocument.ModelSpace().Count() - before, references);
}
