// The writers that take their sizes and prices from the tool panel's records in the
// settings table: the decking from the floor-plate template, the guardrail, the closing
// angles, the sliding door and the shelf panel from their component models. Each
// checks its record before it writes.
#include <string>
#include <vector>

#include "common/text.h"
#include "document/main_window.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/row_internal.h"
#include "platform/row_writers.h"
#include "port/ui/ui.h"

namespace {

// A component model of the tool panel: its kind index k (record (k + 1, 52), ParamList
// (k + 1, 54), drawing number (k + 14, 60)), its name and the fields its writer reads.
struct ModelKind {
  int k;
  const char* name;
  std::size_t fieldsRead;
};
constexpr ModelKind kGuardrailModel{0, "护栏", 25};       // the rail count, field 24
constexpr ModelKind kClosingAngleModel{2, "封口角钢", 23};  // the tax mode, field 22
constexpr ModelKind kDoorModel{10, "移门", 24};           // field 22 and the coated faces after it
constexpr ModelKind kShelfModel{11, "层板", 24};
constexpr std::size_t kFloorPlateFields = 22;
constexpr const char* kFloorPlateName = "扣板";

struct Model {
  std::vector<std::string> fields;
  float number(std::size_t i) const { return Text_ToFloat(Text_Field(fields, i)); }
};

Model readModel(const ModelKind& kind) { return {Text_Split(PlatformSettings_Cell(kind.k + 1, 52), "/")}; }

std::string checkModel(const ModelKind& kind) {
  const Model model = readModel(kind);
  if (model.fields.size() < kind.fieldsRead) return std::string(kind.name) + kPlatformNoDataMessage;
  return PlatformRow_CheckMargin(model.number(21), kind.name);
}

std::vector<std::string> floorPlate() { return Text_Split(PlatformSettings_Cell(7, 51), "/"); }

std::string checkDecking() {
  const std::vector<std::string> fields = floorPlate();
  if (fields.size() < kFloorPlateFields) return std::string(kFloorPlateName) + kPlatformNoDataMessage;
  return PlatformRow_CheckMargin(Text_ToFloat(Text_Field(fields, 17)), kFloorPlateName);
}

// The record form of the cost routine: unfolded width F4, thickness F5, the connecting
// piece F11, F12 and the prices F13 to F22.
CostList modelCost(const Model& model, float length, double coatedFaces) {
  PlatformCostInputs in;
  in.form = PlatformCostForm::ModelRecord;
  in.length = length;
  in.width = model.number(4);
  in.thickness = model.number(5);
  in.coatedFaces = coatedFaces;
  in.connectorWeight = model.number(11);
  in.connectorArea = model.number(12);
  in.steelPrice = model.number(13);
  in.coatingPrice = model.number(14);
  in.hardware = model.number(15);
  in.lossWeight = model.number(16);
  in.processing = model.number(17);
  in.transport = model.number(18);
  in.installation = model.number(19);
  in.taxRate = model.number(20);
  in.margin = model.number(21);
  in.taxIncluded = Text_Field(model.fields, 22) == kTaxIncluded;
  return PlatformCost_Compute(in);
}

// The row of a model: kind, ParamList and drawing number from the model's cells.
PlatformRowValues modelRow(const ModelKind& kind) {
  PlatformRowValues row;
  row.kind = kind.name;
  row.paramList = PlatformSettings_Cell(kind.k + 1, 54);
  row.drawingNumber = PlatformSettings_Cell(kind.k + 14, 60);
  return row;
}

float deckHeight() { return Text_ToFloat(PlatformSettings_Cell(8, 60)); }
// The top of the secondary beams.
double beamTop() { return Platform_Double("编辑框_次梁标高") + Platform_Double("编辑框_次梁截面高"); }
bool flatPlates() { return PlatformSettings_Cell(18, 51) == kFalseText; }

// The closing angles: F0 × F1, coated twice, yellow-blue, on the floor edge.
void addClosingAngle(double x, double y, float length, float angle, int side, bool rack) {
  if (!checkModel(kClosingAngleModel).empty()) return;
  const Model model = readModel(kClosingAngleModel);
  const float net = rack ? length : static_cast<float>(length - static_cast<double>(Platform_Float("编辑框_栏柱间隙")));
  const double offset = rack ? (static_cast<double>(model.number(0)) + 10) / 2 : 10;
  const double d = side == 1 ? offset : -offset;
  PlatformRowValues row = modelRow(kClosingAngleModel);
  row.length = net;
  row.width = model.number(0);
  row.height = model.number(1);
  row.angleZ = angle;
  const bool alongY = Platform_Index("组合框_主梁方向") == 1;
  row.x = alongY ? x : x + d;
  row.y = alongY ? y + d : y;
  row.z = beamTop() + deckHeight() + 5;
  row.colour = 0xFFFF00;
  row.blue = 1;
  row.common = flatPlates() ? 0.0f : 1.0f;
  row.costList = CostList_ToText(modelCost(model, net, 2));
  PlatformRow_Write(row);
}

// The door and the shelf panel: the model's own size, coated by its last field.
PlatformRowValues boardModelRow(const ModelKind& kind, double x, double y) {
  const Model model = readModel(kind);
  PlatformRowValues row = modelRow(kind);
  row.length = model.number(2);
  row.width = model.number(0);
  row.height = model.number(1);
  row.x = x;
  row.y = y;
  PlatformRow_SetColour(row, 255);
  row.costList = CostList_ToText(modelCost(model, model.number(3), Text_ToFloat(model.fields.back())));
  return row;
}

// The door stands on the floor of the design in the window, or on the ground.
double doorElevation() {
  if (!Doc_IsLoaded(DocPlatformWindow)) return 0;
  const double floor = Platform_Double("编辑框_次梁标高") + deckHeight();
  return Platform_Checked("单选框_货架平台") ? floor : floor + Platform_Double("编辑框_次梁截面高");
}

void place(PlatformWriter writer, void (*add)(double, double), double x, double y) {
  const std::string refusal = Platform_CheckWriter(writer);
  if (!refusal.empty()) {
    Ui_MessageBox(refusal);
    return;
  }
  add(x, y);
}

}  // namespace

