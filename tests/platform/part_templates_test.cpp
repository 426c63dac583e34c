// The page templates: every record saved and loaded back, the Part's cases, the savers'
// guards and the separators they refuse.
#include <sstream>

#include "document/database.h"
#include "template_fixture.h"

namespace {

using Operation = void (*)();

// Every control on the pages: edit boxes a distinct number, colours, ticks and choices
// from the seed; radio buttons are the test's.
void scatter(const std::vector<int>& pages, int seed) {
  // The counter moves on for each control of the listed pages, including kinds the switch leaves
  // alone, so a control's number depends on its place in the catalogue. With seed 100 the first
  // control gets 101: an edit box then reads "101.5", and a check box stays unticked because 101
  // is odd.
  int i = seed;
  for (const PlatformControl& control : Platform_Catalogue()) {
    if (std::find(pages.begin(), pages.end(), control.page) == pages.end()) continue;
    ++i;
    switch (control.kind) {
      case PlatformControlKind::Edit: Platform_SetText(control.name, std::to_string(i) + ".5"); break;
      case PlatformControlKind::Colour: Platform_SetColour(control.name, i); break;
      case PlatformControlKind::Check: Platform_SetChecked(control.name, i % 2 == 0); break;
      case PlatformControlKind::Combo:
      case PlatformControlKind::List:
        // The remainder keeps the index inside the control's own items: number 107 in a list of 4
        // selects index 3. The control needs at least one item, since a remainder by 0 is
        // undefined.
        Platform_SetIndex(control.name, i % static_cast<int>(control.items.size()));
        break;
      default: break;
    }
  }
}

// Builds the 21 control names that the part pages have in common by putting the part between the
// kind and the field: 立柱 gives 编辑框_立柱截面宽. In a record they fill 23 positions, because the two
// after the colour belong to no control.
std::vector<std::string> headOf(const std::string& prefix) {
  std::vector<std::string> names;
  for (const char* field : {"截面宽", "截面高", "长", "展开长", "展开", "料厚", "标高", "角度X", "角度Y", "角度Z",
                            "钢材价格", "喷粉价格", "五金价格", "亏损重量", "加工价格", "运输价格", "安装价格", "税率",
                            "利率"})
    names.push_back("编辑框_" + prefix + field);
  // The order here is not the record's, where the colour is the eleventh field. The callers only
  // look the names up one by one, so that does no harm.
  names.push_back("颜色选择器_" + prefix + "颜色");
  names.push_back("选择框_" + prefix + "含税");
  return names;
}

// One record with the pages that feed it, its saver and loader, its settings cell and the controls
// that must survive the trip. A new record type needs one more row in the table below, not a new
// test.
struct RoundTrip {
  const char* name;
  std::vector<int> pages;
  Operation save;
  Operation load;
  int row, column;
  // Counts each position of the record, also those stored empty or as a fixed 0. The general
  // record has 25: the 23 names in kept, the box left empty and the platform type. The column has
  // 28: 23 of the head, 3 kept, the notes and one 0.
  std::size_t fields;
  // Must not be null: the tests look at its first character to tell a part page from the general
  // one.
  const char* prefix;             // the part page's, "" for the others
  std::vector<std::string> kept;  // besides the head of a part page
  std::vector<const char*> radios;  // ticked before the save (and kept)
  const char* empty;              // an edit box left empty
};

// The table is built on the first call and then shared, so it is handed out const and a test
// copies the parts it wants to extend.
const std::vector<RoundTrip>& roundTrips() {
  static const std::vector<RoundTrip> trips = {
      {"general", {0, 1}, Template_SavePlatformGeneral, Template_LoadPlatformGeneral, 1, 55, 25, "",
       {"编辑框_平台总长", "编辑框_平台总宽", "编辑框_平台荷载", "编辑框_平台柱高", "编辑框_主梁跨长", "编辑框_次梁跨宽",
        "编辑框_次梁间距", "组合框_主梁方向", "编辑框_主梁长度", "编辑框_次梁长度", "编辑框_跨梁间距", "编辑框_平台自重",
        "编辑框_恒载系数", "编辑框_活载系数", "组合框_钢材类型", "编辑框_主梁自重", "编辑框_次梁自重", "编辑框_次梁数量",
        "编辑框_柱长细比", "编辑框_主梁挠比", "编辑框_次梁挠比", "编辑框_主梁跨数", "编辑框_次梁跨数"},
       {"单选框_C梁平台"}, "编辑框_平台总高"},
      {"column", {2}, Template_SavePlatformColumn, Template_LoadPlatformColumn, 1, 59, 28, "立柱",
       {"选择列表框_立柱", "编辑框_立柱图号", "编辑框_立柱工艺"}, {}, "编辑框_立柱说明"},
      {"base plate", {3}, Template_SavePlatformBasePlate, Template_LoadPlatformBasePlate, 2, 59, 30, "底板",
       {"编辑框_板墙间隙横", "编辑框_板墙间隙竖", "编辑框_立柱间距横", "编辑框_立柱间距竖", "编辑框_底板图号",
        "编辑框_底板工艺"}, {}, "编辑框_底板说明"},
      {"base rib", {4}, Template_SavePlatformBaseRib, Template_LoadPlatformBaseRib, 3, 59, 26, "底筋",
       {"编辑框_底筋小立边", "编辑框_底筋图号"}, {}, "编辑框_底筋图号"},
      {"top plate", {5}, Template_SavePlatformTopPlate, Template_LoadPlatformTopPlate, 4, 59, 28, "顶板",
       {"编辑框_顶板图号", "编辑框_顶板工艺"}, {}, "编辑框_顶板说明"},
      {"top rib", {6}, Template_SavePlatformTopRib, Template_LoadPlatformTopRib, 5, 59, 26, "顶筋",
       {"编辑框_顶筋小立边"}, {"单选框_双向"}, "编辑框_顶筋图号"},
      {"main beam", {7}, Template_SavePlatformMainBeam, Template_LoadPlatformMainBeam, 6, 59, 28, "主梁",
       {"组合框_主梁截面", "编辑框_梁梁间隙", "编辑框_主梁图号", "编辑框_主梁工艺"}, {}, "编辑框_主梁说明"},
      {"main-beam rib", {8}, Template_SavePlatformMainBeamRib, Template_LoadPlatformMainBeamRib, 7, 59, 26, "主梁筋",
       {}, {}, "编辑框_主梁筋图号"},
      {"closure", {9}, Template_SavePlatformClosure, Template_LoadPlatformClosure, 8, 59, 26, "封口", {"编辑框_封口图号"},
       {}, "编辑框_封口角度Z"},
      {"secondary beam", {10}, Template_SavePlatformSecondaryBeam, Template_LoadPlatformSecondaryBeam, 9, 59, 29, "次梁",
       {"组合框_次梁截面", "编辑框_主次梁间隙", "编辑框_边次梁长度", "编辑框_次梁图号", "编辑框_次梁工艺"},
       {"单选框_次梁平接"}, "编辑框_次梁说明"},
      {"beam connection", {11}, Template_SavePlatformBeamConnection, Template_LoadPlatformBeamConnection, 1, 60, 26,
       "次梁连接", {}, {}, "编辑框_次梁连接图号"},
      {"horizontal bracing", {13}, Template_SavePlatformHorizontalBracing, Template_LoadPlatformHorizontalBracing, 2,
       60, 32, "水平支撑",
       {"编辑框_水平支撑距左边", "编辑框_水平支撑距底边", "编辑框_水平支撑伸出", "编辑框_水平支撑图号",
        "编辑框_水平支撑工艺"},
       {"单选框_角铁"}, "编辑框_水平支撑说明"},
      {"column bracing", {14}, Template_SavePlatformColumnBracing, Template_LoadPlatformColumnBracing, 3, 60, 33,
       "柱间支撑",
       {"编辑框_柱间支撑距左边", "编辑框_柱间支撑距底边", "编辑框_柱间支撑伸出", "编辑框_横距", "编辑框_竖距",
        "编辑框_柱间支撑图号", "编辑框_柱间支撑工艺"},
       {"单选框_柱间支撑角铁", "单选框_人形"}, "编辑框_柱间支撑说明"},
      {"guardrail", {12}, Template_SavePlatformGuardrail, Template_LoadPlatformGuardrail, 7, 60, 26, "护板",
       {"编辑框_栏柱间隙"}, {"单选框_侧", "单选框_凸接"}, "编辑框_护板利率"},
  };
  return trips;
}

}  // namespace

