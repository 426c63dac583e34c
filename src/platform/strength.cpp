// The strength and deflection check: what the secondary beams, the main beams and the
// columns must at least offer, from the loads, the factors, the grade and the spans;
// the section-width presets of the beams and the weight per metre of a beam blank.
#include <cmath>

#include "common/text.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "port/ui/ui.h"

int PlatformSteelStrength = 0;

namespace {

constexpr double kPlasticFactor = 1.05;          // beam section in bending
constexpr double kDeflectionModulus = 79104000;  // 384 × E, E = 206000 N/mm²
constexpr double kYieldStrength = 235;           // of the column, whatever the grade
constexpr double kElasticModulus = 206000;
constexpr double kPi = 3.1415926535;
constexpr double kSlendernessThreshold = 0.215;  // class b curve of GB 50017
constexpr double kSteelDensity = 7.85;           // kg per metre of a 1 m × 1 mm strip

// Inputs as single-precision numbers, the loads in kN (10 N per kg).
float loadOf(const char* control) { return static_cast<float>(Platform_Float(control) * 10.0 / 1000.0); }
float metresOf(const char* control) { return static_cast<float>(Platform_Float(control) / 1000.0); }

// A whole-number label, or one rounded to two decimals; a divisor of 0 keeps the label.
void writeWhole(const char* label, double value, double divisor) {
  if (divisor != 0 && std::isfinite(value)) Platform_SetText(label, Text_FromDouble(std::trunc(value)));
}
void writeTwoDecimals(const char* label, double value, double divisor) {
  if (divisor != 0 && std::isfinite(value)) Platform_SetText(label, Text_FromDouble(r2(value)));
}

struct Loads {
  float p = loadOf("编辑框_平台荷载");
  float g = loadOf("编辑框_平台自重");
  float gs = loadOf("编辑框_次梁自重");
  float gm = loadOf("编辑框_主梁自重");
  float dead = Platform_Float("编辑框_恒载系数");
  float live = Platform_Float("编辑框_活载系数");
  float spacing = metresOf("编辑框_跨梁间距");
  float ls = metresOf("编辑框_次梁长度");
  float lm = metresOf("编辑框_主梁长度");
  long long n = Platform_Whole("编辑框_次梁数量");
  float vs = Platform_Float("编辑框_次梁挠比");
  float vm = Platform_Float("编辑框_主梁挠比");
  float slenderness = Platform_Float("编辑框_柱长细比");
  float columnLength = Platform_Float("编辑框_立柱长");
};

// The moment of inertia for which the mid-span deflection 5qL⁴/(384EI) is the span / v.
double requiredInertia(float q, float spanMetres, float ratio) {
  const double span = 1000.0 * spanMetres;
  return 5.0 * q * std::pow(span, 4) / kDeflectionModulus / (span / ratio);
}

// The stability factor φ of an axially loaded column of the slenderness λ.
double stabilityFactor(float slenderness) {
  const double ln = slenderness * std::sqrt(kYieldStrength / kElasticModulus) / kPi;
  if (ln - kSlendernessThreshold > kTolerance) {
    const double a = 0.965 + 0.3 * ln + ln * ln;
    return (a - std::sqrt(a * a - 4 * ln * ln)) / (2 * ln * ln);
  }
  return 1 - 0.65 * ln * ln;
}

void calculateSecondaryBeam(const Loads& in, double f) {
  const float q = static_cast<float>((static_cast<double>(in.p) * in.live + static_cast<double>(in.g) * in.dead) *
                                         in.spacing +
                                     static_cast<double>(in.gs) * in.dead);
  const float moment = static_cast<float>(static_cast<double>(q) * in.ls * in.ls / 8);
  writeWhole("标签_次梁抗弯模量", moment * 1000000.0 / kPlasticFactor / f, f);
  writeWhole("标签_次梁抗弯", requiredInertia(q, in.ls, in.vs), in.ls * in.vs);
}

// The line load of one main beam (kN/m), from the area it carries; 0 span: none.
float mainBeamLoad(const Loads& in) {
  const float area = static_cast<float>(static_cast<double>(in.lm) * in.ls);
  const double floor = static_cast<double>(in.p) * area;
  const double own = static_cast<double>(in.g) * area + static_cast<double>(in.gs) * in.ls * static_cast<double>(in.n) +
                     static_cast<double>(in.gm) * in.lm;
  return static_cast<float>(in.live * floor / in.lm + in.dead * own / in.lm);
}

}  // namespace

void Platform_CalculateMaterials() {
  const std::string grade = Platform_ItemText("组合框_钢材类型");
  if (grade == "Q235") PlatformSteelStrength = 205;
  if (grade == "Q345") PlatformSteelStrength = 310;
  const double f = PlatformSteelStrength;
  const Loads in;

  calculateSecondaryBeam(in, f);

  // The main beam's moment is cut to whole kN·m before its modulus is formed.
  const float q = in.lm != 0 ? mainBeamLoad(in) : 0;
  const float moment = std::trunc(static_cast<float>(static_cast<double>(q) * in.lm * in.lm / 8));
  writeWhole("标签_主梁抗弯模量", moment * 1000000.0 / kPlasticFactor / f, f * in.lm);
  writeWhole("标签_主梁抗弯", requiredInertia(q, in.lm, in.vm), in.lm * in.vm);

  const double force = static_cast<double>(q) * in.lm;
  const double phi = stabilityFactor(in.slenderness);
  writeTwoDecimals("标签_立柱面积", force * 1000 / phi / f, f * phi * in.lm);
  writeTwoDecimals("标签_回转半径", static_cast<double>(in.columnLength) / in.slenderness, in.slenderness);
}

void Platform_OnColumnJointChanged() {
  Platform_CalculateSpans();
  Platform_AdjustColumnSpacing();
  Platform_CalculateMaterials();
}

void Platform_AdjustMainBeams() {
  Platform_CalculateSpans();
  Platform_AdjustColumnSpacing();
  Platform_CalculateMaterials();
  Platform_UpdateEdgeBeamLengths();
  Platform_UpdateBeamElevations();
}

void Platform_OnMainBeamSectionChanged() {
  // The write runs the secondary-beam lengths through its change reaction.
  const int section = Platform_Index("组合框_主梁截面");
  if (section == 0) Platform_SetText("编辑框_主梁截面宽", "150");
  if (section >= 1 && section <= 3) Platform_SetText("编辑框_主梁截面宽", "50");
  Platform_CalculateSpans();
  Platform_AdjustColumnSpacing();
  Platform_CalculateMaterials();
  Platform_UpdateEdgeBeamLengths();
}

void Platform_OnSecondaryBeamSectionChanged() {
  Platform_SetText("编辑框_次梁截面宽", Platform_Index("组合框_次梁截面") == 0 ? "120" : "50");
}

namespace {

void showMetreWeight(const char* blankWidth, const char* thickness) {
  const double weight = Platform_Float(blankWidth) / 1000.0 * Platform_Float(thickness) * kSteelDensity;
  Ui_MessageBox(Text_FromDouble(r2(weight)));
}

}  // namespace

void Platform_ShowMainBeamMetreWeight() { showMetreWeight("编辑框_主梁展开", "编辑框_主梁料厚"); }
void Platform_ShowSecondaryBeamMetreWeight() { showMetreWeight("编辑框_次梁展开", "编辑框_次梁料厚"); }
