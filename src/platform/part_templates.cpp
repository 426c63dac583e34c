// The page templates of the platform window: every record as one row of a descriptor
// table (its cell, its fields, its loader's minimum, its saver's guard), one saver and
// one loader over the table, and the named savers and loaders as its entries.
#include <deque>
#include <unordered_map>

#include "common/text.h"
#include "document/main_window.h"
#include "document/settings_table.h"
#include "platform/platform_internal.h"
#include "platform/templates.h"
#include "port/ui/ui.h"

namespace {

// ---- Descriptors -------------------------------------------------------------------------------
enum class FieldKind {
  // The box's text is stored as typed, which is why this kind is checked for separator characters
  // before a save.
  Edit,     // the edit box's text, written back into it
  Colour,   // the colour as a decimal, read as an integer
  Index,    // the index of the chosen entry, read as an integer
  // Holds a position in the record so that the fields after it keep their numbers; whatever text
  // is stored there is passed over on loading.
  Zero,     // "0", not read
  NotRead,  // the edit box's text, not read
  Check,    // on / off text; ticked exactly when the field is the on text
  // Saving stores the entry's text and not its index, so loading has to compare texts to find the
  // entry again.
  Combo,    // the entry's text; the on text selects entry 0, any other text entry 1
  Radio,    // the text of the first ticked option, else off; read through the read options
};

// One radio button and the text that stands for it in a record. Saving goes from the ticked button
// to the text, loading from the text to the button.
struct Option {
  const char* text;
  const char* radio;
};

// The strings are bare pointers, so whatever a descriptor points to must live as long as the
// table. Literals do; names put together at run time go through edit(), which stores them.
struct Field {
  FieldKind kind;
  const char* control = nullptr;
  const char* on = "";
  const char* off = "";
  std::vector<Option> written = {};
  // Kept apart from the written list because loading may tell fewer texts apart than saving
  // writes; the remainder go to the fallback.
  std::vector<Option> read = {};
  const char* fallback = nullptr;  // Radio: ticked for any text no read option names
  bool asClick = false;            // Radio: the inputs shown and hidden as a click does
};

// NotEmpty asks for some text in every guarded control, PositiveNumber for a number above
// 0.0000001. With None the guarded list is empty and the check passes.
enum class Guard { None, NotEmpty, PositiveNumber };

// The order of the fields is the stored format: a field's place in the vector is its number
// between the slashes. Inserting one in the middle would shift the meaning of every later field in
// records already saved.
struct Record {
  int row;
  int column;
  std::vector<Field> fields;
  Guard guard = Guard::None;
  std::vector<const char*> guarded = {};
  const char* guardMessage = "";
  // Compared with the number of slashes plus one, not with the number of fields that hold text.
  std::size_t minimum = 0;         // fewer fields load nothing
  const char* shortMessage = "";   // shown then, when not empty
  bool switches = false;           // every field followed by "/"
  bool inFile = false;             // one of the data file's records: "#" is its separator
};

// A deque leaves its existing elements where they are when it grows at the end, so the c_str()
// pointers handed out earlier stay valid. In a vector, growth could move the strings and leave
// those pointers dangling. Names are added but not removed, which is fine because the table is
// built once.
Field edit(std::string control) {
  static std::deque<std::string> names;  // the control names of the descriptors, kept in place
  names.push_back(std::move(control));
  return {FieldKind::Edit, names.back().c_str()};
}

// Goes through edit() even for other kinds, because that is where the control name gets its
// lasting storage.
Field kindOf(FieldKind kind, const std::string& control) {
  Field field = edit(control);
  field.kind = kind;
  return field;
}

Field zero() { return {FieldKind::Zero}; }

// The on and off pointers are kept as they are, so callers must pass literals or other strings
// that outlive the table.
Field check(const std::string& control, const char* on, const char* off) {
  Field field = kindOf(FieldKind::Check, control);
  field.on = on;
  field.off = off;
  return field;
}

// The order of the written options counts: the first ticked one gives the text. With a null
// fallback, a text that no read option names leaves the radio buttons as they were.
Field radio(std::vector<Option> written, const char* off, std::vector<Option> read, const char* fallback) {
  Field field{FieldKind::Radio};
  field.written = std::move(written);
  field.off = off;
  field.read = std::move(read);
  field.fallback = fallback;
  return field;
}

// Fields 0 to 22 of a part record; field 11 is the caller's.
std::vector<Field> head(const std::string& prefix, Field field11) {
  // The numbering runs: ten measures at 0 to 9, the colour at 10, the caller's field at 11, a zero
  // at 12, nine prices and rates at 13 to 21, the tax mode at 22. Fields 13 to 22 stand in the
  // order in which modelCost reads a model's record.
  std::vector<Field> fields;
  for (const char* name : {"截面宽", "截面高", "长", "展开长", "展开", "料厚", "标高", "角度X", "角度Y", "角度Z"})
    fields.push_back(edit("编辑框_" + prefix + name));
  fields.push_back(kindOf(FieldKind::Colour, "颜色选择器_" + prefix + "颜色"));
  fields.push_back(std::move(field11));
  fields.push_back(zero());
  // The order of these names fixes fields 13 to 21, so 钢材价格 is 13 and 利率 is 21.
  for (const char* name : {"钢材价格", "喷粉价格", "五金价格", "亏损重量", "加工价格", "运输价格", "安装价格", "税率", "利率"})
    fields.push_back(edit("编辑框_" + prefix + name));
  fields.push_back(check("选择框_" + prefix + "含税", "含税", "不含税"));
  return fields;
}

// The head fills 23 fields, so the first tail field is number 23. All part records share the
// guard, the minimum and the messages set here; they differ in cell, prefix, tail and field 11.
Record part(int row, int column, const std::string& prefix, std::vector<Field> tail, Field field11 = zero()) {
  Record record{row, column, head(prefix, std::move(field11))};
  for (Field& field : tail) record.fields.push_back(std::move(field));
  record.guard = Guard::NotEmpty;
  // Fields 0 and 1 are the section width and height, and both must be filled in. The pointers lead
  // to the stored names and not into the record, so they survive the record being moved.
  record.guarded = {record.fields[0].control, record.fields[1].control};
  record.guardMessage = kTemplateIncompleteMessage;
  // A record with 16 to 22 fields still loads as far as it goes, and the controls past its end
  // keep their contents.
  record.minimum = 16;
  record.shortMessage = kTemplateNotSavedMessage;
  record.inFile = true;
  return record;
}

// Adds the edit box prefix alone, so the names must carry the part's own name, as in 立柱图号.
std::vector<Field> edits(std::initializer_list<const char*> names) {
  std::vector<Field> fields;
  for (const char* name : names) fields.push_back(edit(std::string("编辑框_") + name));
  return fields;
}

// Joins the groups in the order given, which lets a tail mix edit boxes with zeros, indexes and
// radio fields while its numbering stays readable in the call.
std::vector<Field> concat(std::vector<std::vector<Field>> parts) {
  std::vector<Field> all;
  for (auto& part : parts)
    for (Field& field : part) all.push_back(std::move(field));
  return all;
}

// Builds 25 fields: seven edits at 0 to 6, the direction at 7, six edits at 8 to 13, the steel
// type at 14, nine edits at 15 to 23 and the platform type at 24.
Record general() {
  std::vector<Field> fields =
      edits({"平台总长", "平台总宽", "平台荷载", "平台柱高", "主梁跨长", "次梁跨宽", "次梁间距"});
  Field direction = kindOf(FieldKind::Combo, "组合框_主梁方向");
  direction.on = "横向";
  fields.push_back(direction);
  for (Field& field : edits({"主梁长度", "次梁长度", "跨梁间距", "平台自重", "恒载系数", "活载系数"}))
    fields.push_back(field);
  Field steel = kindOf(FieldKind::Combo, "组合框_钢材类型");
  steel.on = "Q235";
  fields.push_back(steel);
  for (Field& field : edits({"主梁自重", "次梁自重", "次梁数量", "柱长细比", "主梁挠比", "次梁挠比", "主梁跨数",
                             "次梁跨数", "平台总高"}))
    fields.push_back(field);
  const std::vector<Option> types = {{"1", "单选框_货架平台"}, {"2", "单选框_C梁平台"}, {"3", "单选框_重型平台"}};
  // With no type ticked the last field is stored empty. Loading an empty text matches no option
  // and, without a fallback, changes no button.
  fields.push_back(radio(types, "", types, nullptr));
  // There is no short message here, so a record of fewer than four fields is passed over silently.
  Record record{1, 55, std::move(fields), Guard::NotEmpty, {"编辑框_平台总长"}, kTemplateGeneralIncompleteMessage, 4};
  record.inFile = true;
  return record;
}

// Four fields with a minimum of three: a record that ends before 栏柱间隙 still loads, and that box
// keeps its value. Here the spacing must be a positive number, where the part records ask for text
// in their first two boxes.
Record guardConnection() {
  std::vector<Field> fields = {radio({{"上", "单选框_上"}}, "侧", {{"上", "单选框_上"}}, "单选框_侧"),
                               edit("编辑框_护柱间距"),
                               radio({{"平", "单选框_平接"}}, "凸", {{"平", "单选框_平接"}}, "单选框_凸接"),
                               edit("编辑框_栏柱间隙")};
  return {4, 60, std::move(fields), Guard::PositiveNumber, {"编辑框_护柱间距"}, kTemplateGuardSpacingMessage, 3};
}

// Sets no guard and no minimum, so a short record loads the boxes it covers. Three boxes with the
// middle one off are stored as "1/0/1/".
Record switches(int row, std::initializer_list<const char*> boxes) {
  Record record{row, 60, {}};
  for (const char* box : boxes) record.fields.push_back(check(std::string("选择框_") + box, "1", "0"));
  record.switches = true;
  return record;
}

// The values index the vector from buildRecords, so both must keep the same order; a new record
// needs its name here at the same place as its push_back. RecordCount stays last because it ends
// the search in Template_PlatformFieldCount.
enum RecordId {
  General, Column, BasePlate, BaseRib, TopPlate, TopRib, MainBeam, MainBeamRib, Closure, SecondaryBeam,
  BeamConnection, HorizontalBracing, ColumnBracing, GuardConnection, GuardPlate, DimensionFlags, PartFlags,
  RecordCount
};

// Run once, from recordOf. Another run would add all the control names to the store in edit()
// again.
std::vector<Record> buildRecords() {
  const std::vector<Option> profiles = {
      {"角铁", "单选框_角铁"}, {"扁铁", "单选框_扁铁"}, {"圆形", "单选框_圆管"}, {"C型", "单选框_C型钢"}};
  const std::vector<Option> patterns = {{"交叉", "单选框_交叉"}, {"人形", "单选框_人形"}, {"八字", "单选框_八字"}};
  Field pattern = radio(patterns, "", patterns, nullptr);
  // Loading the pattern must also show and hide the inputs that belong to it, as a click would;
  // setting the tick alone is not relied on for that.
  pattern.asClick = true;
  std::vector<Record> records;
  records.push_back(general());
  // The tail is 23 the chosen list entry, 24 the drawing number, 25 a zero, 26 and 27 the process
  // and the note, 28 fields in all.
  records.push_back(part(1, 59, "立柱",
                         concat({{kindOf(FieldKind::Index, "选择列表框_立柱")}, edits({"立柱图号"}), {zero()},
                                 edits({"立柱工艺", "立柱说明"})})));
  records.push_back(part(2, 59, "底板",
                         edits({"板墙间隙横", "板墙间隙竖", "立柱间距横", "立柱间距竖", "底板图号", "底板工艺",
                                "底板说明"})));
  records.push_back(part(3, 59, "底筋", concat({edits({"底筋小立边", "底筋图号"}), {zero()}})));
  records.push_back(part(4, 59, "顶板", concat({edits({"顶板图号"}), {zero(), zero()}, edits({"顶板工艺", "顶板说明"})})));
  // Field 23 is stored as "2", "4" or, with neither ticked, "0". Since "0" has no read option and
  // there is no fallback, loading it leaves both buttons alone.
  records.push_back(part(5, 59, "顶筋",
                         concat({{radio({{"2", "单选框_单向"}, {"4", "单选框_双向"}}, "0",
                                        {{"2", "单选框_单向"}, {"4", "单选框_双向"}}, nullptr)},
                                 edits({"顶筋小立边", "顶筋图号"})})));
  records.push_back(part(6, 59, "主梁",
                         concat({{kindOf(FieldKind::Index, "组合框_主梁截面")},
                                 edits({"梁梁间隙", "主梁图号", "主梁工艺", "主梁说明"})})));
  records.push_back(part(7, 59, "主梁筋", concat({edits({"主梁筋图号"}), {zero(), zero()}})));
  records.push_back(part(8, 59, "封口", concat({edits({"封口图号"}), {zero(), zero()}})));
  // This part puts its own radio field in place 11, where the other parts store a zero. A text
  // other than 平接, such as "0", ticks 叠接.
  records.push_back(part(9, 59, "次梁",
                         concat({{kindOf(FieldKind::Index, "组合框_次梁截面")},
                                 edits({"主次梁间隙", "边次梁长度", "次梁图号", "次梁工艺", "次梁说明"})}),
                         radio({{"平接", "单选框_次梁平接"}}, "叠接", {{"平接", "单选框_次梁平接"}}, "单选框_次梁叠接")));
  records.push_back(part(1, 60, "次梁连接", concat({edits({"次梁连接图号"}), {zero(), zero()}})));
  // The last two boxes are saved with the record, but loading leaves them as they are.
  records.push_back(part(2, 60, "水平支撑",
                         concat({edits({"水平支撑距左边", "水平支撑距底边"}),
                                 {radio(profiles, "", {{"角铁", "单选框_角铁"}}, "单选框_扁铁")},
                                 edits({"水平支撑伸出", "水平支撑图号", "水平支撑工艺", "水平支撑说明"}),
                                 {kindOf(FieldKind::NotRead, "编辑框_a"), kindOf(FieldKind::NotRead, "编辑框_b")}})));
  // The pattern is field 27 and the two distances are 28 and 29. Loading runs in field order, so
  // the pattern's toggle is applied before the distances are filled in.
  records.push_back(part(3, 60, "柱间支撑",
                         concat({edits({"柱间支撑距左边", "柱间支撑距底边"}),
                                 {radio({{"角铁", "单选框_柱间支撑角铁"}}, "扁铁", {{"角铁", "单选框_柱间支撑角铁"}},
                                        "单选框_柱间支撑扁铁")},
                                 edits({"柱间支撑伸出"}), {pattern},
                                 edits({"横距", "竖距", "柱间支撑图号", "柱间支撑工艺", "柱间支撑说明"})})));
  records.push_back(guardConnection());
  records.push_back(part(7, 60, "护板", {zero(), zero(), zero()}));
  // Eight boxes, and fourteen in the next record. Position is all that ties a stored digit to its
  // box, so new boxes belong at the end.
  records.push_back(switches(5, {"标注上", "标注下", "标注左", "标注右", "标注左上", "标注左下", "标注右上", "标注右下"}));
  records.push_back(switches(6, {"底板", "底筋", "立柱", "顶板", "顶筋", "主梁", "次梁", "铺板", "柱间支撑", "水平支撑",
                                 "护柱", "护栏", "封角", "移门"}));
  return records;
}

// The table is built on the first call and then kept for the rest of the run, so callers may hold
// on to the references. The id must be below RecordCount, as the index is not checked.
const Record& recordOf(RecordId id) {
  static const std::vector<Record> records = buildRecords();
  return records[id];
}

// ---- Cells -------------------------------------------------------------------------------------
void writeCell(const Record& record, const std::string& text) {
  // A settings table with too few rows is left as it is, without a message.
  if (record.row < Settings_RowCount()) Settings_Write(record.row, record.column, text);
}

// ---- Saving ------------------------------------------------------------------------------------
std::string captionOf(const char* control) {
  // Finds the label the user sees, for use in a message, and falls back to the control's name when
  // there is no such control or nothing is left of its label.
  const PlatformControl* found = Platform_FindControl(control);
  std::string caption = found ? found->label : "";
  // The full-width colon can take several bytes, so the cut is as long as the ending and not one
  // character. The endings are tried in turn: "宽 ：" loses the colon, then the space, and gives
  // "宽".
  for (const char* end : {"：", ":", " "})
    while (caption.size() >= std::string_view(end).size() && caption.ends_with(end))
      caption.resize(caption.size() - std::string_view(end).size());
  return caption.empty() ? control : caption;
}

// The first text of the record's edit boxes that would break the record, the cell or
// the data file, as its message; "" when none does.
std::string separatorFault(const Record& record) {
  // A slash typed into a box would split its field in two, and every later field would load into
  // the wrong control.
  std::vector<std::string_view> separators = {"/", "&", "§"};
  if (record.inFile) separators.push_back("#");
  for (const Field& field : record.fields) {
    // Only free text is searched. The other kinds store numbers, fixed texts or the text of a list
    // entry.
    if (field.kind != FieldKind::Edit && field.kind != FieldKind::NotRead) continue;
    const std::string found = Text_FindSeparator(Platform_Text(field.control), separators);
    if (!found.empty()) return "“" + captionOf(field.control) + "”中不能含有字符“" + found + "”，请修改后再输入。";
  }
  return "";
}

bool guardPasses(const Record& record) {
  for (const char* control : record.guarded) {
    if (record.guard == Guard::NotEmpty && Platform_Text(control).empty()) return false;
    double value = 0;
    // Written as a negated "parses and is greater", so a value that is not a number fails too,
    // since comparisons with NaN are false.
    if (record.guard == Guard::PositiveNumber &&
        !(Text_ParseNumber(Platform_Text(control), value) && value > 0.0000001))
      return false;
  }
  return true;
}

std::string radioText(const Field& field) {
  for (const Option& option : field.written)
    if (Platform_Checked(option.radio)) return option.text;
  return field.off;
}

// The counterpart of loadField: what is written here for a kind must be what that function
// understands.
std::string fieldText(const Field& field) {
  switch (field.kind) {
    case FieldKind::Edit:
    case FieldKind::NotRead: return Platform_Text(field.control);
    case FieldKind::Colour: return Text_FromInt(Platform_Colour(field.control));
    case FieldKind::Index: return Text_FromInt(Platform_Index(field.control));
    case FieldKind::Zero: return "0";
    case FieldKind::Check: return Platform_Checked(field.control) ? field.on : field.off;
    case FieldKind::Combo: return Platform_ItemText(field.control);
    case FieldKind::Radio: return radioText(field);
  }
  // Reached only by a value outside the enumeration, as every kind returns above.
  return "";
}

// Plain records put the slash between fields, switch records after each one: three fields give
// "a/b/c" but "1/0/1/".
std::string recordText(const Record& record) {
  std::string text;
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    if (i > 0 && !record.switches) text += "/";
    text += fieldText(record.fields[i]);
    if (record.switches) text += "/";
  }
  return text;
}