TEST_F(PlatformTemplateTest, EveryControlTheDescriptorsNameIsInTheWindow) {
  // A record naming a control the window lacks would store "" or 0 there for ever.
  for (const RoundTrip& trip : roundTrips()) {
    for (const std::string& name : trip.kept) EXPECT_NE(Platform_FindControl(name), nullptr) << name;
    // The general record has no part prefix, and names built from "" would match no control.
    if (*trip.prefix)
      for (const std::string& name : headOf(trip.prefix)) EXPECT_NE(Platform_FindControl(name), nullptr) << name;
  }
}

// Saves each record from one set of values, overwrites the pages with another, loads, and compares
// the controls with what they held at the save. A control that the saver or the loader forgets
// keeps its second value and is named in the failure.
TEST_F(PlatformTemplateTest, EveryRecordComesBackAsItWasSaved) {
  for (const RoundTrip& trip : roundTrips()) {
    // Starts each record from the defaults, so nothing set for the one before can reach this one.
    Platform_ResetDesign();
    scatter(trip.pages, 100);
    // The ticks and the emptied box come after the scatter, which skips radio buttons and would
    // fill the box again.
    for (const char* radio : trip.radios) Platform_SetChecked(radio, true);
    Platform_SetText(trip.empty, "");
    // The guardrail saver also stores the post connection and refuses a spacing of 0, so the
    // spacing gets a plain number.
    if (std::string(trip.name) == "guardrail") Platform_SetText("编辑框_护柱间距", "1200");
    trip.save();
    // Stops the test at the first refusal, since the cell would then hold no record to compare.
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(messages().empty()) << trip.name << ": " << messages().front();
    const std::string record = Settings_Read(trip.row, trip.column);
    EXPECT_EQ(PlatformRecord_FieldCount(record), trip.fields) << trip.name << ": " << record;
    // Works on a copy that grows by the head, the radio buttons and the emptied box, because the
    // table is shared by the tests.
    std::vector<std::string> kept = trip.kept;
    if (*trip.prefix)
      for (const std::string& name : headOf(trip.prefix)) kept.push_back(name);
    for (const char* radio : trip.radios) kept.push_back(radio);
    kept.push_back(trip.empty);
    // Text and value are joined into one string, so edit boxes, ticks, colours and choices can all
    // be compared the same way, whichever of the two a control uses.
    std::vector<std::pair<std::string, std::string>> saved;
    for (const std::string& name : kept)
      saved.emplace_back(name, Platform_ControlText(name) + "|" + std::to_string(Platform_ControlValue(name)));

    Platform_ResetDesign();
    // The second seed moves each edit box by 400, from "101.5" to "501.5" for example, so a box
    // the loader does not write differs from the saved state. The box saved empty is filled here
    // as well and must come back empty.
    scatter(trip.pages, 500);
    trip.load();
    for (const auto& [name, state] : saved)
      EXPECT_EQ(Platform_ControlText(name) + "|" + std::to_string(Platform_ControlValue(name)), state)
          << trip.name << ": " << name;
    // Loading a complete record must be silent too; the earlier check covered only the save.
    EXPECT_TRUE(messages().empty()) << trip.name;
  }
}

