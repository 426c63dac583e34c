/*
 * Checks the plug-in bridge of the shell: the sums and switches it works out on the settings
 * table, and its calls into plug-in libraries that lie in a run folder. Control goes out through
 * Plugin_Call, which takes a library, an operation, a text and a number. Where that text is the
 * table's address, the plug-in can write results into the cells and call back into the module. The
 * table is shared by the whole process, so freshTable has to run before a test fills its cells.
 * OpenGL effects are checked in a context that the test makes current first.
 */
#include <gtest/gtest.h>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <filesystem>
#include <sstream>

#include "document/settings_table.h"
#include "shell/plugin_bridge.h"
#include "support/support.h"

namespace {

// An empty document table of 139 rows; the callbacks published as a read does.
void freshTable() {
  Settings_Replace(std::vector<std::string>(234 * 139));
  Plugin_PublishCallbacks();
}

int sceneRefreshes = 0;
std::vector<PluginSummaryText> drawnSummary;

}  // namespace

TEST(CuttingListFlags, ParityOfCell8_7SetsTheSecondSwitch) {
  freshTable();
  struct Case { const char* number; const char* second; };
  // Odd numbers give 假 and the others 真. 3.00000001 still counts as 3, 7abc counts by its leading
  // 7, and an empty cell counts as 0, which is even. 3.5 is not odd, and -3 gives 真 too, so a
  // negative odd number does not count as odd.
  const Case cases[] = {{"3", "假"}, {"4", "真"}, {"3.5", "真"}, {"1", "假"}, {"", "真"},
                        {"3.00000001", "假"}, {"7abc", "假"}, {"-3", "真"}, {"0", "真"}};
  for (const Case& c : cases) {
    Settings_Write(8, 7, c.number);
    Settings_Write(40, 231, "假");
    Plugin_SetCuttingListFlags();
    EXPECT_EQ(Settings_Read(40, 231), "真") << c.number;
    EXPECT_EQ(Settings_Read(41, 231), c.second) << c.number;
  }
}

TEST(ProductionCalc, SumsOfEveryProductFromTheItemCells) {
  struct CellText { int row; int column; const char* text; };
  struct Result { int row; int column; const char* text; };
  struct Case {
    const char* name;
    std::vector<CellText> cells;
    std::vector<Result> expected;
  };
  // Row 31 sums column 37 times the product's column over the marked rows. Row 30 does the same
  // with the single items (rows 34 and 53 here) counted twice. Row 32 is row 30 × cell (6,7) + row
  // 31 × cell (7,7). One single item gives 2 × 5 = 10, then 2 × 10 = 20, then 20 × 10 + 10 × 1 =
  // 210. The list case gives 1.5 × 4 + 2 × 3 + 4 × 0 + 0.1 × 0.2 = 12.02. Columns 194 and 202 are
  // added without column 37: 0.25 + 0.75 + 1 = 2, the 9 having no partner.
  const std::vector<Case> cases = {
      {"no item marked", {{34, 37, "2"}, {34, 184, "5"}, {6, 7, "10"}, {7, 7, "1"}},
       {{31, 184, "0"}, {30, 184, "0"}, {32, 184, "0"}, {31, 194, "0"}, {31, 192, "0"}, {32, 192, "0"}}},
      {"one single item",
       {{34, 231, "真"}, {34, 37, "2"}, {34, 184, "5"}, {6, 7, "10"}, {7, 7, "1"}},
       {{31, 184, "10"}, {30, 184, "20"}, {32, 184, "210"}, {31, 194, "0"}, {31, 185, "0"}}},
      {"a mark with a blank does not count",
       {{34, 231, " 真"}, {34, 37, "2"}, {34, 184, "5"}, {53, 231, "真"}, {53, 37, "3"}, {53, 192, "4"},
        {53, 202, "1.006"}},
       {{31, 184, "0"}, {31, 192, "12"}, {30, 192, "24"}, {31, 202, "1.01"}}},
      {"list items, a short quantity list counts 0",
       {{119, 231, "真"}, {119, 37, "1.5Δ2Δ4"}, {119, 184, "4Δ3"}, {119, 194, "0.25Δ0.75Δ1Δ9"},
        {138, 231, "真"}, {138, 37, "0.1"}, {138, 184, "0.2"}, {6, 7, "2"}, {7, 7, "0.5"}},
       {{31, 184, "12.02"}, {30, 184, "12.02"}, {32, 184, "30.05"}, {31, 194, "2"}}},
      {"single and list items together, rounded to two decimals",
       {{34, 231, "真"}, {34, 37, "0.333"}, {34, 184, "1"}, {34, 194, "0.004"},
        {120, 231, "真"}, {120, 37, "0.333"}, {120, 184, "1"}, {120, 194, "0.004"}, {6, 7, "1"}, {7, 7, "1"}},
       {{31, 184, "0.67"}, {30, 184, "1"}, {32, 184, "1.67"}, {31, 194, "0.01"}}},
  };
  for (const Case& c : cases) {
    freshTable();
    for (const CellText& t : c.cells) Settings_Write(t.row, t.column, t.text);
    // Rounding comes after the summing. In the last case 0.333 × 2 + 0.333 = 0.999 becomes 1,
    // where products rounded to 0.33 first would have given 0.99.
    Plugin_SumProduction();
    for (const Result& r : c.expected)
      EXPECT_EQ(Settings_Read(r.row, r.column), r.text) << c.name << " (" << r.row << "," << r.column << ")";
  }
}