// The guard (its message) and the separators (theirs); true when the record may be stored.
bool mayStore(const Record& record) {
  // The guard comes first and returns, so the user sees at most one message for each attempt.
  if (!guardPasses(record)) {
    Ui_MessageBox(record.guardMessage);
    return false;
  }
  const std::string fault = separatorFault(record);
  if (!fault.empty()) Ui_MessageBox(fault);
  return fault.empty();
}

// When mayStore refuses, it has already shown the reason, and the cell keeps its earlier record.
void save(RecordId id) {
  const Record& record = recordOf(id);
  if (mayStore(record)) writeCell(record, recordText(record));
}

// Switch records have no guard and no edit boxes, so mayStore lets them through. The cell is
// written first so that the template saved next includes it.
void saveSwitches(RecordId id) {
  save(id);
  Doc_SaveAsTemplate();
}

// ---- Loading -----------------------------------------------------------------------------------
void tick(const char* radio, bool asClick) {
  // The tick is set before the toggle is applied, the order in which a click would do it.
  Platform_SetChecked(radio, true);
  if (asClick) Platform_ApplyToggle(radio);
}

// The first option with exactly this text wins. Without a match the fallback is ticked, or nothing
// happens if there is none.
void loadRadio(const Field& field, const std::string& text) {
  for (const Option& option : field.read)
    if (text == option.text) return tick(option.radio, field.asClick);
  if (field.fallback) tick(field.fallback, field.asClick);
}