TEST_F(PlatformTemplateTest, FieldsWrittenAsZeroOrNotReadAreAsTheRecordsSay) {
  Platform_SetText("编辑框_立柱截面宽", "100");
  Platform_SetText("编辑框_立柱截面高", "100");
  Template_SavePlatformColumn();
  // Positions count from 0. The colour is at 10, so 11 and 12 are the two places behind it, and 25
  // lies between the drawing number and the process text. at() throws on a record that is too
  // short, which fails the test instead of reading past the end.
  const std::vector<std::string> column = Text_Split(Settings_Read(1, 59), "/");
  EXPECT_EQ(column.at(11), "0");
  EXPECT_EQ(column.at(12), "0");
  EXPECT_EQ(column.at(25), "0");

  // 编辑框_a and _b are written, not read; the guard plate keeps no drawing number.
  Platform_SetText("编辑框_水平支撑截面宽", "1");
  Platform_SetText("编辑框_水平支撑截面高", "1");
  Platform_SetText("编辑框_a", "777");
  Template_SavePlatformHorizontalBracing();
  EXPECT_EQ(Text_Split(Settings_Read(2, 60), "/").at(30), "777");
  // Changes the box after the save: if the loader did read position 30, 777 would come back
  // instead of 1.
  Platform_SetText("编辑框_a", "1");
  Template_LoadPlatformHorizontalBracing();
  EXPECT_EQ(Platform_Text("编辑框_a"), "1");

  // A guard plate record of 26 fields whose last three are letters. They must not reach the page,
  // so the drawing number typed next has to survive the load.
  Settings_Write(7, 60, "1/2/3/4/5/6/7/8/9/10/11/0/0/14/15/16/17/18/19/20/21/22/含税/x/y/z");
  Platform_SetText("编辑框_护板图号", "H-1");
  Template_LoadPlatformGuardrail();
  EXPECT_EQ(Platform_Text("编辑框_护板图号"), "H-1");
  EXPECT_EQ(Platform_Text("编辑框_护板截面宽"), "1");
  Platform_SetText("编辑框_护板截面宽", "5");
  Platform_SetText("编辑框_护板截面高", "5");
  Template_SavePlatformGuardrail();
  // The tax mark comes from the record just loaded. The last three positions are written as 0,
  // neither carried over from x/y/z nor filled with the H-1 that is still in the box.
  EXPECT_TRUE(Settings_Read(7, 60).ends_with("/含税/0/0/0")) << Settings_Read(7, 60);
}