TEST(ProductionCalc, SummaryOnlyWithBothSwitches) {
  struct Case { const char* summary; const char* page; bool shown; };
  const Case cases[] = {{"真", "真", true}, {"真", "假", false}, {"假", "真", false}, {"", "", false}};
  for (const Case& c : cases) {
    freshTable();
    Settings_Write(15, 15, c.summary);
    Settings_Write(2, 15, c.page);
    Settings_Write(29, 183, "重量");
    Settings_Write(32, 184, "210");
    std::vector<PluginSummaryText> texts = Plugin_ProductionSummary();
    ASSERT_EQ(texts.size(), c.shown ? 8u : 0u) << c.summary << c.page;
    if (!c.shown) continue;
    // The texts run row by row over rows 29 to 32, columns 183 and 184, so the first is cell
    // (29,183) and the last cell (32,184).
    EXPECT_EQ(texts.front().text, "重量");
    EXPECT_EQ(texts.front().x, 20);
    EXPECT_EQ(texts.front().y, 50);
    EXPECT_EQ(texts.back().text, "210");
    EXPECT_EQ(texts.back().x, 80);
    EXPECT_EQ(texts.back().y, 200);
  }
}

// The stand-ins of the run folder, loaded for real.
class PluginBridge : public ::testing::Test {
 protected:
  TempRunFolder run{true};
  ScriptedUiScope scripted;
  void SetUp() override {
    freshTable();
    // The bridge remembers which missing libraries it has named; without this reset an earlier
    // test could swallow a message that the current one expects.
    Plugin_ForgetMissingLibraries();
    sceneRefreshes = 0;
    drawnSummary.clear();
    Plugin_SetSceneRefreshHook([] { ++sceneRefreshes; });
    Plugin_SetSummaryDrawHook([](const std::vector<PluginSummaryText>& texts) { drawnSummary = texts; });
  }
  void TearDown() override {
    Plugin_SetSceneRefreshHook(nullptr);
    Plugin_SetSummaryDrawHook(nullptr);
  }
};

TEST_F(PluginBridge, CallbacksArePublishedAsDecimalAddresses) {
  SettingsTableBlock* block = SettingsBlock_FromAddressText(Plugin_AddressText().c_str());
  EXPECT_EQ(SettingsBlock_Callback(block, kCallbackRowRefreshScene), &Plugin_CallbackRefreshScene);
  EXPECT_EQ(SettingsBlock_Callback(block, kCallbackRowCuttingLists), &Plugin_CallbackCuttingLists);
  EXPECT_EQ(SettingsBlock_Callback(block, kCallbackRowProductionCalc), &Plugin_CallbackProductionCalc);
  EXPECT_EQ(SettingsBlock_Callback(block, kCallbackRowArmCuttingList), &Plugin_CallbackArmCuttingList);
}

TEST_F(PluginBridge, CuttingListsRunInOrderWithTheSwitchesSetAndCallBack) {
  // An odd 3 turns the second switch off, hence the 真假 that each plug-in reports below.
  Settings_Write(8, 7, "3");
  Plugin_CallbackCuttingLists();
  // Every stand-in read the switches and wrote through the address; plug_arm asked for
  // the second arm list through its callback, which ran plug_arm2 inside its call.
  EXPECT_EQ(Settings_Read(40, 232),
            "plug_upright:真假/plug_footplate:真假/plug_crossbrace:真假/plug_diagbrace:真假/"
            "plug_singletie:真假/plug_backtie:真假/plug_clawlevel:真假/plug_arm:真假/plug_arm2:真假/");
  EXPECT_TRUE(scripted.ui.messages().empty());
}