void loadWhole(const Field& field, const std::string& text, bool index) {
  int value = 0;
  // When the value cannot be made an integer, the control keeps its present index or colour.
  if (!Num_ToInt(Text_ToDouble(text), value)) return;
  if (index) Platform_SetIndex(field.control, value);
  else Platform_SetColour(field.control, value);
}

void loadField(const Field& field, const std::string& text) {
  switch (field.kind) {
    case FieldKind::Edit: return Platform_SetText(field.control, text);
    case FieldKind::Colour: return loadWhole(field, text, false);
    case FieldKind::Index: return loadWhole(field, text, true);
    case FieldKind::Zero:
    case FieldKind::NotRead: return;
    // Whatever is not exactly the on text unticks the box, an empty field included.
    case FieldKind::Check: return Platform_SetChecked(field.control, text == field.on);
    case FieldKind::Combo: return Platform_SetIndex(field.control, text == field.on ? 0 : 1);
    case FieldKind::Radio: return loadRadio(field, text);
  }
}

void load(RecordId id) {
  const Record& record = recordOf(id);
  const std::string text = PlatformSettings_Cell(record.row, record.column);
  // An empty last field is a field too: the "/"s plus one.
  const std::size_t count = PlatformRecord_FieldCount(text);
  // Checked before any control is touched, so a record that is too short changes nothing in the
  // window.
  if (count < record.minimum) {
    if (*record.shortMessage) Ui_MessageBox(record.shortMessage);
    return;
  }
  const std::vector<std::string> fields = Text_Split(text, "/");
  // Stops at the shorter of the two. A switch record of eight boxes counts as nine fields because
  // of its closing slash, and the ninth is ignored; a part record of 16 fields fills 0 to 15 and
  // leaves the other controls alone.
  for (std::size_t i = 0; i < record.fields.size() && i < count; ++i) loadField(record.fields[i], Text_Field(fields, i));
}

}  // namespace