TEST_F(PlatformTemplateTest, TheGeneralRecordsChoices) {
  Platform_SetText("编辑框_平台总长", "9000");
  // With no type ticked the last field is empty, so the record ends in its separator and still
  // counts 25 fields.
  for (const char* type : {"单选框_货架平台", "单选框_C梁平台", "单选框_重型平台"}) Platform_SetChecked(type, false);
  Template_SavePlatformGeneral();
  const std::string record = Settings_Read(1, 55);
  EXPECT_TRUE(record.ends_with("/")) << record;
  EXPECT_EQ(PlatformRecord_FieldCount(record), 25u);
  Platform_SetChecked("单选框_重型平台", true);
  // The stored record names no type, so the tick set after the save must outlive the load.
  Template_LoadPlatformGeneral();
  EXPECT_TRUE(Platform_Checked("单选框_重型平台"));  // no type: the radios kept

  struct Case {
    const char* direction;
    const char* steel;
    int directionIndex;
    int steelIndex;
  };
  // Only 横向 gives direction index 0 and only Q235 gives steel index 0 among these texts; an
  // unknown or empty text falls to index 1 without a message.
  for (const Case& c : {Case{"横向", "Q235", 0, 0}, Case{"x", "Q345", 1, 1}, Case{"", "", 1, 1}}) {
    // Starts from 25 fields of "1" and replaces the direction at 7, the steel at 14 and the type
    // at 24, all counted from 0.
    std::vector<std::string> fields(25, "1");
    fields[7] = c.direction;
    fields[14] = c.steel;
    fields[24] = "2";
    Settings_Write(1, 55, Text_Join(fields, "/"));
    // Sets the opposite direction first, so the expected index can only come from the load: where
    // 0 is expected the box starts at 1.
    Platform_SetIndex("组合框_主梁方向", 1 - c.directionIndex);
    Template_LoadPlatformGeneral();
    EXPECT_EQ(Platform_Index("组合框_主梁方向"), c.directionIndex) << c.direction;
    EXPECT_EQ(Platform_Index("组合框_钢材类型"), c.steelIndex) << c.steel;
    // Type "2" ticks this button, although 单选框_重型平台 was ticked before the loop.
    EXPECT_TRUE(Platform_Checked("单选框_C梁平台"));
  }
  // Fewer than 4 fields: nothing, and no message.
  Settings_Write(1, 55, "1/2/3");
  // Three fields are one short of the least that loads; the reaction test at the end of the file
  // loads a record of four.
  Platform_SetText("编辑框_平台总长", "kept");
  Template_LoadPlatformGeneral();
  EXPECT_EQ(Platform_Text("编辑框_平台总长"), "kept");
  EXPECT_TRUE(messages().empty());
}

