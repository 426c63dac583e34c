/*
 * Reads a part from its page, checks it and draws it as a commented rectangle block, with one
 * table row per family in place of three copies of the code. Part_Write picks the row through
 * withFamily; writeFamily then checks the boxes, replaces the family's global list, starts a new
 * drawing and calls Part_DrawBlocks. That last step works from the list alone, so it can also be
 * called by itself to draw what the list holds. Checking has to come before reading, because
 * readRecord refuses nothing.
 */
#include "cadparts/part_drawings.h"

#include "cad/cad.h"
#include "cadparts/cadparts.h"
#include "cadparts/drawing_steps.h"
#include "common/text.h"
#include "panel/hardware_page.h"
#include "panel/panel_controls.h"
#include "port/ui/ui.h"

std::vector<SinglePartRecord> PartSingleRecords;
std::vector<CombinedPartRecord> PartCombinedRecords;
std::vector<OutsourcedPartRecord> PartOutsourcedRecords;

namespace {

// A number of the record and the box it comes from (the page's prefix and the field):
// a single-precision size, or a double where the record keeps one.
template <class R>
struct NumberField {
  const char* field;
  double R::*member;
  bool single = true;
};
template <class R>
struct TextField {
  const char* field;
  std::string R::*member;
};

// One family: its page, list, boxes and comment.
template <class R>
struct PartFamilyRow {
  // The page selects the box prefix in kAuxBoxPrefixes. The list is a pointer to the family's
  // global vector, so a const row still allows the list to be replaced.
  AuxPage page;
  std::vector<R>* list;
  std::vector<NumberField<R>> numbers;
  std::vector<TextField<R>> texts;
  std::string (*compose)(const R&);
};

using S = SinglePartRecord;
using C = CombinedPartRecord;
using O = OutsourcedPartRecord;
// Each text is both the end of a box name and the label of its member, so it must match the page's
// control exactly. The false after 角度 and 受粉面 has them read as doubles, without the
// single-precision step.
const PartFamilyRow<S> kSingleFamily{
    AuxPageSinglePart,
    &PartSingleRecords,
    {{"成形长", &S::成形长}, {"成形宽", &S::成形宽}, {"成形高", &S::成形高}, {"展开长", &S::展开长},
     {"展开宽", &S::展开宽}, {"料厚", &S::料厚}, {"角度", &S::角度, false}, {"受粉面", &S::受粉面, false}},
    {{"名称", &S::name}, {"颜色", &S::颜色}, {"图纸", &S::图纸}},
    SinglePartComment_Compose};
const PartFamilyRow<C> kCombinedFamily{
    AuxPageCombinedPart,
    &PartCombinedRecords,
    {{"重量", &C::重量}, {"面积", &C::面积}, {"成形长", &C::成形长}, {"成形宽", &C::成形宽}, {"成形高", &C::成形高},
     {"角度", &C::角度, false}},
    {{"名称", &C::name}, {"图纸", &C::图纸}, {"备注", &C::备注}},
    CombinedPartComment_Compose};
const PartFamilyRow<O> kOutsourcedFamily{
    AuxPageOutsourcedPart,
    &PartOutsourcedRecords,
    {{"成形长", &O::成形长}, {"成形宽", &O::成形宽}, {"成形高", &O::成形高}},
    {{"名称", &O::name}, {"材质", &O::材质}, {"颜色", &O::颜色}, {"图纸", &O::图纸}, {"备注", &O::备注}},
    OutsourcedPartComment_Compose};

// The rows have different types, so run must be a generic callable that compiles for all three. A
// value outside the enum runs nothing.
template <class Run>
void withFamily(PartFamily family, Run&& run) {
  switch (family) {
    case PartFamily::Single: return run(kSingleFamily);
    case PartFamily::Combined: return run(kCombinedFamily);
    case PartFamily::Outsourced: return run(kOutsourcedFamily);
  }
}

template <class R>
std::string boxOf(const PartFamilyRow<R>& family, const char* field) {
  return std::string(kAuxBoxPrefixes[family.page]) + field;
}

// An empty name would be no block name the CAD takes, nor one holding a character it
// refuses; every text goes into the comment joined by ",".
template <class R>
bool checkPage(const PartFamilyRow<R>& family) {
  // The checks go from name to numbers to texts and stop at the first refusal, so the user sees
  // one message at a time.
  if (Panel_ControlText(boxOf(family, "名称")).empty()) {
    Ui_MessageBox(kPartNameMissing);
    return false;
  }
  std::vector<std::string> boxes;
  for (const NumberField<R>& n : family.numbers) boxes.push_back(boxOf(family, n.field));
  if (!Drawing_CheckNumberBoxes(boxes)) return false;
  // Static because the bound texts keep a pointer to it. The name is checked against the block
  // name characters instead, as it also becomes the block's name.
  static const std::vector<std::string_view> kField = {kCommentFieldSeparator};
  std::vector<DrawingBoundText> texts;
  for (const TextField<R>& t : family.texts)
    texts.push_back({boxOf(family, t.field), t.field,
                     t.member == &R::name ? &Drawing_BlockNameCharacters() : &kField});
  if (const std::string refusal = Drawing_CheckBoundTexts(texts); !refusal.empty()) {
    Ui_MessageBox(refusal);
    return false;
  }
  return true;
}

// Call only after checkPage has passed. Members that the row does not list keep the record's
// defaults.
template <class R>
R readRecord(const PartFamilyRow<R>& family) {
  R record;
  for (const NumberField<R>& n : family.numbers) {
    const std::string box = boxOf(family, n.field);
    record.*n.member = n.single ? Drawing_SingleValue(box) : Text_ToDouble(Panel_ControlText(box));
  }
  for (const TextField<R>& t : family.texts) record.*t.member = Panel_ControlText(boxOf(family, t.field));
  return record;
}

template <class R>
void writeFamily(const PartFamilyRow<R>& family, PartFamily which) {
  if (!checkPage(family)) return;
  // Nothing is cleared until the page has passed, which keeps the former list on a refusal. If the
  // new drawing cannot be started, the list already holds the new part although nothing is drawn.
  family.list->clear();
  family.list->push_back(readRecord(family));
  if (!Drawing_StartNewDrawing()) return;
  Part_DrawBlocks(which);
}

template <class R>
void drawFamily(const PartFamilyRow<R>& family) {
  Cad_Connect();
  // Without an active document there is nothing to draw into; the list stays as it is.
  if (CadActiveDocument.empty()) return;
  cadapp::Blocks blocks = CadActiveDocument.Blocks();
  // All blocks are defined before the first insertion, because a reference finds its block by
  // name.
  for (const R& record : *family.list) {
    cadapp::Block block = blocks.add(Cad_PointArray({0, 0, 0}), record.name);
    const double l = record.成形长, w = record.成形宽;
    Cad_FillVertexArray({{0, 0, 0}, {l, 0, 0}, {l, w, 0}, {0, w, 0}});
    block.AddPolyline(CadVertexArray).Closed(true);
    block.Comments(family.compose(record));
  }
  CadPoint3 at{0, 0, 0};
  for (const R& record : *family.list) {
    Cad_InsertBlock({at.x, at.y, at.z, record.name.c_str(), 1, 1, 1, 0, CadShortInsertPassword.c_str()});
    // The step uses the width of the part just inserted: widths 400 and 600 put the first at y =
    // 0, the second at 0.5 x 400 + 300 = 500, and a third would start at 500 + 600 = 1100.
    at.y += 0.5 * record.成形宽 + kPartInsertStep;
  }
}

}  // namespace

void Part_OnWriteSingle() { Part_WriteSingle(); }
void Part_OnWriteCombined() { Part_WriteCombined(); }
void Part_OnWriteOutsourced() { Part_WriteOutsourced(); }

void Part_Write(PartFamily family) {
  // The enum travels along with the row because writeFamily needs it to call Part_DrawBlocks.
  withFamily(family, [family](const auto& row) { writeFamily(row, family); });
}
void Part_WriteSingle() { Part_Write(PartFamily::Single); }
void Part_WriteCombined() { Part_Write(PartFamily::Combined); }
void Part_WriteOutsourced() { Part_Write(PartFamily::Outsourced); }

void Part_DrawBlocks(PartFamily family) {
  withFamily(family, [](const auto& row) { drawFamily(row); });
}
void Part_DrawSingleBlocks() { Part_DrawBlocks(PartFamily::Single); }
void Part_DrawCombinedBlocks() { Part_DrawBlocks(PartFamily::Combined); }
void Part_DrawOutsourcedBlocks() { Part_DrawBlocks(PartFamily::Outsourced); }