TEST_F(PluginBridge, LightSetupRefreshesTheSceneThroughItsCallback) {
  EXPECT_EQ(Plugin_Call("plug_lightsetup.dll", "外部接口_短消息", Plugin_AddressText(), 0), "灯光已设置");
  EXPECT_EQ(sceneRefreshes, 1);
  // Without a GL context the lighting plug-in lights nothing and says so.
  EXPECT_EQ(Plugin_Call("plug_lightload.dll", "外部接口_短消息", Plugin_AddressText(), 0), "没有图形环境");
}

TEST_F(PluginBridge, ProductionPluginFillsTheItemsAndTheModuleSumsThem) {
  Settings_Write(6, 7, "10");
  Settings_Write(7, 7, "1");
  Settings_Write(15, 15, "真");
  Settings_Write(2, 15, "真");
  Plugin_CallbackProductionCalc();
  // Product 1: 2 x 5 from row 34, 1.5 x 4 + 2 x 3 from row 119; row 35 is not marked.
  EXPECT_EQ(Settings_Read(31, 184), "22");
  // Row 30 counts the single item twice: 2 × 10 + 12 = 32. Row 32 then comes to 32 × 10 + 22 × 1 =
  // 342.
  EXPECT_EQ(Settings_Read(30, 184), "32");
  EXPECT_EQ(Settings_Read(32, 184), "342");
  EXPECT_EQ(Settings_Read(31, 194), "2");
  EXPECT_EQ(Settings_Read(31, 185), "2");
  EXPECT_EQ(Settings_Read(32, 185), "42");
  ASSERT_EQ(drawnSummary.size(), 8u);
  EXPECT_EQ(drawnSummary[3].text, "32");  // (30,184)
  EXPECT_EQ(drawnSummary[5].text, "22");  // (31,184)
}

TEST_F(PluginBridge, RackModelPluginsAnswerForAnExistingFile) {
  std::string rackFile = run.file("货架/中型.mdrk");
  EXPECT_EQ(Plugin_Call("plug_rackmedium.dll", "外部接口_生成列表", rackFile, 10000010), "找不到货架文件");
  Test_WriteFile(rackFile, "rack");
  for (const char* library : {"plug_rackmedium.dll", "plug_racksubheavy.dll", "plug_rackheavy.dll"})
    EXPECT_EQ(Plugin_Call(library, "外部接口_生成列表", rackFile, 10000010), "模型已生成") << library;
}

// A surfaceless GL context current on this thread for the lifetime of the object.
struct SurfacelessContext {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  // A failure on the way leaves context at EGL_NO_CONTEXT, which the tests assert on before they
  // use GL. The Mesa surfaceless platform needs no window system, and a context created without
  // version attributes is of the legacy kind, which still has display lists and fixed-function
  // lighting.
  SurfacelessContext() {
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API)) return;
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, nullptr);
    // A context that cannot be made current is destroyed at once, so a set context member means
    // that it was made current.
    if (context != EGL_NO_CONTEXT && !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
      eglDestroyContext(display, context);
      context = EGL_NO_CONTEXT;
    }
  }
  ~SurfacelessContext() {
    if (context != EGL_NO_CONTEXT) {
      // Released first, since EGL puts off destroying a context while it is current.
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display, context);
    }
    if (display != EGL_NO_DISPLAY) eglTerminate(display);
  }
};

TEST_F(PluginBridge, RackModelPluginCompilesListsNToN2InTheCurrentContext) {
  SurfacelessContext gl;
  ASSERT_NE(gl.context, EGL_NO_CONTEXT);
  std::string rackFile = run.file("重型.HV");
  Test_WriteFile(rackFile, "rack");
  const GLuint n = 10000020;
  EXPECT_FALSE(glIsList(n));
  EXPECT_EQ(Plugin_Call("plug_rackheavy.dll", "外部接口_生成列表", rackFile, static_cast<int>(n)), "模型已生成");
  for (GLuint list : {n, n + 1, n + 2}) EXPECT_TRUE(glIsList(list)) << list;
  EXPECT_FALSE(glIsList(n + 3));
  EXPECT_FALSE(glIsList(n - 1));
  // The lighting plug-in lights the scene of the current context.
  EXPECT_EQ(Plugin_Call("plug_lightload.dll", "外部接口_短消息", Plugin_AddressText(), 0), "灯光已加载");
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}