TEST_F(PlatformTemplateTest, BracingProfilesAndPatterns) {
  Platform_SetText("编辑框_水平支撑截面宽", "1");
  Platform_SetText("编辑框_水平支撑截面高", "1");
  Platform_SetChecked("单选框_圆管", true);
  Template_SavePlatformHorizontalBracing();
  // The round tube is stored as 圆形. Loading that word ticks 单选框_扁铁, so this choice does not come
  // back as it was saved.
  EXPECT_EQ(Text_Split(Settings_Read(2, 60), "/").at(25), "圆形");
  // Moves the tick elsewhere before the load, so the result below must come from the record.
  Platform_SetChecked("单选框_角铁", true);
  Template_LoadPlatformHorizontalBracing();
  EXPECT_TRUE(Platform_Checked("单选框_扁铁"));
  EXPECT_FALSE(Platform_Checked("单选框_角铁"));

  // Column bracing: C型钢1 is stored as 扁铁; the pattern shows and hides as a click does.
  Platform_SetText("编辑框_柱间支撑截面宽", "1");
  Platform_SetText("编辑框_柱间支撑截面高", "1");
  Platform_SetChecked("单选框_C型钢1", true);
  // A user click, not a set from code, because the click's handler shows and hides the distance
  // controls. The visibility noted next is the pattern that the loader has to reproduce.
  Platform_UserClick("单选框_八字");
  const std::vector<bool> shownAfterClick = {Platform_Visible("分组框_距离"), Platform_Visible("编辑框_横距")};
  Template_SavePlatformColumnBracing();
  std::vector<std::string> fields = Text_Split(Settings_Read(3, 60), "/");
  EXPECT_EQ(fields.at(25), "扁铁");
  EXPECT_EQ(fields.at(27), "八字");
  // Clicks the other pattern before loading, so that both the tick and the visibility have to be
  // brought back by the loader.
  Platform_UserClick("单选框_交叉");
  Template_LoadPlatformColumnBracing();
  EXPECT_TRUE(Platform_Checked("单选框_八字"));
  EXPECT_TRUE(Platform_Checked("单选框_柱间支撑扁铁"));
  EXPECT_EQ((std::vector<bool>{Platform_Visible("分组框_距离"), Platform_Visible("编辑框_横距")}), shownAfterClick);

  // An empty field 27 leaves the pattern and the distances as they are.
  fields[27] = "";
  Settings_Write(3, 60, Text_Join(fields, "/"));
  // Starts from 交叉 with its own visibility. Had the loader taken the empty field for a pattern,
  // the tick or the visibility would change.
  Platform_UserClick("单选框_交叉");
  const std::vector<bool> shownBefore = {Platform_Visible("分组框_距离"), Platform_Visible("编辑框_横距")};
  Template_LoadPlatformColumnBracing();
  EXPECT_TRUE(Platform_Checked("单选框_交叉"));
  EXPECT_FALSE(Platform_Checked("单选框_八字"));
  EXPECT_EQ((std::vector<bool>{Platform_Visible("分组框_距离"), Platform_Visible("编辑框_横距")}), shownBefore);
}

// The guardrail page fills two cells: the connection at (4, 60), then the plate at (7, 60). The
// first save is refused before the connection is written, the second one between the two cells.
TEST_F(PlatformTemplateTest, TheGuardrailPageStoresTheConnectionFirst) {
  // Marker texts show whether a refused save has touched a cell.
  Settings_Write(4, 60, "old");
  Settings_Write(7, 60, "old plate");
  Platform_SetText("编辑框_护柱间距", "0");
  Template_SavePlatformGuardrail();
  EXPECT_EQ(messages(), std::vector<std::string>{kTemplateGuardSpacingMessage});
  EXPECT_EQ(Settings_Read(4, 60), "old");
  // Messages pile up until cleared, and the next check compares the whole list.
  clearMessages();
  Platform_SetText("编辑框_护柱间距", "1500");
  Platform_SetText("编辑框_栏柱间隙", "8");
  Platform_SetChecked("单选框_上", true);
  Platform_SetChecked("单选框_平接", true);
  // Without a plate width the plate's saver reports an incomplete page. By then the connection is
  // already stored as side, spacing, joint and gap, while the plate cell keeps its old text.
  Platform_SetText("编辑框_护板截面宽", "");
  Template_SavePlatformGuardrail();
  EXPECT_EQ(messages(), std::vector<std::string>{kTemplateIncompleteMessage});
  EXPECT_EQ(Settings_Read(4, 60), "上/1500/平/8");
  EXPECT_EQ(Settings_Read(7, 60), "old plate");

  // Loading: "上" ticks 上; any other text 侧; a connection of fewer than 3 fields loads nothing.
  Settings_Write(4, 60, "x/900/y/3");
  Template_LoadPlatformGuardrail();
  EXPECT_TRUE(Platform_Checked("单选框_侧"));
  EXPECT_TRUE(Platform_Checked("单选框_凸接"));
  EXPECT_EQ(Platform_Text("编辑框_护柱间距"), "900");
  // Two fields are too few. Had the record been read, 上 would be ticked instead of 侧, which is
  // still set from the load before.
  Settings_Write(4, 60, "上/1");
  Template_LoadPlatformGuardrail();
  EXPECT_TRUE(Platform_Checked("单选框_侧"));
}