// ---- The named savers and loaders ----------------------------------------------------------------
void Template_SavePlatformGeneral() { save(General); }
// These wrappers take no arguments so that their addresses fit PlatformOperation, in the button
// map and, for the loaders, in the list of Template_LoadPlatformAll.
void Template_SavePlatformColumn() { save(Column); }
void Template_SavePlatformBasePlate() { save(BasePlate); }
void Template_SavePlatformBaseRib() { save(BaseRib); }
void Template_SavePlatformTopPlate() { save(TopPlate); }
void Template_SavePlatformTopRib() { save(TopRib); }
void Template_SavePlatformMainBeam() { save(MainBeam); }
void Template_SavePlatformMainBeamRib() { save(MainBeamRib); }
void Template_SavePlatformClosure() { save(Closure); }
void Template_SavePlatformSecondaryBeam() { save(SecondaryBeam); }
void Template_SavePlatformBeamConnection() { save(BeamConnection); }
void Template_SavePlatformHorizontalBracing() { save(HorizontalBracing); }
void Template_SavePlatformColumnBracing() { save(ColumnBracing); }
// Unlike the savers above, the two switch savers also save the document as the template.
void Template_SavePlatformDimensionFlags() { saveSwitches(DimensionFlags); }
void Template_SavePlatformPartFlags() { saveSwitches(PartFlags); }