// The grey levels of a plain grey map, read here on their own: width, height, texels.
struct GreyMap {
  int width = 0, height = 0;
  std::vector<unsigned char> texels;
};
// Splits the text at white space and gathers the numbers: width, height, top value, then the
// texels. "P2 2 1 255 10 20" gives a 2 × 1 map with texels 10 and 20. With fewer than three
// numbers the map stays 0 × 0, and a token that is not a number makes std::stol throw.
GreyMap ReadGreyMap(const std::string& path) {
  std::istringstream in(Test_ReadFile(path));
  std::string token;
  std::vector<long> numbers;
  while (in >> token) {
    if (token[0] == '#') {
      std::getline(in, token);
      continue;
    }
    if (token != "P2") numbers.push_back(std::stol(token));
  }
  GreyMap map;
  if (numbers.size() < 3) return map;
  map.width = static_cast<int>(numbers[0]);
  map.height = static_cast<int>(numbers[1]);
  for (std::size_t i = 3; i < numbers.size(); ++i) map.texels.push_back(static_cast<unsigned char>(numbers[i]));
  return map;
}

// Asks about level 0 of the texture bound at the moment, so the caller binds first.
GLint TextureSize(GLenum which) {
  GLint v = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, which, &v);
  return v;
}

// The lighting plug-in gives the current context texture object 1, which the textured
// upright webs bind: the steel grain of the run folder. It fills the web's texture
// cells that the layout leaves empty and keeps the ones it has.
TEST_F(PluginBridge, LightingMakesTheWebTextureAndFillsEmptyTextureCells) {
  const GreyMap grain = ReadGreyMap(run.file("纹理/钢纹.pgm"));
  ASSERT_EQ(grain.texels.size(), static_cast<std::size_t>(grain.width * grain.height));
  // Wider than 1, so that the 1 × 1 image put in at the end can be told from the grain.
  ASSERT_GT(grain.width, 1);
  // Filled beforehand: this cell must keep its 3 while the empty ones receive their defaults.
  Settings_Write(4, 35, "3");
  SurfacelessContext gl;
  ASSERT_NE(gl.context, EGL_NO_CONTEXT);
  ASSERT_FALSE(glIsTexture(1));
  EXPECT_EQ(Plugin_Call("plug_lightload.dll", "外部接口_短消息", Plugin_AddressText(), 0), "灯光已加载");
  ASSERT_TRUE(glIsTexture(1));
  GLint bound = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 0) << "the binding is left as it was";
  glBindTexture(GL_TEXTURE_2D, 1);
  ASSERT_EQ(TextureSize(GL_TEXTURE_WIDTH), grain.width);
  ASSERT_EQ(TextureSize(GL_TEXTURE_HEIGHT), grain.height);
  std::vector<unsigned char> texels(grain.texels.size());
  // The default pack alignment of 4 pads each row to a multiple of four bytes. A row of 6 texels
  // would then take 8 and the read would run past the vector, which has no room for padding.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, texels.data());
  EXPECT_EQ(texels, grain.texels);
  EXPECT_EQ(Settings_Read(2, 35), "0");
  EXPECT_EQ(Settings_Read(35, 30), "0");
  EXPECT_EQ(Settings_Read(35, 29), "1");
  EXPECT_EQ(Settings_Read(4, 35), "3");
  // A context that has texture 1 keeps it.
  const unsigned char one = 7;
  // Texture 1 is still bound, so this swaps its image for a single texel; a plug-in call that
  // loaded the grain again would bring the old width back.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, 1, 1, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, &one);
  Plugin_Call("plug_lightload.dll", "外部接口_短消息", Plugin_AddressText(), 0);
  EXPECT_EQ(TextureSize(GL_TEXTURE_WIDTH), 1);
}