TEST_F(PlatformTemplateTest, ShortRecordsAndSwitchRecords) {
  // 16 fields: the head up to the hardware amount; the rest of the page kept.
  Platform_SetText("编辑框_立柱利率", "kept");
  Platform_SetText("编辑框_立柱图号", "kept");
  // Sixteen fields, with letters in the two positions that the saver writes as 0. The interest
  // rate and the drawing number lie beyond the end, so their texts must stay.
  Settings_Write(1, 59, "1/2/3/4/5/6/7/8/9/10/11/x/y/14/15/16");
  Template_LoadPlatformColumn();
  EXPECT_EQ(Platform_Text("编辑框_立柱截面宽"), "1");
  EXPECT_EQ(Platform_Colour("颜色选择器_立柱颜色"), 11);
  EXPECT_EQ(Platform_Text("编辑框_立柱五金价格"), "16");
  EXPECT_EQ(Platform_Text("编辑框_立柱亏损重量"), "");
  EXPECT_EQ(Platform_Text("编辑框_立柱利率"), "kept");
  EXPECT_EQ(Platform_Text("编辑框_立柱图号"), "kept");
  EXPECT_TRUE(messages().empty());

  // A record ending with "/" has an empty last field, which counts.
  Settings_Write(1, 59, "1/2/3/4/5/6/7/8/9/10/11/x/y/14/15/");
  Template_LoadPlatformColumn();
  // The box held 16 from the load before, so "" shows that the empty sixteenth field was read.
  // Were it not counted, the record would have only 15 fields.
  EXPECT_EQ(Platform_Text("编辑框_立柱五金价格"), "");
  EXPECT_TRUE(messages().empty());

  // Eight ticks in the order of the list below, each followed by a separator, the last one
  // included.
  Settings_Write(5, 60, "1/0/1/0/1/0/1/0/");
  Template_LoadPlatformDimensionFlags();
  const std::vector<std::pair<const char*, bool>> flags = {
      {"选择框_标注上", true},    {"选择框_标注下", false},   {"选择框_标注左", true},    {"选择框_标注右", false},
      {"选择框_标注左上", true},  {"选择框_标注左下", false}, {"选择框_标注右上", true}, {"选择框_标注右下", false}};
  for (const auto& [box, ticked] : flags) EXPECT_EQ(Platform_Checked(box), ticked) << box;
  // An empty cell must leave the ticks as they are, not clear them; the save that follows then
  // gives the same record again.
  Settings_Write(5, 60, "");
  Template_LoadPlatformDimensionFlags();
  for (const auto& [box, ticked] : flags) EXPECT_EQ(Platform_Checked(box), ticked) << box;
  Template_SavePlatformDimensionFlags();
  EXPECT_EQ(Settings_Read(5, 60), "1/0/1/0/1/0/1/0/");
}

TEST_F(PlatformTemplateTest, TheSwitchSaversSaveTheTemplateDocumentOnlyInThePlanView) {
  // Makes the document report view mode 3, in which the saver asks for another view. The hook is
  // shared by the whole program, so it is taken out again as soon as the save is done.
  DocHooks.viewMode = [] { return 3; };
  Platform_SetChecked("选择框_底板", true);
  Template_SavePlatformPartFlags();
  DocHooks.viewMode = nullptr;
  // The 15 flags are in their cell although the message was shown: the record does not depend on
  // the view, and its first flag is the ticked 底板.
  EXPECT_EQ(PlatformRecord_FieldCount(Settings_Read(6, 60)), 15u);
  EXPECT_TRUE(Settings_Read(6, 60).starts_with("1/")) << Settings_Read(6, 60);
  EXPECT_EQ(messages(), std::vector<std::string>{"请切换到前视图，再存为样板。"});
}