// The spacing first; the separators of both records before either is stored; then the
// connection, and the plate unless its section is incomplete.
void Template_SavePlatformGuardrail() {
  const Record& connection = recordOf(GuardConnection);
  const Record& plate = recordOf(GuardPlate);
  // Checks the spacing and this record's own text, and shows the message itself.
  if (!mayStore(connection)) return;
  // Checked before the first write, so that a bad character in the plate cannot leave the
  // connection stored alone.
  const std::string fault = separatorFault(plate);
  if (!fault.empty()) return void(Ui_MessageBox(fault));
  writeCell(connection, recordText(connection));
  // An incomplete plate section gives a message, but the connection written just before stays
  // stored.
  if (guardPasses(plate)) writeCell(plate, recordText(plate));
  else Ui_MessageBox(plate.guardMessage);
}

void Template_LoadPlatformGeneral() { load(General); }
void Template_LoadPlatformColumn() { load(Column); }
void Template_LoadPlatformBasePlate() { load(BasePlate); }
void Template_LoadPlatformBaseRib() { load(BaseRib); }
void Template_LoadPlatformTopPlate() { load(TopPlate); }
void Template_LoadPlatformTopRib() { load(TopRib); }
void Template_LoadPlatformMainBeam() { load(MainBeam); }
void Template_LoadPlatformMainBeamRib() { load(MainBeamRib); }
void Template_LoadPlatformClosure() { load(Closure); }
void Template_LoadPlatformSecondaryBeam() { load(SecondaryBeam); }
void Template_LoadPlatformBeamConnection() { load(BeamConnection); }
void Template_LoadPlatformHorizontalBracing() { load(HorizontalBracing); }
void Template_LoadPlatformColumnBracing() { load(ColumnBracing); }
void Template_LoadPlatformDimensionFlags() { load(DimensionFlags); }
void Template_LoadPlatformPartFlags() { load(PartFlags); }