void Platform_AddDecking(double x, double y, float length, float width) {
  if (!checkDecking().empty()) return;
  const std::vector<std::string> f = floorPlate();
  auto n = [&](std::size_t i) { return Text_ToFloat(Text_Field(f, i)); };
  PlatformCostInputs in;
  in.form = PlatformCostForm::DeckingArea;
  in.length = length;
  in.width = width;
  in.thickness = n(7);
  in.coatedFaces = n(21);
  in.steelPrice = n(9);
  in.coatingPrice = n(10);
  in.installation = n(11);
  in.taxRate = n(12);
  in.hardware = n(13);
  in.lossWeight = n(14);
  in.processing = n(15);
  in.transport = n(16);
  in.margin = n(17);
  in.taxIncluded = Text_Field(f, 18) == kTaxIncluded;
  PlatformRowValues row;
  row.kind = "楼板";
  row.length = length;
  row.width = width;
  row.height = deckHeight();
  row.angleZ = Platform_Double("编辑框_立柱角度Z");
  row.x = x;
  row.y = y;
  row.z = beamTop();
  PlatformRow_SetColour(row, 0xFFFF00);
  row.paramList = PlatformSettings_Cell(7, 51);
  row.costList = CostList_ToText(PlatformCost_Compute(in));
  row.common = flatPlates() ? 0.0f : 1.0f;
  row.drawingNumber = PlatformSettings_Cell(12, 60);
  PlatformRow_Write(row);
}

void Platform_AddGuardrail(double x, double y, float length, float angle) {
  if (!checkModel(kGuardrailModel).empty()) return;
  const Model model = readModel(kGuardrailModel);
  const float net = static_cast<float>(length - static_cast<double>(Platform_Float("编辑框_栏柱间隙")));
  PlatformRowValues row = modelRow(kGuardrailModel);
  row.length = net;
  row.width = 40;
  row.height = 40;
  row.angleZ = static_cast<double>(angle) + 90;
  row.x = x;
  row.y = y;
  row.z = beamTop() - 20 + deckHeight();
  PlatformRow_SetColour(row, 255);
  int rails = 0;
  Num_ToInt(model.number(24), rails);
  row.quantity = rails;
  row.costList = PlatformModel_GuardrailCost(net);
  PlatformRow_Write(row);
}

std::string PlatformModel_GuardrailCost(float length) {
  return CostList_ToText(modelCost(readModel(kGuardrailModel), length, 1));
}

void Platform_AddClosingAngle(double x, double y, float length, float angle, int side) {
  addClosingAngle(x, y, length, angle, side, false);
}
void Platform_AddRackClosingAngle(double x, double y, float length, float angle, int side) {
  addClosingAngle(x, y, length, angle, side, true);
}

void Platform_AddSlidingDoor(double x, double y) {
  if (!checkModel(kDoorModel).empty()) return;
  PlatformRowValues row = boardModelRow(kDoorModel, x, y);
  row.z = doorElevation();
  PlatformRow_Write(row);
}

void Platform_AddShelfPanel(double x, double y) {
  if (!checkModel(kShelfModel).empty()) return;
  PlatformRowValues row = boardModelRow(kShelfModel, x, y);
  row.z = Text_ToDouble(Text_Field(readModel(kShelfModel).fields, 6));
  row.blue = 1.0;
  PlatformRow_Write(row);
}

void Platform_PlaceSlidingDoor(double x, double y) { place(PlatformWriter::SlidingDoor, Platform_AddSlidingDoor, x, y); }
void Platform_PlaceShelfPanel(double x, double y) { place(PlatformWriter::ShelfPanel, Platform_AddShelfPanel, x, y); }

std::string Platform_CheckWriter(PlatformWriter writer) {
  switch (writer) {
    case PlatformWriter::Decking: return checkDecking();
    case PlatformWriter::Guardrail: return checkModel(kGuardrailModel);
    case PlatformWriter::ClosingAngle:
    case PlatformWriter::RackClosingAngle: return checkModel(kClosingAngleModel);
    case PlatformWriter::SlidingDoor: return checkModel(kDoorModel);
    case PlatformWriter::ShelfPanel: return checkModel(kShelfModel);
    default: return PlatformMember_Check(writer);
  }
}