TEST_F(PlatformTemplateTest, LoadingAllOnEmptyCellsShowsTheMessageOncePerPartRecord) {
  const auto before = snapshot();
  Template_LoadPlatformAll();
  // The 13 are the records of the table above without the general one. That one and the switch
  // records stay silent on empty cells.
  EXPECT_EQ(messages(), std::vector<std::string>(13, kTemplateNotSavedMessage));
  EXPECT_EQ(snapshot(), before);
}

TEST_F(PlatformTemplateTest, SaversRefuseTextsThatBreakTheirRecords) {
  struct Case {
    Operation save;
    int row, column;
    const char* control;
    const char* text;
    // A string and not a char, because § takes more than one byte in UTF-8.
    const char* character;
  };
  const std::vector<Case> cases = {
      {Template_SavePlatformColumn, 1, 59, "编辑框_立柱说明", "a/b", "/"},
      {Template_SavePlatformColumn, 1, 59, "编辑框_立柱工艺", "a#b", "#"},
      {Template_SavePlatformMainBeam, 6, 59, "编辑框_主梁钢材价格", "5&", "&"},
      {Template_SavePlatformGeneral, 1, 55, "编辑框_平台荷载", "§", "§"},
      {Template_SavePlatformHorizontalBracing, 2, 60, "编辑框_b", "1/2", "/"},
      {Template_SavePlatformGuardrail, 4, 60, "编辑框_栏柱间隙", "8/9", "/"},
      {Template_SavePlatformGuardrail, 7, 60, "编辑框_护板说明", "x#", "#"},
  };
  for (const Case& c : cases) {
    Platform_ResetDesign();
    scatter({0, 1, 2, 6, 7, 12, 13}, 1);
    // Comes after the scatter, which may write its own number here, so that the spacing gives no
    // cause for a second message.
    Platform_SetText("编辑框_护柱间距", "1500");
    if (!Platform_FindControl(c.control)) continue;  // the guard plate has no notes box
    Settings_Write(c.row, c.column, "old");
    Settings_Write(4, 60, "old");
    Platform_SetText(c.control, c.text);
    clearMessages();
    c.save();
    // The checks below index the first message, so the test stops here unless there is exactly
    // one.
    ASSERT_EQ(messages().size(), 1u) << c.control;
    EXPECT_NE(messages()[0].find(std::string("“") + c.character + "”"), std::string::npos) << messages()[0];
    // substr counts bytes, and a common Chinese character takes three in UTF-8, so this looks for
    // the first character of the box's label in the message.
    EXPECT_NE(messages()[0].find(Platform_FindControl(c.control)->label.substr(0, 3)), std::string::npos)
        << messages()[0];
    EXPECT_EQ(Settings_Read(c.row, c.column), "old") << c.control;
    EXPECT_EQ(Settings_Read(4, 60), "old") << c.control;  // nothing of the guardrail page either
  }
  // The guard connection is not in the data file: "#" goes into its cell.
  Platform_SetText("编辑框_栏柱间隙", "#8");
  Platform_SetChecked("单选框_上", true);
  Platform_SetChecked("单选框_平接", true);
  clearMessages();
  Template_SavePlatformGuardrail();
  // The 1500 is left from the last pass of the loop, which sets the spacing before it skips its
  // case.
  EXPECT_EQ(Settings_Read(4, 60), "上/1500/平/#8");
}

TEST_F(PlatformTemplateTest, TheButtonsRunTheirSaversAndLoaders) {
  Platform_SetText("编辑框_顶板截面宽", "77");
  Platform_SetText("编辑框_顶板截面高", "66");
  Platform_UserClick("按钮_顶板存为模版");
  EXPECT_TRUE(Settings_Read(4, 59).starts_with("77/66/")) << Settings_Read(4, 59);
  Platform_SetText("编辑框_顶板截面宽", "1");
  Platform_UserClick("按钮_顶板载入模版");
  EXPECT_EQ(Platform_Text("编辑框_顶板截面宽"), "77");
  Platform_UserClick("按钮_全部截入");
  // The top plate has just been stored, so one of the 13 part records loads without a message.
  EXPECT_EQ(messages().size(), 12u);  // the other 12 part records are empty
  // These buttons are not clicked: the check is only that each has a reaction attached.
  for (const char* button : {"按钮_存为模版1", "按钮_载入模版1", "按钮_存为模版", "按钮_载入模版", "按钮_护板存为模版",
                             "按钮_标注载入模版", "按钮_选项载入模版", "按钮_保存数据", "按钮_打开数据"})
    EXPECT_NE(Platform_ReactionOf(button), nullptr) << button;
}