// An image that is missing, damaged or too large makes no texture; the scene is lit.
TEST_F(PluginBridge, ABadWebTextureImageMakesNoTexture) {
  const struct {
    const char* name;
    const char* text;  // nullptr: no file
  } cases[] = {
      {"missing", nullptr},
      {"short", "P2\n2 2\n255\n1 2 3\n"},
      {"binary", "P5\n1 1\n255\n\x10"},
      {"too large", "P2\n4096 1\n255\n0\n"},
      {"above its top", "P2\n1 1\n15\n16\n"},
      {"no size", "P2\n"},
  };
  // In these cases "short" has three texels where 2 × 2 needs four, and "above its top" has a 16
  // over a top value of 15.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(run.file("纹理/钢纹.pgm"));
    if (c.text) Test_WriteFile(run.file("纹理/钢纹.pgm"), c.text);
    // A new context per round, so neither a texture nor the lighting switch carries over from the
    // previous case.
    SurfacelessContext gl;
    ASSERT_NE(gl.context, EGL_NO_CONTEXT);
    EXPECT_EQ(Plugin_Call("plug_lightload.dll", "外部接口_短消息", Plugin_AddressText(), 0), "灯光已加载");
    EXPECT_FALSE(glIsTexture(1));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  }
}

TEST_F(PluginBridge, MissingLibraryOrExportIsNamedAndTheCallSkipped) {
  // Plug-ins are asked for by .dll names but lie in the folder as .so files.
  std::filesystem::copy_file(NO_ENTRY_PLUGIN, run.file("plug_noentry.so"));
  struct Case { const char* library; const char* operation; const char* message; };
  // The third library does have the operation but lacks the unified entry, and the message is the
  // same as for a missing operation.
  const Case cases[] = {
      {"plug_nothing.dll", "外部接口_下料", "找不到plug_nothing.dll"},
      {"plug_lightload.dll", "外部接口_下料", "找不到外部接口_下料"},
      {"plug_noentry.dll", "外部接口_下料", "找不到外部接口_下料"},
  };
  for (const Case& c : cases) {
    scripted.ui.answerMessage(UiAnswer::Ok);
    EXPECT_EQ(Plugin_Call(c.library, c.operation, Plugin_AddressText(), 0), "");
    EXPECT_EQ(scripted.ui.messages().back(), c.message);
  }
  EXPECT_EQ(scripted.ui.messages().size(), 3u);
  // A missing cutting-list plug-in leaves the others running.
  std::filesystem::remove(run.file("plug_backtie.so"));
  scripted.ui.answerMessage(UiAnswer::Ok);
  Plugin_RunCuttingLists();
  EXPECT_EQ(scripted.ui.messages().back(), "找不到plug_backtie.dll");
  // plug_clawlevel comes after plug_backtie in the order of the run, so its entry shows that the
  // run went on.
  EXPECT_NE(Settings_Read(40, 232).find("plug_clawlevel:"), std::string::npos);
}

// A missing plug-in is named once per library while the editor is open (the scene
// refresh calls the lighting plug-in on every refresh and resize); opening the
// editor again names it again.
TEST_F(PluginBridge, AMissingLibraryIsNamedOnceWhileTheEditorIsOpen) {
  std::filesystem::remove(run.file("plug_lightload.so"));
  Plugin_ForgetMissingLibraries();
  scripted.ui.answerMessage(UiAnswer::Ok);
  // Three calls with one queued answer: the first shows the message, the other two return the
  // empty text without one.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Plugin_Call("plug_lightload.dll", "外部接口_短消息", Plugin_AddressText(), 0), "");
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"找不到plug_lightload.dll"});
  // Another library, and a missing export of a present one, are named once each too.
  scripted.ui.answerMessage(UiAnswer::Ok);
  scripted.ui.answerMessage(UiAnswer::Ok);
  for (int i = 0; i < 2; ++i) {
    Plugin_Call("plug_nothing.dll", "外部接口_下料", Plugin_AddressText(), 0);
    Plugin_Call("plug_lightsetup.dll", "外部接口_下料", Plugin_AddressText(), 0);
  }
  EXPECT_EQ(scripted.ui.messages(), (std::vector<std::string>{"找不到plug_lightload.dll", "找不到plug_nothing.dll",
                                                              "找不到外部接口_下料"}));
  // The present plug-in still answers.
  EXPECT_EQ(Plugin_Call("plug_lightsetup.dll", "外部接口_短消息", Plugin_AddressText(), 0), "灯光已设置");
  Plugin_ForgetMissingLibraries();
  scripted.ui.answerMessage(UiAnswer::Ok);
  Plugin_Call("plug_lightload.dll", "外部接口_短消息", Plugin_AddressText(), 0);
  EXPECT_EQ(scripted.ui.messages().size(), 4u);
  EXPECT_EQ(scripted.ui.messages().back(), "找不到plug_lightload.dll");
}
