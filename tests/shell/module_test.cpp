// The built module loaded with dlopen from the run folder, as the host loads it.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>


#include "shell/exports.h"
#include "faultpost_log.h"
#include "support/support.h"

namespace {

struct Module {
  void* handle = nullptr;
  // The cast cannot check F against the export, so the caller must pass the export's true
  // signature; a name that is not found comes back as null.
  template <typename F>
  F get(const char* name) {
    return reinterpret_cast<F>(dlsym(handle, name));
  }
};

Module& module() {
  // The library is loaded once, at the first use, and stays loaded for the rest of the process.
  // RTLD_NOW resolves its symbols during the load, so an unresolved function shows up as a null
  // handle here and not as a failure in the middle of a test. RTLD_LOCAL keeps its names out of
  // the global scope.
  static Module m = [] {
    Module loaded;
    loaded.handle = dlopen((Test_BuiltRunFolder() + "/libvorlan.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    return loaded;
  }();
  return m;
}

VorlanTextExport text(const char* name) { return module().get<VorlanTextExport>(name); }
VorlanUnifiedCall unified() { return module().get<VorlanUnifiedCall>("外部接口_统一调用接口"); }

std::string expectedBanner() {
  std::string banner = "模块编号：098\r\n模块名称：Vorlan\r\n模块版本：1.0\r\n发布日期：2012-10-31\r\n作者姓名：Brennick\r\n";
  std::string maker = Test_ReadFile(VORLAN_SOURCE_DIR "/resources/shell/maker.txt");
  // Each line of the maker file that ends in a newline is copied with CR LF in its place; text
  // after the last newline would be left out.
  for (std::size_t start = 0, end; (end = maker.find('\n', start)) != std::string::npos; start = end + 1)
    banner += maker.substr(start, end - start) + "\r\n";
  return banner + "其它信息：祝您一帆风顺，心想事成！\r\n\r\n\r\n";
}

const char* const kTextExports[] = {"系统接口_取版本信息", "系统接口_取接口信息", "系统接口_取版本需求",
                                    "系统接口_数据库需求", "系统接口_检测数据库"};

}  // namespace

TEST(Module, LoadsAndFindsEveryExport) {
  ASSERT_NE(module().handle, nullptr) << dlerror();
  for (const char* name : kTextExports) EXPECT_NE(text(name), nullptr) << name;
  EXPECT_NE(unified(), nullptr);
  EXPECT_NE(module().get<VorlanEditorCall>("外部接口_短消息"), nullptr);
  EXPECT_NE(module().get<VorlanEditorCall>("外部接口_生成列表"), nullptr);
}

TEST(Module, FixedTextsByteForByte) {
  struct Case {
    const char* name;
    std::string expected;
  } cases[] = {
      {"系统接口_取版本信息", expectedBanner()},
      {"系统接口_取接口信息", "“Vorlan.vrl”\r\n“Deckora.dkra”\r\n“Rackora.rkra”\r\n“Towera.twra”"},
      {"系统接口_取版本需求", "Vorlan.vrl\r\n"},
      {"系统接口_数据库需求",
       "“Vorlan(*.vrl)|*.vrl”\r\n“Deckora(*.dkra)|*.dkra”\r\n“Rackora(*.rkra)|*.rkra”\r\n“Towera(*.twra)|*.twra”"},
      {"系统接口_检测数据库", "处理结果"},
  };
  for (const Case& c : cases) EXPECT_EQ(std::string(text(c.name)()), c.expected) << c.name;
}

TEST(Module, BannerHasTwelveLabelledLinesAndVersionOnLineThree) {
  std::string banner = text("系统接口_取版本信息")();
  // With fewer than six bytes the subtraction below would wrap around and substr would throw.
  ASSERT_GE(banner.size(), 6u);
  EXPECT_EQ(banner.substr(banner.size() - 6), "\r\n\r\n\r\n");
  const char* labels[] = {"模块编号", "模块名称", "模块版本", "发布日期", "作者姓名", "邮政编码",
                          "通信地址", "电话号码", "传真号码", "电子信箱", "主页地址", "其它信息"};
  std::size_t start = 0;
  for (const char* label : labels) {
    std::size_t end = banner.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    std::string line = banner.substr(start, end - start);
    EXPECT_EQ(line.rfind(std::string(label) + "\xEF\xBC\x9A", 0), 0u) << line;  // the full-width colon
    // The 3 steps over the three UTF-8 bytes of the full-width colon.
    if (std::string(label) == "模块版本") EXPECT_EQ(line.substr(line.find("：") + 3), "1.0");
    // Skips the CR LF. After the twelfth label, start lies behind that line's own line end, so of
    // the three CR LF that close the banner two are left for the last check.
    start = end + 2;
  }
  EXPECT_EQ(banner.substr(start), "\r\n\r\n");
}

TEST(Module, EachExportKeepsItsOwnResultSlot) {
  std::string first = text("系统接口_取接口信息")();
  std::string second = text("系统接口_取接口信息")();
  EXPECT_EQ(first, second);
  // The pointer is kept and its text copied, so a later call that overwrote the slot would show up
  // as a difference.
  const char* banner = text("系统接口_取版本信息")();
  std::string bannerCopy = banner;
  text("系统接口_取接口信息")();
  text("系统接口_检测数据库")();
  unified()(0, 0, "", "", "系统接口_取版本需求", 0, 0);
  EXPECT_EQ(std::string(banner), bannerCopy);  // other exports leave this slot alone
  // The unified call answers a copy in a slot of its own, which outlives the next
  // call of the export it ran.
  const char* viaUnified = unified()(0, 0, "", "", "系统接口_取版本信息", 0, 0);
  ASSERT_NE(viaUnified, nullptr);
  text("系统接口_取版本信息")();
  EXPECT_EQ(std::string(viaUnified), bannerCopy);
}

TEST(Module, UnifiedCallTable) {
  for (const char* name : kTextExports) {
    const char* answer = unified()(0, 0, nullptr, nullptr, name, 0, 0);
    ASSERT_NE(answer, nullptr) << name;
    EXPECT_EQ(std::string(answer), std::string(text(name)())) << name;
  }
  TempRunFolder run;
  Test_WriteFile(run.file("Vorlan.vrl"), "template");
  // The lookup wants the whole name: a trailing blank, a shortened name and the unified entry's
  // own name answer null, as the empty string does.
  const char* unknown[] = {"", "系统接口_取版本信息 ", "系统接口_取版本", "外部接口_统一调用接口", "other"};
  for (const char* name : unknown) EXPECT_EQ(unified()(0, 0, "", "", name, 0, 0), nullptr) << name;
  EXPECT_EQ(unified()(0, 0, "", "", nullptr, 0, 0), nullptr);
  // List generation runs and answers no text (a non-zero handle shows nothing).
  EXPECT_EQ(unified()(7, 0, "plug", "", "外部接口_生成列表", 0, 0), nullptr);
}

TEST(Module, FatalSignalReportsThroughFaultpostAndEnds) {
  TempRunFolder run(true);
  // EXPECT_EXIT runs the block in a child process, so the signal does not end the suite. It
  // expects an exit with code 1; a child killed by SIGSEGV itself would not match.
  EXPECT_EXIT(
      {
        text("系统接口_取版本需求")();
        raise(SIGSEGV);
      },
      ::testing::ExitedWithCode(1), "");
  // The report results from the fault in the child, so the parent waits for it to appear in the
  // run folder.
  EXPECT_EQ(Test_WaitForFaultReport(run.path), "JW_002_1001_003\t3.0\t20\t内存访问越界");
}