TEST_F(PlatformTemplateTest, PresetsLoadTheTopPlateThroughTheHook) {
  // Clicking the platform type reaches the top plate's loader only through this hook, so the test
  // connects it first. The width 321 can then only come from the cell.
  PlatformTemplates.loadTopPlate = Template_LoadPlatformTopPlate;
  Settings_Write(4, 59, "321/123/3/4/5/6/7/8/9/10/11/0/0/14/15/16");
  Platform_UserClick("单选框_重型平台");
  EXPECT_EQ(Platform_Text("编辑框_顶板截面宽"), "321");
}

TEST_F(PlatformTemplateTest, EveryShippedPlatformCellLoadsAndSavesBackAsItWas) {
  const std::vector<ShippedCell> cells = shippedPlatformCells();
  // Sixteen savers fill these 17 cells, because the guardrail saver writes two of them.
  ASSERT_EQ(cells.size(), 17u);
  for (const ShippedCell& cell : cells) {
    Settings_Write(cell.row, cell.column, cell.text);
    // A count of 0 means that no field count is given for the cell, so its length is not checked.
    const std::size_t count = Template_PlatformFieldCount(cell.row, cell.column);
    if (count > 0) EXPECT_EQ(PlatformRecord_FieldCount(cell.text), count) << cell.row << "," << cell.column;
  }
  Template_LoadPlatformAll();
  EXPECT_TRUE(messages().empty()) << messages().front();
  // Empties the cells after the load. Otherwise a saver that wrote nothing would still pass the
  // comparison at the end.
  for (const ShippedCell& cell : cells) Settings_Write(cell.row, cell.column, "");
  DocHooks.viewMode = [] { return 3; };  // the switch savers then leave the template document alone
  for (Operation save : {Template_SavePlatformGeneral, Template_SavePlatformColumn, Template_SavePlatformBasePlate,
                         Template_SavePlatformBaseRib, Template_SavePlatformTopPlate, Template_SavePlatformTopRib,
                         Template_SavePlatformMainBeam, Template_SavePlatformMainBeamRib, Template_SavePlatformClosure,
                         Template_SavePlatformSecondaryBeam, Template_SavePlatformBeamConnection,
                         Template_SavePlatformGuardrail, Template_SavePlatformHorizontalBracing,
                         Template_SavePlatformColumnBracing, Template_SavePlatformDimensionFlags,
                         Template_SavePlatformPartFlags})
    save();
  DocHooks.viewMode = nullptr;
  for (const ShippedCell& cell : cells)
    EXPECT_EQ(Settings_Read(cell.row, cell.column), cell.text) << cell.row << "," << cell.column;
  EXPECT_EQ(Settings_Read(4, 60), "上/1500/平/8");
}

TEST_F(PlatformTemplateTest, LoadedEditBoxesRunTheirReactionsAndChoicesRunNone) {
  // The fourth field is the column height. Four fields are enough to load, and the rest of the
  // page is not needed for this reaction.
  Settings_Write(1, 55, "9000/1/2/2750");  // 平台柱高: copied into the column's length by its reaction
  Template_LoadPlatformGeneral();
  EXPECT_EQ(Platform_Text("编辑框_立柱长"), "2750");
  // The index of 选择列表框_立柱 is set without its handler: the column page is not refilled.
  Settings_Write(1, 59, "1/2/3/4/5/6/7/8/9/10/11/0/0/14/15/16/17/18/19/20/21/22/含税/2/Z/0/a/b");
  Template_LoadPlatformColumn();
  EXPECT_EQ(Platform_Index("选择列表框_立柱"), 2);
  // The width is still the record's first field; a refill of the page by the list's handler would
  // have replaced it.
  EXPECT_EQ(Platform_Text("编辑框_立柱截面宽"), "1");
  EXPECT_EQ(Platform_Text("编辑框_立柱说明"), "b");
}
