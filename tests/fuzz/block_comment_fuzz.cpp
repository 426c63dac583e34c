// The block comments the drawing query reads back from a drawing: any text splits
// into fields that join back to the text, a field read alone is the field of the
// split, a piece of the statistics' notation reads without fault, and the fields
// of a comment composed by the system's own writers read back as they were given.
//
// An input is a piece name, a line feed, and the comment; the comment's lines also
// give the texts of the composed comments.
#include <string_view>

#include "cadparts/block_comment.h"
#include "cadparts/cadparts.h"
#include "common/text.h"
#include "fuzz.h"
#include "query/statistics.h"

namespace {

// Each comment is split by all of these, whether or not its format uses them, because the
// splitting must hold for any text.
constexpr const char* kSeparators[] = {kCommentRecordSeparator, kCommentFieldSeparator, kCommentSizeSeparator,
                                       kCommentCostSeparator};

// Splitting must lose nothing: empty fields count, so "a,,b" gives three fields and joins back to
// itself, and an empty comment still gives one field.
void checkFields(std::string_view comment) {
  for (const char* separator : kSeparators) {
    const std::vector<std::string> fields = BlockComment_Fields(comment, separator);
    FUZZ_CHECK(!fields.empty());
    FUZZ_CHECK(Text_Join(fields, separator) == comment);
    // Each lookup is given the whole comment again, so only the first eight fields are compared;
    // an input made of separators would otherwise cost work growing with the square of its length.
    for (std::size_t i = 0; i < fields.size() && i < 8; ++i)
      FUZZ_CHECK(BlockComment_Field(comment, separator, i) == fields[i]);
    // The index just past the last field must give an empty text.
    FUZZ_CHECK(BlockComment_Field(comment, separator, fields.size()).empty());
  }
  // The result is not used; the call only has to survive any text.
  BlockComment_Family(comment);
}

// In the notation "#n" counts records from 0, while ",n" counts fields from 1 over the whole
// comment. For "a,b#c", "#1" is "c", ",2" is "b#c", and "#0,2" is "b", as it looks inside record 0
// only.
void checkPieces(std::string_view comment, std::string_view piece) {
  Query_CommentPiece(comment, piece);
  const std::vector<std::string> records = BlockComment_Fields(comment, kCommentRecordSeparator);
  FUZZ_CHECK(Query_CommentPiece(comment, "#last") == records.back());
  for (std::size_t n = 0; n < 4; ++n) {
    FUZZ_CHECK(Query_CommentPiece(comment, "#" + std::to_string(n)) == Text_Field(records, n));
    FUZZ_CHECK(Query_CommentPiece(comment, "," + std::to_string(n + 1)) ==
               BlockComment_Field(comment, kCommentFieldSeparator, n));
    for (const char* separator : {"/", ",", "v"})
      FUZZ_CHECK(Query_CommentPiece(comment, "#0" + std::string(separator) + std::to_string(n + 1)) ==
                 BlockComment_Field(records[0], separator, n));
  }
  // Fields count from 1, so field 0 names nothing and must read as empty.
  FUZZ_CHECK(Query_CommentPiece(comment, "#0,0").empty());
  FUZZ_CHECK(Query_CommentPiece(comment, "").empty());
}

// Line i of the comment with every separator of the comment formats taken out.
std::string plainLine(std::string_view comment, std::size_t i) {
  // Up to seven lines are asked for, however few the input has, so the index may lie past the end.
  std::string line = Text_Field(Text_Split(comment, "\n"), i);
  std::string plain;
  // A separator left inside a value would split it on reading: the name "a,b" would come back as
  // "a".
  for (char c : line)
    if (c != '#' && c != ',' && c != '/' && c != 'v') plain += c;
  return plain;
}

// Fills both kinds of comment with lines of the input, composes them, and reads each value back by
// its place, which ties the writers to the notation of the query.
void checkComposed(std::string_view comment) {
  auto line = [&](std::size_t i) { return plainLine(comment, i); };
  ComponentComment component;
  component.kind = kCommentSinglePart;
  component.blockName = line(0);
  // Joined by "/" on purpose, so the record can be read whole as "#1" and in its parts as "#1/1"
  // and "#1/2".
  component.modelRecord = line(1) + "/" + line(2);
  component.costList = line(3);
  component.drawingNumber = line(4);
  component.customName = line(5);
  component.header.modelName = line(6);
  const std::string composed = ComponentComment_Compose(component);
  FUZZ_CHECK(BlockComment_Family(composed) == BlockCommentFamily::Component);
  FUZZ_CHECK(Query_CommentPiece(composed, "#0,1") == component.kind);
  FUZZ_CHECK(Query_CommentPiece(composed, "#0,2") == component.blockName);
  FUZZ_CHECK(Query_CommentPiece(composed, "#1") == component.modelRecord);
  FUZZ_CHECK(Query_CommentPiece(composed, "#1/1") == line(1) && Query_CommentPiece(composed, "#1/2") == line(2));
  FUZZ_CHECK(Query_CommentPiece(composed, "#2") == component.costList);
  FUZZ_CHECK(Query_CommentPiece(composed, "#3") == component.drawingNumber);
  FUZZ_CHECK(Query_CommentPiece(composed, "#4") == component.customName);
  FUZZ_CHECK(Query_CommentPiece(composed, "#5/7") == component.header.modelName);

  HardwareComment hardware{line(0), 12, line(1), line(2), line(3), line(4)};
  const std::string written = HardwareComment_Compose(hardware);
  FUZZ_CHECK(BlockComment_Family(written) == BlockCommentFamily::Hardware);
  const std::vector<std::string> fields = BlockComment_Fields(written, kCommentFieldSeparator);
  // Six values make seven fields: a separator also follows the last value, which leaves an empty
  // field at the end.
  FUZZ_CHECK(fields.size() == 7 && fields[6].empty());
  // The quantity has no field of its own; it is appended to the name after "_".
  FUZZ_CHECK(fields[0] == kCommentHardware && fields[1] == hardware.name + "_12");
  FUZZ_CHECK(fields[2] == hardware.规格 && fields[3] == hardware.材质);
  FUZZ_CHECK(fields[4] == hardware.颜色 && fields[5] == hardware.备注);
}

}  // namespace

