// The block comment composers against the worked texts, the value forms, and the
// field access of the drawing query.
#include <gtest/gtest.h>

#include "cadparts/cadparts.h"

namespace {

struct FormCase {
  CommentForm form;
  double value;
  const char* text;
};

// Rounded keeps two decimals and drops trailing zeros, so 20.004 becomes 20 and 35.456 becomes
// 35.46. Integer cuts toward zero: 4.9 gives 4 and -3.7 gives -3, where rounding down would give
// -4.
TEST(BlockCommentForms, EachFormWritesItsText) {
  const FormCase cases[] = {
      {CommentForm::Single, 1500.0, "1500"},   {CommentForm::Rounded, 20.004, "20"},
      {CommentForm::Rounded, 35.456, "35.46"}, {CommentForm::Number, 37.5, "37.5"},
      {CommentForm::Number, 1200, "1200"},     {CommentForm::Integer, 4.9, "4"},
      {CommentForm::Single, 1.5, "1.5"},       {CommentForm::Integer, -3.7, "-3"},
  };
  for (const FormCase& c : cases) EXPECT_EQ(Comment_Value(c.form, c.value), c.text) << c.value;
}

// Five values are given, but a composed header has six project cells: the composer puts the fixed
// word 备用 between the design and the contract number.
CommentProject project() { return {"客户", "业务", "设计", "HT-1", "2026-12-01"}; }

// The sizes are texts, so 1200.50 has to come out with its last zero. Passing them through a
// number would lose it.
CadComponentHeader header() {
  return {project(), "护栏", {"40", "40", "1200.50", "1250", "160", "1.5", "0"}};
}

TEST(ComponentComment, StandardKeepsTheTypedTextsAndEndsWithSlash) {
  const ComponentComment c{ComponentCommentVariant::Standard, "单一组件", "护栏_7", "40/40/1200.50",
                           "1v2v3v4v5v6v7v8v9", "HL-01", "栏", "", header()};
  EXPECT_EQ(ComponentComment_Compose(c),
            "单一组件,护栏_7,#40/40/1200.50#1v2v3v4v5v6v7v8v9#HL-01#栏#"
            "客户/业务/设计/备用/HT-1/2026-12-01/护栏/40/40/1200.50/1250/160/1.5/0/");
  // Fields count from 0 and are cut at #: 0 is the kind and block name, 1 the record, 2 the
  // weights, 3 and 4 the two names, and 5 the header.
  EXPECT_EQ(BlockComment_Field(ComponentComment_Compose(c), "#", 5), CadComponentHeader_Compose(c.header));
}

TEST(ComponentComment, DoorsAndShelvesInsertTheParamListBeforeTheHeader) {
  const ComponentComment c{ComponentCommentVariant::WithParamList, "组合部件", "移门_1", "r", "c", "d", "n", "p1/p2",
                           header()};
  const std::string text = ComponentComment_Compose(c);
  // The parameter list takes field 5 and pushes the header to 6. Code that reads the header by
  // position therefore has to know which variant it has.
  EXPECT_EQ(BlockComment_Field(text, "#", 5), "p1/p2");
  EXPECT_EQ(BlockComment_Field(text, "#", 6), CadComponentHeader_Compose(c.header));
}

TEST(ComponentComment, FootPadTakesItsRecordSizesIntoTheHeader) {
  // The record 120.0/8/100 fills the header cells as 100/8/120/120/100/8/0 and the model becomes
  // 脚垫, whatever the given header says. The record itself is copied as typed, so 120.0 keeps its
  // decimal there. The custom name is dropped, which leaves the ## before the header.
  const ComponentComment c{ComponentCommentVariant::FootPad, "单一组件", "脚垫_2", "120.0/8/100/rest", "1.2v0.3v",
                           "JD", "ignored", "", header()};
  EXPECT_EQ(ComponentComment_Compose(c),
            "单一组件,脚垫_2,#120.0/8/100/rest#1.2v0.3v#JD##"
            "客户/业务/设计/备用/HT-1/2026-12-01/脚垫/100/8/120/120/100/8/0/");
}

PlatformHeader platformHeader() {
  return {project(), "货架平台", "6000", "3000", "2500", "500", "横向", "2400", "3000", "1500", "600"};
}

TEST(PlatformComments, PartAndHeader) {
  // Unlike the component header, the platform header ends without a slash.
  EXPECT_EQ(PlatformHeader_Compose(platformHeader()),
            "客户/业务/设计/备用/HT-1/2026-12-01/货架平台/6000/3000/2500/500/横向/2400/3000/1500/600");
  // The two lists are joined differently: the first is closed with a slash, a/b/, and the second
  // is left open, x/y.
  PlatformPartComment part{"顶板_1", {"a", "b"}, {"x", "y"}, {1.5f, 2, 3, 4, 5, 6, 7, 8, 9}, platformHeader()};
  EXPECT_EQ(PlatformPartComment_Compose(part),
            "平台组件,顶板_1,#a/b/#x/y#1.5v2v3v4v5v6v7v8v9#" + PlatformHeader_Compose(platformHeader()));
}

TEST(PlatformComments, GuardrailReplacesLengthAndElevation) {
  // Counting from 0, cells 2 and 3 of the record both take the new length 2000 and cell 6 takes
  // the elevation 2500. The other cells stay as stored, and a closing slash is added.
  PlatformGuardrailComment g{"护栏_3", "40/40/1000/1000/200/2/0/0/0/0/255", 2000, "2500", "HL", platformHeader()};
  const std::optional<std::string> text = PlatformGuardrailComment_Compose(g);
  ASSERT_TRUE(text);
  // weight 2 x 0.2 x 2 x 7.85 = 6.28, area 0.4
  EXPECT_EQ(*text, "单一组件,护栏_3,#40/40/2000/2000/200/2/2500/0/0/0/255/#6.28v0.4v#HL#自定名称#" +
                       PlatformHeader_Compose(platformHeader()));
  g.guardrailRecord = "40/40/1000";
  EXPECT_FALSE(PlatformGuardrailComment_Compose(g)) << "a short stored record is refused";
}

TEST(StairsComment, NumberLengthWidthHeight) {
  // The three sizes are joined with commas even behind the first #, so a reader must cut at #
  // before cutting at commas. The drawing name is given before the record but written last.
  StairsComment s{"4", "3000", "1000", "2800", "LT.dwg", "3000/1000/2800/储备一/储备二/储备三", "1v2v3v4v5v6v7v8v9"};
  EXPECT_EQ(StairsComment_Compose(s),
            "组合部件,楼梯_4,#3000,1000,2800#3000/1000/2800/储备一/储备二/储备三#1v2v3v4v5v6v7v8v9#LT.dwg");
}

TEST(PartComments, WorkedTexts) {
  SinglePartComment single{"一体梁", 1500.0, 50, 100, 1500, 300, 1.5, 45, "蓝色", 2, "一体梁.dwg"};
  EXPECT_EQ(SinglePartComment_Compose(single), "单一组件,一体梁,1500,50,100,1500,300,1.5,45,蓝色,2,一体梁.dwg,");
  CombinedPartComment combined{"支架", 12.5, 0.75, 800, 400, 300, 30, "ZJ.dwg", "焊接"};
  EXPECT_EQ(CombinedPartComment_Compose(combined), "组合部件,支架,12.5,0.75,800,400,300,30,ZJ.dwg,焊接,");
  OutsourcedPartComment out{"电机", 200, 150, 120, "铸铁", "黑色", "DJ.dwg", "外购"};
  // The outsourced text closes with a slash, where the single, combined and hardware texts close
  // with a comma.
  EXPECT_EQ(OutsourcedPartComment_Compose(out), "外协部件,电机,200,150,120,铸铁,黑色,DJ.dwg,外购/");
  HardwareComment hardware{"螺栓", 3, "M12*40", "碳钢", "镀锌", "无"};
  EXPECT_EQ(HardwareComment_Compose(hardware), "五金,螺栓_3,M12*40,碳钢,镀锌,无,");
}

TEST(RackProductComment, FrameRecordOfThirteenFields) {
  // The 0 after the 3 is not a member of the struct: the composer writes it as a fixed field, and
  // it has to be counted to reach thirteen.
  RackProductComment frame{"A1主架", 35.456, 1.254, 2460, 1000, 2000, 4, 80, "3", "D:/r/A1.vrl", "7"};
  EXPECT_EQ(RackProductComment_Compose(frame), "组合产品,A1主架,35.46,1.25,2460,1000,2000,4,80,3,0,D:/r/A1.vrl,7,");
}

// The frame comment update from the rack page: weight and area through single
// precision and rounded, the boxes' texts as typed.
TEST(RackProductComment, UpdateFormKeepsThePageTexts) {
  // 1000.0 keeps its decimal because this struct holds it as text. The same cell in the numeric
  // form above is written as 1000.
  RackProductPageComment frame{"A1副架", 35.456f, 1.254f, 2380, "1000.0", "2000", "4", "80", "3", "D:/r/A1.vrl", "7"};
  EXPECT_EQ(RackProductPageComment_Compose(frame), "组合产品,A1副架,35.46,1.25,2380,1000.0,2000,4,80,3,0,D:/r/A1.vrl,7,");
}

TEST(DrawingPartComment, ClosedAndOpenForms) {
  EXPECT_EQ(DrawingPartComment_Compose({"中短柱", {40, 713}, true}), "中短柱/40/713/");
  EXPECT_EQ(DrawingPartComment_Compose({"格网", {1000, 500, 100, 50, 4}, false}), "格网/1000/500/100/50/4");
}

TEST(BlockCommentReading, FieldsKeepEmptyOnesAndFamiliesFollowTheKindWord) {
  EXPECT_EQ(BlockComment_Fields("a##b#", "#"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(BlockComment_Field("a##b", "#", 1), "");
  // An index past the end gives the same empty text as an empty field, so a caller cannot tell the
  // two apart by the result.
  EXPECT_EQ(BlockComment_Field("a##b", "#", 9), "");
  struct Case {
    const char* text;
    BlockCommentFamily family;
  };
  // The first word alone does not settle the family: 单一组件 and 组合部件 each appear twice, as Component
  // when # fields follow and as a plain part when the text goes on with commas.
  const Case cases[] = {
      {"单一组件,护栏_1,#r#c", BlockCommentFamily::Component},
      {"单一组件,一体梁,1500,", BlockCommentFamily::SinglePart},
      {"组合部件,楼梯_4,#3000,1000", BlockCommentFamily::Component},
      {"组合部件,支架,12.5,", BlockCommentFamily::CombinedPart},
      {"外协部件,电机,200,外购/", BlockCommentFamily::OutsourcedPart},
      {"平台组件,顶板_1,#a/", BlockCommentFamily::PlatformPart},
      {"五金,螺栓_3,M12,", BlockCommentFamily::Hardware},
      {"组合产品,A1主架,35.46,", BlockCommentFamily::RackProduct},
      {"中短柱/40/713/", BlockCommentFamily::DrawingPart},
      {"其它,x,", BlockCommentFamily::None},
      {"", BlockCommentFamily::None},
  };
  for (const Case& c : cases) EXPECT_EQ(BlockComment_Family(c.text), c.family) << c.text;
}

}  // namespace
