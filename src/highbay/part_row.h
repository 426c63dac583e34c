// The one engine of the high-bay part writers. A writer is one row of a table of
// AsrsPartDescriptor: its catalogue item, names, where its sizes, angles, 公用 and
// returned text come from, its ParamList form and its cost length. AsrsPart_AppendRow
// writes any descriptor; the position rule is the only code of a writer.
#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>

struct AsrsCatalogueEntry;

// ---- Where a value comes from ------------------------------------------------------------
enum class AsrsSource : unsigned char {
  None,      // nothing (no returned text)
  G,         // geometry value [index]
  P,         // pricing value [index]
  S,         // supplement value [index]
  Text,      // the fixed text
  Length,    // the part length of the call, as decimal text where a text is wanted
  FloatLength,  // the same, its text that of the single-precision length
  Call,      // the angle the position rule put into the call
  Goods,     // the goods descriptor of the call
  RailWord,  // "左" with 单选框_仅轨 selected, else "右"
};
struct AsrsField {
  AsrsSource source = AsrsSource::None;
  int index = 0;
  const char* text = "";
};
inline constexpr AsrsField Asrs_G(int k) { return {AsrsSource::G, k, ""}; }
inline constexpr AsrsField Asrs_P(int k) { return {AsrsSource::P, k, ""}; }
inline constexpr AsrsField Asrs_S(int k) { return {AsrsSource::S, k, ""}; }
inline constexpr AsrsField Asrs_Fixed(const char* text) { return {AsrsSource::Text, 0, text}; }
inline constexpr AsrsField kAsrsLength{AsrsSource::Length, 0, ""};
inline constexpr AsrsField kAsrsNothing{};
inline constexpr AsrsField kAsrsFloatLength{AsrsSource::FloatLength, 0, ""};

// ---- ParamList forms: head, P[0] to P[8], tail, G[10], extras -------------------------------
struct AsrsParamForm {
  std::span<const AsrsField> head;   // positions 0 to 4
  std::span<const AsrsField> tail;   // positions 14 to 17
  std::span<const AsrsField> extra;  // after G[10]: positions 19 on
};
// Heads. L: length-cut parts (G[4], the length); 3: plates (G[3], G[4]); 4: G[4], G[3];
// D: the integral corbel (head 4 with "位置"); E: the corbel beam (head L with the rail word).
inline constexpr AsrsField kAsrsHeadL[] = {Asrs_G(4), kAsrsLength, Asrs_G(5), Asrs_Fixed("0"), Asrs_Fixed("0")};
inline constexpr AsrsField kAsrsHead3[] = {Asrs_G(3), Asrs_G(4), Asrs_G(5), Asrs_Fixed("0"), Asrs_Fixed("0")};
inline constexpr AsrsField kAsrsHead4[] = {Asrs_G(4), Asrs_G(3), Asrs_G(5), Asrs_Fixed("0"), Asrs_Fixed("0")};
inline constexpr AsrsField kAsrsHeadD[] = {Asrs_G(4), Asrs_G(3), Asrs_G(5), Asrs_Fixed("位置"), Asrs_Fixed("0")};
inline constexpr AsrsField kAsrsHeadE[] = {Asrs_G(4), kAsrsLength, Asrs_G(5), {AsrsSource::RailWord, 0, ""},
                                           Asrs_Fixed("0")};
// Tails. T: tax mode, S[0], S[1], "0"; S: S[0] to S[3] (no tax mode); E: tail T with
// the goods descriptor in place of "0".
inline constexpr AsrsField kAsrsTailT[] = {Asrs_P(10), Asrs_S(0), Asrs_S(1), Asrs_Fixed("0")};
inline constexpr AsrsField kAsrsTailS[] = {Asrs_S(0), Asrs_S(1), Asrs_S(2), Asrs_S(3)};
inline constexpr AsrsField kAsrsTailE[] = {Asrs_P(10), Asrs_S(0), Asrs_S(1), {AsrsSource::Goods, 0, ""}};
inline constexpr AsrsField kAsrsExtraD[] = {Asrs_S(2), Asrs_S(3), Asrs_S(4), Asrs_Fixed("凑数")};
// The layouts the writers name: A plates (3 S), B standard (3 T), C swapped (4 T),
// D integral corbel, E corbel beam, and L length-cut parts (L T).
inline constexpr AsrsParamForm kAsrsFormA{kAsrsHead3, kAsrsTailS, {}};
inline constexpr AsrsParamForm kAsrsFormB{kAsrsHead3, kAsrsTailT, {}};
inline constexpr AsrsParamForm kAsrsFormC{kAsrsHead4, kAsrsTailT, {}};
inline constexpr AsrsParamForm kAsrsFormD{kAsrsHeadD, kAsrsTailT, kAsrsExtraD};
inline constexpr AsrsParamForm kAsrsFormE{kAsrsHeadE, kAsrsTailE, {}};
inline constexpr AsrsParamForm kAsrsFormL{kAsrsHeadL, kAsrsTailT, {}};