// Each seed pairs a piece name with a comment from the matching writer, so fuzzing starts from
// inputs that reach real fields.
std::vector<std::string> Fuzz_Seeds() {
  ComponentComment component;
  component.kind = kCommentSinglePart;
  component.blockName = "立柱90";
  component.modelRecord = "90/70/2";
  component.costList = "1.5v2v3";
  component.drawingNumber = "DW-01";
  component.header.modelName = "立柱";
  SinglePartComment part{"横梁", 2700, 50, 100, 2900, 160, 1.5, 0, "蓝", 0.75, "HL-2700"};
  HardwareComment hardware{"螺栓", 8, "M10", "碳钢", "镀锌", ""};
  return {"#1/2\n" + ComponentComment_Compose(component), ",3\n" + SinglePartComment_Compose(part),
          "#last\n" + HardwareComment_Compose(hardware), "#0v2\n" + DrawingPartComment_Compose({"板", {100, 200}})};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t feed = input.find('\n');
  // Without a line feed the whole input is the comment and the piece is empty. "#1\na#b" gives the
  // piece "#1" and the comment "a#b"; a line feed at the very end gives an empty comment.
  const std::string_view piece = feed == std::string_view::npos ? std::string_view() : input.substr(0, feed);
  const std::string_view comment = feed == std::string_view::npos ? input : input.substr(feed + 1);
  checkFields(comment);
  checkPieces(comment, piece);
  checkComposed(comment);
  return 0;
}
