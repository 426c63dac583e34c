// Numbers of the CAD exports that no drawing can take (not finite, or beyond ±1e15)
// are refused as the CAD refuses a failed call: the export returns without drawing,
// the drawing and its file stay as they were, and the caller goes on.
#include <cmath>
#include <functional>

#include "cad/exports.h"
#include "cad_fixture.h"

namespace {

// Runs a table of export calls, each carrying one NaN, infinite or oversized number, against a
// fresh application holding a small saved drawing. Each round notes the file's bytes and the
// counts of entities, dimension styles and text styles, makes its one call, and compares them
// again. The file is compared only after the application has closed, and the session is released
// before the next round starts an application of its own.
const double kNaN = std::nan(""), kInf = INFINITY, kHuge = 1e16;

struct BadCall {
  const char* what;
  std::function<void()> call;
};

TEST_F(CadSessionFixture, ExportsRefuseNumbersNoDrawingCanTake) {
  // Each row spoils a single argument and leaves the others ordinary, so a failure points at that
  // argument. -kHuge covers the negative side of the range, and "1e20" a number that arrives as
  // text.
  const BadCall calls[] = {
      {"insertion x not a number", [] { 模型_插入块({kNaN, 0, 0, "柱", 1, 1, 1, 0, "958"}); }},
      {"insertion y beyond 1e15", [] { 模型_插入块({0, kHuge, 0, "柱", 1, 1, 1, 0, "958"}); }},
      {"insertion x scale infinite", [] { 模型_插入块({0, 0, 0, "柱", kInf, 1, 1, 0, "958"}); }},
      {"insertion z scale beyond 1e15", [] { 模型_插入块({0, 0, 0, "柱", 1, 1, -kHuge, 0, "958"}); }},
      {"insertion rotation not a number", [] { 模型_插入块({0, 0, 0, "柱", 1, 1, 1, kNaN, "958"}); }},
      {"insertion at the point, y scale not a number", [] { 模型_插入块3(0, "柱", 1, kNaN, 1, 0, "958"); }},
      {"text point infinite", [] { 模型_写单行文字("字", {kInf, 0, 0}, 5, 0, 0, 1, 0, ""); }},
      {"text height beyond 1e15", [] { 模型_写单行文字("字", {0, 0, 0}, kHuge, 0, 0, 1, 0, ""); }},
      {"text width factor not a number", [] { 模型_写单行文字("字", {0, 0, 0}, 5, 0, 0, kNaN, 0, ""); }},
      {"multi-line text height infinite", [] { 模型_写多行文字({0, 0, 0}, 100, "字", kInf, "", 1); }},
      {"multi-line text width beyond 1e15", [] { 模型_写多行文字({0, 0, 0}, kHuge, "字", 5, "", 1); }},
      {"rotated dimension point not a number",
       [] { 模型_创建转角标注({0, 0, 0}, {kNaN, 0, 0}, {0, -5, 0}, 0, ""); }},
      {"rotated dimension angle infinite", [] { 模型_创建转角标注({0, 0, 0}, {10, 0, 0}, {0, -5, 0}, kInf, ""); }},
      {"angular dimension vertex beyond 1e15",
       [] { 模型_创建角度标注({kHuge, 0, 0}, {1, 0, 0}, {0, 1, 0}, "", ""); }},
      {"dimension style text height not a number", [] { 新建标注样式("新40", "", kNaN, 2, 4, 1, 40); }},
      {"dimension style overall scale beyond 1e15", [] { 新建标注样式("新40", "", 5, 2, 4, 1, kHuge); }},
      {"DIMSCALE infinite", [] { 置系统变量(0, "DIMSCALE", kInf); }},
      {"DIMTXT not a number", [] { 置系统变量(0, "DIMTXT", kNaN); }},
      {"DIMSCALE as the text 1e20", [] { 置系统变量字符(0, "DIMSCALE", "1e20"); }},
      {"text style height infinite", [] { 新建文字样式("样式2", "txt", "", kInf, 1, 0); }},
  };
  for (const BadCall& bad : calls) {
    SCOPED_TRACE(bad.what);
    auto app = start("Autocad.Application.16");
    连接CAD();
    cadapp::Document doc = app->application().ActiveDocument();
    cadapp::Block post = doc.Blocks().add({0, 0, 0}, "柱");
    post.AddLine({0, 0, 0}, {0, 100, 0});
    模型_插入块({10, 20, 0, "柱", 1, 1, 1, 0, "958"});
    模型_写单行文字("标签", {0, 0, 0}, 5, 0, 0, 1, 0, "");
    // Ordinary values must draw first: without a working connection the bad calls would change
    // nothing either, and the checks below would prove nothing.
    ASSERT_EQ(doc.ModelSpace().Count(), 2);
    ASSERT_TRUE(doc.Save());
    const std::string file = doc.FullName();
    const std::string before = Test_ReadFile(file);
    const int entities = doc.ModelSpace().Count(), dimStyles = doc.DimStyles().Count(),
              textStyles = doc.TextStyles().Count();

    bad.call();

    EXPECT_EQ(doc.ModelSpace().Count(), entities);
    EXPECT_EQ(doc.DimStyles().Count(), dimStyles);
    EXPECT_EQ(doc.TextStyles().Count(), textStyles);
    // No call in the round sets these variables with a good number, so they must still hold the
    // values of a new drawing.
    EXPECT_EQ(doc.GetVariable("DIMSCALE"), 1);
    EXPECT_EQ(doc.GetVariable("DIMTXT"), 2.5);
    app->Close();  // writes the drawing had the call changed it
    EXPECT_EQ(Test_ReadFile(file), before);
    // The fixture releases the session only once per test, while each round here needs a new one.
    Cad_ReleaseSession();
  }
}

}  // namespace