// ---- One call of a writer ----------------------------------------------------------------------
// The arguments as the engine writes them; the position rule fills in the position.
struct AsrsPartCall {
  double x = 0, y = 0, z = 0;          // 物体坐标X/Y/Z, mm
  bool writeX = true, writeY = true;   // a rule may leave X and Y at the new row's default
  double length = 0;                   // the part length of length-cut parts, mm
  double offset = 0;                   // the inset or offset argument, mm
  int side = 0;                        // 1 = the first side; any other value the second
  int endFlag = 0;                     // 1 = the rack row's left end; any other value the right
  double zAngle = 0;                   // Z角度, degrees
  int ribNo = 0, linkNo = 0;           // 筋编号, 连接编号
  int hidden = 0;                      // 隐藏 is true exactly when this is 1 (writers with the flag)
  double xAngle = 0, yAngle = 0;       // angles of source Call
  float common = 0;                    // 公用 of the rule Call
  std::string goods;                   // AsrsGoodsDescriptor of the corbel beam
  std::optional<int> quantity;         // 数量, written after 连接编号 (summary rows only)
  // The back bracing: its face 前, 后 or 中 (the Y rule) and the tie plate's position
  // (the X shift); a face rule may leave X角度 at the new row's default.
  std::string face, position;
  bool writeXAngle = true;
};

// A call at (x, y, z) with its Z angle, rib and link numbers; everything else default.
AsrsPartCall AsrsPart_Call(double x, double y, double z, double zAngle, int ribNo, int linkNo);

// ---- The descriptor ------------------------------------------------------------------------------
enum class AsrsDrawingNames : unsigned char { Both, ThreeDOnly, None };  // 绘图名称 / 绘图名称三维 written
enum class AsrsCommonRule : unsigned char {
  Value,        // the descriptor's value
  SingleScrew,  // 0 with 单选框_单螺杆 selected, else S[2]
  Call,         // the call's value
};
using AsrsPositionRule = void (*)(const AsrsCatalogueEntry& entry, AsrsPartCall& call);
struct AsrsPartDescriptor {
  int item;                          // catalogue item 0 to 36
  const char* name;                  // 物体名称
  const char* group;                 // 群组
  AsrsDrawingNames drawingNames;
  std::array<AsrsField, 3> sizes;    // 物体长度, 物体宽度, 物体高度: G[k] or the length
  std::array<AsrsField, 2> angles;   // X角度, Y角度: G[7], G[8] or the call's
  AsrsCommonRule commonRule;
  float commonValue;
  AsrsParamForm paramList;
  AsrsField costLength;              // X2 of the cost: G[3], G[2] or the length
  bool hiddenFlag;                   // takes the hidden argument
  AsrsField result;                  // the returned text (None: the writer returns nothing)
  AsrsPositionRule place;            // sets X, Y and Z of the call from its arguments
};

// ---- The engine --------------------------------------------------------------------------------
// The ParamList of a descriptor for an entry and a call, fields joined by "/".
std::string AsrsPart_BuildParamList(const AsrsParamForm& form, const AsrsCatalogueEntry& entry,
                                    const AsrsPartCall& call);
// The CostList of a descriptor for an entry and a call (X2 by its cost length).
std::string AsrsPart_ComputeCostList(const AsrsPartDescriptor& part, const AsrsCatalogueEntry& entry,
                                     const AsrsPartCall& call);
// Reads the catalogue entry, runs the position rule and appends one row to 物体库
// through the shared record set, column by column; the row stays current and is
// saved when the cursor next moves. Returns the descriptor's result text ("" for none).
std::string AsrsPart_AppendRow(const AsrsPartDescriptor& part, AsrsPartCall call);