// The two records load independently: a short connection is passed over silently, a short plate
// shows its message, and neither stops the other.
void Template_LoadPlatformGuardrail() {
  load(GuardConnection);
  load(GuardPlate);
}

// Runs the loaders one after another without looking at their outcome. Each part record that is
// too short shows its own message, and the rest still load.
void Template_LoadPlatformAll() {
  for (PlatformOperation loader :
       {Template_LoadPlatformGeneral, Template_LoadPlatformColumn, Template_LoadPlatformBasePlate,
        Template_LoadPlatformBaseRib, Template_LoadPlatformTopPlate, Template_LoadPlatformTopRib,
        Template_LoadPlatformMainBeam, Template_LoadPlatformMainBeamRib, Template_LoadPlatformSecondaryBeam,
        Template_LoadPlatformBeamConnection, Template_LoadPlatformClosure, Template_LoadPlatformHorizontalBracing,
        Template_LoadPlatformColumnBracing, Template_LoadPlatformGuardrail, Template_LoadPlatformDimensionFlags,
        Template_LoadPlatformPartFlags})
    loader();
}

// Gives the full field count of a descriptor: 25 for cell (1, 55), 28 for (1, 59). The answer is 0
// for a cell not in the table and also for the switch records, such as (5, 60).
std::size_t Template_PlatformFieldCount(int row, int column) {
  for (int id = 0; id < RecordCount; ++id) {
    const Record& record = recordOf(static_cast<RecordId>(id));
    if (record.row == row && record.column == column && !record.switches) return record.fields.size();
  }
  return 0;
}

