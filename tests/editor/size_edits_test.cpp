// Height, length and width of the selection: unpriced rows, priced rows repriced
// to the cent, floor slabs, refusals, cancelled and bad input.
#include "editor/editing_fixture.h"

namespace {

using SizeEdits = EditingFixture;

// A formed part 2000 x 400 x 2 mm, 2 coated faces, steel 5000 per tonne, coating 20
// per m², hardware 10, loss 1 kg, processing 1 per kg, tax 13 % included, no margin;
// 19 fields, the last one 受粉面.
std::string PartList(const char* length = "2000", const char* width = "400", const char* thickness = "2") {
  // The three parameters fill the unfolded length, width and thickness, fields 1 to 3; the other
  // 16 stay fixed. The closing slash ends field 19 and does not start a twentieth.
  return std::string(length) + "/" + width + "/" + thickness + "/0/0/5000/20/10/1/1/0/0/13/0/含税/0/0/0/2/";
}
const char* const kOldCost = "12.56v1.6v12.56v0v0v122.36v15.91v138.27v0";

// A slab list of 22 fields: panel width 500, plate heights 97 and 100, 30 kg per m²,
// steel 5000, coating 20, hardware 10 per m², processing 1 per kg, tax 13 % included,
// coated area 2 m² per m².
const char* const kSlabList = "500/97/0/100/0/0/0/30/0/5000/20/0/13/10/0/1/0/0/含税/0/0/2/";

using Member = void (*)();

// The two expected values belong to the two selected rows, which start at 300 and 500; where
// nothing may be written they repeat those starting sizes.
struct UnpricedCase {
  const char* name;
  Member command;
  const char* column;
  const char* prompt;
  std::string answer;
  bool confirmed;
  float expected[2];
  bool badNumber;
};

// Zero is a valid number, so it brings no message, but it is not written either. Spaces around a
// number are accepted, as " 650.5 " shows.
TEST_F(SizeEdits, UnpricedRowsTakeTheValueAndCancelOrBadInputChangesNothing) {
  const UnpricedCase cases[] = {
      {"ok", Objects_SetHeight, "物体高度", "请输入物体的新高度！", "800", true, {800, 800}, false},
      {"cancel", Objects_SetHeight, "物体高度", "请输入物体的新高度！", "", false, {300, 500}, false},
      {"bad", Objects_SetLength, "物体长度", "请输入物体的新长度！", "12abc", true, {300, 500}, true},
      {"zero", Objects_SetWidth, "物体宽度", "请输入物体的新宽度！", "0", true, {300, 500}, false},
      {"width", Objects_SetWidth, "物体宽度", "请输入物体的新宽度！", " 650.5 ", true, {650.5f, 650.5f}, false},
  };
  for (const UnpricedCase& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionIds.clear();
    // The prompts and messages are compared as whole lists and the renders as an exact count, so
    // each case has to start from none.
    ui.events.clear();
    renders = 0;
    const auto ids = select({{"墙体", 300, 300, 300}, {"柱子", 500, 500, 500}});
    ui.answerInput(c.answer, c.confirmed);
    // Bad input alone opens a message box, so an answer is queued for that case only.
    if (c.badNumber) ui.answerMessage(UiAnswer::Ok);
    c.command();
    EXPECT_EQ(inputs(), std::vector<std::string>{std::string(c.prompt) + "|300"});
    EXPECT_EQ(ui.messages(), c.badNumber ? std::vector<std::string>{kEditorBadNumberMessage} : std::vector<std::string>{});
    EXPECT_EQ(number(ids[0], c.column), c.expected[0]);
    EXPECT_EQ(number(ids[1], c.column), c.expected[1]);
    // This path renders once whatever the outcome, even after a cancel or a refused number.
    EXPECT_EQ(renders, 1);
  }
}

TEST_F(SizeEdits, EmptySelectionShowsTheMembersMessage) {
  const std::pair<Member, const char*> cases[] = {{Objects_SetHeight, "请先选择需要改变高度的物体！"},
                                                  {Objects_SetLength, "请先选择需要改变长度的物体！"},
                                                  {Objects_SetWidth, "请先选择需要改变宽度的物体！"}};
  for (const auto& [command, message] : cases) {
    ui.answerMessage(UiAnswer::Ok);
    command();
    EXPECT_EQ(ui.messages().back(), message);
  }
}

// The unfolded preset is the stored unfolded size plus the growth of the formed size: width 400 to
// 600 offers 400 + 200 = 600, and height 100 to 101 adds its 1 mm to the sheet thickness, 2 + 1 =
// 3.
struct PricedCase {
  const char* name;
  Member command;
  const char* column;
  float oldSize, newSize;
  const char* unfoldedPrompt;
  const char* unfoldedPreset;
  std::string expectedList;
  std::string expectedCost;
};

// A priced row runs through three dialogs: the new formed size, the question whether the unfolded
// size grows too, and the unfolded size itself. With length 2500 the weight is 15.7 kg and the
// coated area 2 m², so 16.7 x 5 + 40 + 10 + 15.7 = 149.2, with tax 19.4 it comes to 168.6.
TEST_F(SizeEdits, PricedPartRewritesItsUnfoldedSizeAndIsRepricedToTheCent) {
  const PricedCase cases[] = {
      {"length", Objects_SetLength, "物体长度", 2000, 2500, "请输入物体的新展开长度！", "2500", PartList("2500"),
       "15.7v2v15.7v0v0v149.2v19.4v168.6v0"},
      {"width", Objects_SetWidth, "物体宽度", 400, 600, "请输入物体的新展开宽度！", "600", PartList("2000", "600"),
       "18.84v2.4v18.84v0v0v176.04v22.89v198.93v0"},
      {"height", Objects_SetHeight, "物体高度", 100, 101, "请输入物体的新展开高度/料厚！", "3",
       PartList("2000", "400", "3"), "18.84v1.6v18.84v0v0v160.04v20.81v180.85v0"},
  };
  for (const PricedCase& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionIds.clear();
    ui.events.clear();
    EditingRow row{"横梁", 2000, 400, 100, kOldCost, PartList()};
    // Two equal rows show that the new list and price reach the whole selection and not just the
    // row that supplied the presets.
    const auto ids = select({row, row});
    ui.answerInput(Text_FromFloat(c.newSize));
    ui.answerMessage(UiAnswer::Yes);
    ui.answerInput(c.unfoldedPreset);  // accepted at the preset
    c.command();
    ASSERT_EQ(inputs().size(), 2u);
    EXPECT_EQ(inputs()[1], std::string(c.unfoldedPrompt) + "|" + c.unfoldedPreset);
    for (std::int64_t id : ids) {
      EXPECT_EQ(number(id, c.column), c.newSize);
      EXPECT_EQ(text(id, "三维文件名"), c.expectedList);
      EXPECT_EQ(text(id, "绘图名称二维"), c.expectedCost);
    }
    EXPECT_EQ(ParamList_Split(text(ids[0], "三维文件名")).size(), 19u);  // no field added
    EXPECT_EQ(renders, 0);  // the priced path leaves the render to the board
  }
}

TEST_F(SizeEdits, QuestionShowsOldNewAndIncreaseAndNoChangesOnlyTheSize) {
  const auto ids = select({{"横梁", 2000, 400, 100, kOldCost, PartList()}});
  ui.answerInput("2500");
  ui.answerMessage(UiAnswer::No);
  Objects_SetLength();
  // The first event is the size prompt and the second the question. No third one follows, because
  // No skips the unfolded prompt.
  ASSERT_EQ(ui.events.size(), 2u);
  EXPECT_EQ(ui.events[1].text,
            "原成形长度为：2000\r\n新成形长度为：2500\r\n成形增加长度：500\r\n\r\n请问:截面展开长度是否同样增加: 500 ?\r\n"
            "点击: 是 钮,弹出 截面展开长度 输入界面。 \r\n点击: 否 钮,截面展开长度不做修改！ ");
  EXPECT_EQ(ui.events[1].buttons, UiButtons::YesNo);
  EXPECT_EQ(ui.events[1].icon, UiIcon::Information);
  EXPECT_EQ(number(ids[0], "物体长度"), 2500);
  EXPECT_EQ(text(ids[0], "三维文件名"), PartList());
  EXPECT_EQ(text(ids[0], "绘图名称二维"), kOldCost);
}

// Every selected row takes the new size; only rows of the first row's kind are
// repriced.
TEST_F(SizeEdits, MixedSelectionTakesTheSizeAndOnlyTheFirstRowsKindIsRepriced) {
  // The first row's kind 横梁 sets what is repriced. The third row differs in thickness, the fourth
  // is priced but of another kind, and the fifth has no price at all.
  const auto ids = select({{"横梁", 2000, 400, 100, kOldCost, PartList()},
                           {"横梁", 2000, 400, 100, kOldCost, PartList()},
                           {"横梁", 2000, 400, 100, kOldCost, PartList("2000", "400", "3")},
                           {"立柱", 2000, 400, 100, kOldCost, PartList()},
                           {"墙体", 2000, 400, 100}});
  ui.answerInput("2500");
  ui.answerMessage(UiAnswer::Yes);
  ui.answerInput("2500");
  Objects_SetLength();
  for (int i : {0, 1}) {
    EXPECT_EQ(number(ids[i], "物体长度"), 2500);
    EXPECT_EQ(text(ids[i], "三维文件名"), PartList("2500"));
    EXPECT_EQ(text(ids[i], "绘图名称二维"), "15.7v2v15.7v0v0v149.2v19.4v168.6v0");
  }
  // The same kind with a thicker sheet keeps its thickness and is priced from it.
  EXPECT_EQ(text(ids[2], "三维文件名"), PartList("2500", "400", "3"));
  // 2.5 m x 0.4 m x 3 mm weighs 23.55 kg: 24.55 x 5 + 40 + 10 + 23.55 = 196.3. Had the first row's
  // 2 mm been used, the price would equal that of the first two rows.
  EXPECT_EQ(text(ids[2], "绘图名称二维"), "23.55v2v23.55v0v0v196.3v25.52v221.82v0");
  // Rows of other kinds, priced or not, take the size and keep their lists.
  EXPECT_EQ(number(ids[3], "物体长度"), 2500);
  EXPECT_EQ(text(ids[3], "三维文件名"), PartList());
  EXPECT_EQ(text(ids[3], "绘图名称二维"), kOldCost);
  EXPECT_EQ(number(ids[4], "物体长度"), 2500);
  EXPECT_EQ(text(ids[4], "三维文件名"), "");
  EXPECT_EQ(text(ids[4], "绘图名称二维"), "");
}

// A stored margin (field 14) of 100 or more in a row to be repriced refuses the whole
// edit, sizes included, before anything is written; below 100 the edit goes through.
TEST_F(SizeEdits, AStoredMarginOfAHundredOrMoreRefusesTheRepricing) {
  struct Case {
    const char* margin;
    bool refused;
  };
  const Case cases[] = {{"99.5", false}, {"100", true}, {"150", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.margin);
    ui.events.clear();
    const std::string stored = std::string("2000/400/2/0/0/5000/20/10/1/1/0/0/13/") + c.margin + "/含税/0/0/0/2/";
    // The refusing margin sits in the second row, so the check has to go over the rows to be
    // repriced before the first one is written.
    select({{"横梁", 2000, 400, 100, kOldCost, PartList()}, {"横梁", 2000, 400, 100, kOldCost, stored}});
    const auto before = snapshot();
    ui.answerInput("2500");
    ui.answerMessage(UiAnswer::Yes);
    ui.answerInput("2500");
    if (c.refused) ui.answerMessage(UiAnswer::Ok);
    Objects_SetLength();
    // The question about the unfolded size counts as one message, and the refusal adds the second.
    ASSERT_EQ(ui.messages().size(), c.refused ? 2u : 1u);
    if (c.refused) {
      EXPECT_EQ(ui.messages().back(), "利率必须小于100！");
      EXPECT_EQ(snapshot(), before);
    } else {
      EXPECT_NE(snapshot(), before);
    }
  }
}

// The answers are listed in the order in which the dialogs come, so a case can stop at any prompt
// by ending its list there.
struct CancelCase {
  const char* name;
  Member command;
  std::vector<UiScriptedAnswer> answers;
};

UiScriptedAnswer Input(std::string text, bool confirmed = true) {
  UiScriptedAnswer a;
  a.kind = "input";
  a.text = std::move(text);
  a.confirmed = confirmed;
  return a;
}
UiScriptedAnswer Answer(UiAnswer answer) {
  UiScriptedAnswer a;
  a.kind = "message";
  a.answer = answer;
  return a;
}

// Nothing is written until the last prompt has a usable answer. In "unfolded cancelled" the size
// 2500 is already confirmed, yet it must not reach the rows. The bad width "5OO" is spelt with
// letters O.
TEST_F(SizeEdits, CancelOrBadInputAtAnyPromptLeavesEveryRowUnchanged) {
  const CancelCase cases[] = {
      {"size cancelled", Objects_SetLength, {Input("", false)}},
      {"size bad", Objects_SetLength, {Input("abc"), Answer(UiAnswer::Ok)}},
      {"unfolded cancelled", Objects_SetLength, {Input("2500"), Answer(UiAnswer::Yes), Input("", false)}},
      {"unfolded bad", Objects_SetWidth, {Input("500"), Answer(UiAnswer::Yes), Input("5OO"), Answer(UiAnswer::Ok)}},
      {"height cancelled", Objects_SetHeight, {Input("", false)}},
  };
  for (const CancelCase& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionIds.clear();
    select({{"横梁", 2000, 400, 100, kOldCost, PartList()}, {"横梁", 2000, 400, 100, kOldCost, PartList()}});
    const auto before = snapshot();
    // The answers go straight into the script's queue, since a case mixes inputs and message
    // buttons.
    ui.answers.insert(ui.answers.end(), c.answers.begin(), c.answers.end());
    c.command();
    EXPECT_EQ(snapshot(), before);
  }
}

// An unfolded length of 0 is a valid answer, unlike a cancel: the new size is kept, and the list
// and price stay as they were.
TEST_F(SizeEdits, UnfoldedLengthNotAboveZeroWritesOnlyTheSize) {
  const auto ids = select({{"横梁", 2000, 400, 100, kOldCost, PartList()}});
  ui.answerInput("2500");
  ui.answerMessage(UiAnswer::Yes);
  ui.answerInput("0");
  Objects_SetLength();
  EXPECT_EQ(number(ids[0], "物体长度"), 2500);
  EXPECT_EQ(text(ids[0], "三维文件名"), PartList());
  EXPECT_EQ(text(ids[0], "绘图名称二维"), kOldCost);
}

// A slab's list holds values per square metre, so a new length or width changes the price but
// leaves the list alone, and there is no question about an unfolded size.
TEST_F(SizeEdits, SlabLengthAndWidthAreRepricedOnTheFirstSlabOnly) {
  const auto ids = select({{"楼板", 2000, 1000, 100, "1v1v1v1v1v1v1v1v1", kSlabList},
                           {"楼板", 2000, 1000, 100, "1v1v1v1v1v1v1v1v1", kSlabList}});
  const auto before = snapshot();
  ui.answerInput("2000");  // the current length: nothing changes
  Objects_SetLength();
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(inputs(), std::vector<std::string>{"请输入楼板的新长度！|2000"});
  ui.answerInput("3000");
  Objects_SetLength();
  EXPECT_EQ(number(ids[0], "物体长度"), 3000);
  // 3 m x 1 m is 3 m²: 90 kg and 6 m² coated. Steel 450, coating 120, hardware 30 and processing
  // 90 make 690; tax 89.7 brings it to 779.7.
  EXPECT_EQ(text(ids[0], "绘图名称二维"), "90v6v90v0v0v690v89.7v779.7v0");
  EXPECT_EQ(text(ids[0], "三维文件名"), kSlabList);
  EXPECT_EQ(snapshot()[1], before[1]);
  ui.answerInput("1500");
  Objects_SetWidth();
  EXPECT_EQ(number(ids[0], "物体宽度"), 1500);
  // Priced with the length of 3000 written just before: 4.5 m² gives 135 kg and 9 m² coated, so
  // 675 + 180 + 45 + 135 = 1035.
  EXPECT_EQ(text(ids[0], "绘图名称二维"), "135v9v135v0v0v1035v134.55v1169.55v0");
}

TEST_F(SizeEdits, SlabHeightRaisesThePlatesAndTheWeightPerSquareMetre) {
  const auto ids = select({{"楼板", 2000, 1000, 100, "1v1v1v1v1v1v1v1v1", kSlabList},
                           {"楼板", 2000, 1000, 100, "1v1v1v1v1v1v1v1v1", kSlabList}});
  const auto before = snapshot();
  ui.answerInput("150");
  ui.answerMessage(UiAnswer::Yes);
  ui.answerInput("40");
  Objects_SetHeight();
  EXPECT_EQ(inputs()[1], std::string(kSizeEditSlabWeightPrompt) + "|30");
  EXPECT_EQ(ui.events[1].text,
            "原楼板高度为：100\r\n楼板新高度为：150\r\n楼板增加高度：50\r\n\r\n请问:是否更改楼板每平米重量  ?\r\n"
            "点击: 是 钮,弹出 楼板每平米重量修改 输入界面。 \r\n点击: 否 钮,不做修改！ ");
  EXPECT_EQ(number(ids[0], "物体高度"), 150);
  // The growth of 50 goes onto both plate heights, 97 to 147 and 100 to 150, and the answered
  // weight replaces the 30 in field 8.
  EXPECT_EQ(text(ids[0], "三维文件名"), "500/147/0/150/0/0/0/40/0/5000/20/0/13/10/0/1/0/0/含税/0/0/2/");
  // The area stays 2 m², now at 40 kg each: 80 kg and 4 m² coated give 400 + 80 + 20 + 80 = 580,
  // plus tax 75.4.
  EXPECT_EQ(text(ids[0], "绘图名称二维"), "80v4v80v0v0v580v75.4v655.4v0");
  EXPECT_EQ(snapshot()[1], before[1]);  // only the first slab

  ui.answerInput("200");
  ui.answerMessage(UiAnswer::No);
  Objects_SetHeight();
  EXPECT_EQ(number(ids[0], "物体高度"), 200);
  // After No the height is written but the price is still the one from the edit to 150.
  EXPECT_EQ(text(ids[0], "绘图名称二维"), "80v4v80v0v0v580v75.4v655.4v0");
}

TEST_F(SizeEdits, StairsAndRackFramesAreRefused) {
  // The stairs come first and the beam second; the refusal covers the whole selection, so the
  // beam, which could be edited alone, keeps its size too.
  select({{"楼梯", 3000, 1000, 2000, kOldCost, "1/2/3/"}, {"横梁", 2000, 400, 100, kOldCost, PartList()}});
  auto before = snapshot();
  for (Member command : {Objects_SetHeight, Objects_SetLength, Objects_SetWidth}) {
    // Only the message is answered: the refusal comes before any size prompt.
    ui.answerMessage(UiAnswer::Ok);
    command();
    EXPECT_EQ(ui.messages().back(), kSizeEditStairsMessage);
  }
  EXPECT_EQ(snapshot(), before);

  SelectionIds.clear();
  const auto ids = select({{"主架", 2500, 1000, 3000, "81.5v12v", "D:\\货架\\A.mdrk"}});
  before = snapshot();
  ui.answerMessage(UiAnswer::Ok);
  Objects_SetLength();
  EXPECT_EQ(ui.messages().back(), kSizeEditRackMessage);
  EXPECT_EQ(snapshot(), before);
  // The height reaches the generic branch; a rack file is no parameter list, so
  // Yes writes only the size.
  ui.answerInput("3500");
  // No unfolded size is scripted after Yes, because the file path in 三维文件名 offers no fields to
  // edit.
  ui.answerMessage(UiAnswer::Yes);
  Objects_SetHeight();
  EXPECT_EQ(number(ids[0], "物体高度"), 3500);
  EXPECT_EQ(text(ids[0], "三维文件名"), "D:\\货架\\A.mdrk");
  EXPECT_EQ(text(ids[0], "绘图名称二维"), "81.5v12v");
}

// The whole text has to be a plain decimal number: exponents, a comma, a second sign and trailing
// letters are refused, and so are inf and nan. 2000000000 is well formed but too large. Just the
// return value is checked here, not the parsed number.
TEST(SizeEditNumbers, OnlyWholeFiniteDecimalNumbersAreAccepted) {
  const std::pair<const char*, bool> cases[] = {{"12", true},   {" -3.5 ", true}, {"+7", true}, {".5", true},
                                                {"", false},    {"12abc", false}, {"1e3", false}, {"inf", false},
                                                {"nan", false}, {"1,5", false},   {"--1", false}, {"2000000000", false}};
  for (const auto& [input, ok] : cases) {
    double v = 0;
    EXPECT_EQ(Editor_ParseNumber(input, v), ok) << input;
  }
}

}  // namespace