// ---- Buttons -------------------------------------------------------------------------------------
PlatformOperation Template_PlatformButtonOf(std::string_view control) {
  // The keys are views of literals, which live as long as the program, so the map holds no copies.
  // A lookup needs the control's exact name. Two pairs of buttons, with and without the 1, share
  // the general record.
  static const std::unordered_map<std::string_view, PlatformOperation> buttons = {
      {"按钮_存为模版1", Template_SavePlatformGeneral},
      {"按钮_载入模版1", Template_LoadPlatformGeneral},
      {"按钮_存为模版", Template_SavePlatformGeneral},
      {"按钮_载入模版", Template_LoadPlatformGeneral},
      {"按钮_立柱存为模版", Template_SavePlatformColumn},
      {"按钮_立柱载入模版", Template_LoadPlatformColumn},
      {"按钮_底板存为模版", Template_SavePlatformBasePlate},
      {"按钮_底板载入模版", Template_LoadPlatformBasePlate},
      {"按钮_底筋存为模版", Template_SavePlatformBaseRib},
      {"按钮_底筋载入模版", Template_LoadPlatformBaseRib},
      {"按钮_顶板存为模版", Template_SavePlatformTopPlate},
      {"按钮_顶板载入模版", Template_LoadPlatformTopPlate},
      {"按钮_顶筋存为模版", Template_SavePlatformTopRib},
      {"按钮_顶筋载入模版", Template_LoadPlatformTopRib},
      {"按钮_主梁存为模版", Template_SavePlatformMainBeam},
      {"按钮_主梁载入模版", Template_LoadPlatformMainBeam},
      {"按钮_主梁筋存为模版", Template_SavePlatformMainBeamRib},
      {"按钮_主梁筋载入模版", Template_LoadPlatformMainBeamRib},
      {"按钮_封口存为模版", Template_SavePlatformClosure},
      {"按钮_封口载入模版", Template_LoadPlatformClosure},
      {"按钮_次梁存为模版", Template_SavePlatformSecondaryBeam},
      {"按钮_次梁载入模版", Template_LoadPlatformSecondaryBeam},
      {"按钮_次梁连接存为模版", Template_SavePlatformBeamConnection},
      {"按钮_次梁连接载入模版", Template_LoadPlatformBeamConnection},
      {"按钮_护板存为模版", Template_SavePlatformGuardrail},
      {"按钮_护板载入模版", Template_LoadPlatformGuardrail},
      {"按钮_水平支撑存为模版", Template_SavePlatformHorizontalBracing},
      {"按钮_水平支撑载入模版", Template_LoadPlatformHorizontalBracing},
      {"按钮_柱间支撑存为模版", Template_SavePlatformColumnBracing},
      {"按钮_柱间支撑载入模版", Template_LoadPlatformColumnBracing},
      {"按钮_标注存为模版", Template_SavePlatformDimensionFlags},
      {"按钮_标注载入模版", Template_LoadPlatformDimensionFlags},
      {"按钮_选项存为模板", Template_SavePlatformPartFlags},
      {"按钮_选项载入模版", Template_LoadPlatformPartFlags},
      {"按钮_全部截入", Template_LoadPlatformAll},
      {"按钮_保存数据", Platform_SaveDataFile},
      {"按钮_打开数据", Platform_OpenDataFile},
  };
  const auto found = buttons.find(control);
  // A null result means the control is not one of these buttons, so callers must test it before
  // calling through it.
  return found == buttons.end() ? nullptr : found->second;
}
