// The window 平台设计 of the built module under a display, opened from the main window's
// menu item 平台: its pages filled from the platform cells of the template document,
// the tool panel's caption 标签191 loading them again, the hardware list kept across the
// read of another layout and saved with it, 插入平台 laying out the whole platform at a
// release on the board as one undo step, a part's CAD button drawing into the suite's
// CAD application, and the window unloaded with the main window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cadparts/ezdxf_blocks.h"
#include "common/text.h"
#include "document/layout_file.h"
#include "document/settings_table.h"
#include "port/grid/grid.h"
#include "support/host/editor_steps.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;
using Editor = HostEditor;
using Step = HostStep;

QWidget* topLevel(const char* nameOrTitle, bool byTitle = false) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const QString key = byTitle ? w->windowTitle() : w->objectName();
    if (w->isVisible() && key == QString::fromUtf8(nameOrTitle)) return w;
  }
  return nullptr;
}
QWidget* platformWindow() { return topLevel("平台设计"); }
// A control of the window, its page made current as the user clicks its tab; null
// until it shows.
template <class W>
W* platformControl(const char* name) {
  QWidget* window = platformWindow();
  W* control = window ? window->findChild<W*>(QString::fromUtf8(name)) : nullptr;
  if (!control) return nullptr;
  auto* tabs = window->findChild<QTabWidget*>(QString::fromUtf8("选择夹_平台"));
  for (int page = 0; page < tabs->count(); ++page)
    if (tabs->widget(page)->isAncestorOf(control)) tabs->setCurrentIndex(page);
  return control->isVisible() ? control : nullptr;
}
bool platformWindowExists() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QString::fromUtf8("平台设计")) return true;
  return false;
}

Step choose(const char* caption) {
  return [caption](Editor& e) {
    e.choose(caption);
    return true;
  };
}
Step platformShown() {
  return [](Editor& e) {
    QWidget* w = platformWindow();
    return w && !e.window->isAncestorOf(w) && w->windowTitle() == QString::fromUtf8("平台设计");
  };
}
Step typeInto(const char* box, const char* text) {
  return [box, text](Editor&) {
    auto* edit = platformControl<QLineEdit>(box);
    if (!edit) return false;
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
    return true;
  };
}
Step press(const char* button) {
  return [button](Editor&) {
    auto* b = platformControl<QAbstractButton>(button);
    if (!b) return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
  };
}
// A click on the check box's indicator, done once the box is ticked.
Step tick(const char* box) {
  return [box](Editor&) {
    auto* b = platformControl<QAbstractButton>(box);
    if (!b) return false;
    if (!b->isChecked()) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    return b->isChecked();
  };
}
// The first column section clicked in 选择列表框_立柱.
Step firstColumnSection() {
  return [](Editor&) {
    auto* list = platformControl<QListWidget>("选择列表框_立柱");
    if (!list) return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    return list->currentRow() == 0;
  };
}
Step boxReads(const char* box, std::string text, std::string& seen) {
  return [box, text, &seen](Editor&) {
    auto* edit = platformControl<QLineEdit>(box);
    seen = edit ? edit->text().toStdString() : "no box";
    return seen == text;
  };
}

// The span counts as the window shows them.
Step readSpans(std::string& mainSpans, std::string& secondarySpans) {
  return [&mainSpans, &secondarySpans](Editor&) {
    auto* main = platformControl<QLineEdit>("编辑框_主梁跨数");
    auto* secondary = platformControl<QLineEdit>("编辑框_次梁跨数");
    if (!main || !secondary) return false;
    mainSpans = main->text().toStdString();
    secondarySpans = secondary->text().toStdString();
    return true;
  };
}

// A hardware sheet of one marked row.
std::string hardwareSheet(const char* mark) {
  Grid sheet;
  EXPECT_TRUE(Grid_SetColumnCount(sheet, 3).ok());
  EXPECT_TRUE(Grid_SetRowCount(sheet, 1).ok());
  EXPECT_TRUE(Grid_AppendRow(sheet, mark).ok());
  return Grid_SheetText(sheet);
}

class MainWindowPlatform : public ::testing::Test {
 protected:
  void SetUp() override {
    ModuleHost_WriteTemplate(run.path, [] {});
    ASSERT_EQ(host.load(run.path), "");
  }
  void TearDown() override { Settings_Clear(); }

  void runEditor(const std::vector<Step>& steps) {
    ModuleHost_RunSteps(host, steps, [&] { answerDialogs(); }, 200);
    EXPECT_TRUE(files.empty()) << files.size() << " file dialogs never came";
    EXPECT_FALSE(platformWindowExists()) << "closing the main window leaves the platform window loaded";
  }
  // The file dialogs take the queued paths; the question whether to save a changed
  // layout is answered 否; any other dialog fails as one that no user expects.
  void answerDialogs() {
    ModuleHost_AnswerFileDialogs(files);
    ModuleHost_AnswerSaveQuestionsNo();
  }
  // The settings table of a layout document, read here for the comparison.
  static void readSettingsOf(const std::string& path) {
    LayoutContent content;
    ASSERT_EQ(Doc_ReadLayoutFile(path, content), "");
    Settings_ReplaceFromStoredForm(content.settings);
  }
  static std::string field(int row, int column, std::size_t index) {
    return Text_Field(Text_Split(Settings_Read(row, column), "/"), index);
  }
  // 平台CAD总 pressed in the window after the steps, into the suite's CAD application:
  // the drawing of the folder that holds the block, "" when none came.
  std::string wholePlatformDrawing(const std::vector<Step>& before, const std::string& block) {
    const std::string folder = run.file("CAD图纸");
    const ModuleHostCad cad = ModuleHost_StartCad(run.path, folder);
    EXPECT_NE(cad.application, 0);
    if (cad.application == 0) return "";
    std::string drawing;
    std::vector<Step> steps = {choose("平台"), platformShown(), firstColumnSection()};
    steps.insert(steps.end(), before.begin(), before.end());
    steps.push_back(press("按钮_插入平台CAD总"));
    steps.push_back([&](Editor&) {
      drawing = ModuleHost_DrawingWith(folder, block);
      return !drawing.empty();
    });
    runEditor(steps);
    cad.close(cad.application);
    return drawing;
  }

  // The steps run with every message box of the expected text answered 确定 and kept.
  void runAnsweringMessages(const std::vector<Step>& steps, const std::string& expected,
                            std::vector<std::string>& messages) {
    ModuleHost_RunSteps(
        host, steps,
        [&] {
          for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || box->text().toStdString() != expected) continue;
            messages.push_back(box->text().toStdString());
            box->button(QMessageBox::Ok)->click();
          }
          answerDialogs();
        },
        200);
  }

  TempRunFolder run{true};
  ModuleHost host;
  std::deque<std::string> files;
};

TEST_F(MainWindowPlatform, TheMenuItemShowsTheWindowFilledFromTheTemplateAndTheCaption191ReloadsIt) {
  readSettingsOf(run.file("Vorlan.vrl"));
  struct Filled {
    const char* box;
    int row, column;
    std::size_t field;
  };
  const Filled filled[] = {
      {"编辑框_平台总长", 1, 55, 0}, {"编辑框_平台荷载", 1, 55, 2},   {"编辑框_立柱截面宽", 1, 59, 0},
      {"编辑框_立柱图号", 1, 59, 24}, {"编辑框_主梁料厚", 6, 59, 5}, {"编辑框_柱间支撑图号", 3, 60, 30},
  };
  std::vector<std::string> seen(std::size(filled));
  std::string reloaded;
  std::vector<Step> steps = {choose("平台"), platformShown()};
  for (std::size_t i = 0; i < std::size(filled); ++i) {
    const Filled& f = filled[i];
    ASSERT_FALSE(field(f.row, f.column, f.field).empty()) << f.box;
    steps.push_back(boxReads(f.box, field(f.row, f.column, f.field), seen[i]));
  }
  const std::string thickness = field(1, 59, 5);
  steps.insert(steps.end(), {
      typeInto("编辑框_立柱料厚", "99"),
      // The tool panel on 立库设计, where its caption 标签191 stands, clicked.
      choose("特性"),
      [](Editor&) {
        QWidget* panel = topLevel("控制", true);
        auto* tabs = panel ? panel->findChild<QTabWidget*>("高级选择夹1") : nullptr;
        if (!tabs) return false;
        tabs->setCurrentIndex(8);
        auto* caption = tabs->currentWidget()->findChild<QLabel*>("标签191");
        if (!caption || !caption->isVisible()) return false;
        EXPECT_EQ(caption->text(), QString::fromUtf8("垂直支撑伸出"));
        QTest::mouseClick(caption, Qt::LeftButton);
        return true;
      },
      boxReads("编辑框_立柱料厚", thickness, reloaded),
  });
  runEditor(steps);
  for (std::size_t i = 0; i < std::size(filled); ++i)
    EXPECT_EQ(seen[i], field(filled[i].row, filled[i].column, filled[i].field)) << filled[i].box;
  EXPECT_EQ(reloaded, thickness);
}

TEST_F(MainWindowPlatform, ReadingAnotherLayoutKeepsTheHardwareListAndSavingStoresIt) {
  const std::string other = run.file("其它.vrl");
  ModuleHost_WriteTemplate(run.path, [] { DocHardwareSheet = hardwareSheet("其它的五金"); });
  fs::copy_file(run.file("Vorlan.vrl"), other, fs::copy_options::overwrite_existing);
  ModuleHost_WriteTemplate(run.path, [] { DocHardwareSheet = hardwareSheet("样板的五金"); });
  files = {other};
  runEditor({
      choose("平台"),
      platformShown(),
      press("按钮_加入行"),
      choose("打开"),
      [&](Editor& e) { return files.empty() && e.window->windowTitle().toStdString() == other; },
      [&](Editor&) {
        fs::remove(other);
        return true;
      },
      choose("保存"),
      [&](Editor&) { return fs::exists(other); },
  });
  LayoutContent content;
  ASSERT_EQ(Doc_ReadLayoutFile(other, content), "");
  Grid saved;
  ASSERT_TRUE(Grid_ReadSheetText(saved, content.hardwareSheet).ok());
  // The template's list with the row added in the window, not the list of the layout read.
  ASSERT_EQ(Grid_RowCount(saved), 3);
  EXPECT_EQ(Grid_Text(saved, 1, 0), "样板的五金");
  EXPECT_EQ(Grid_Text(saved, 2, 0), "");
}

// The template's design with every accessory record the tool panel would have saved:
// the release lays out the whole platform as one undo step, Ctrl+Z takes all of it back,
// and the tool, armed again (Ctrl+Z chooses 选择), lays it out again.
TEST_F(MainWindowPlatform, InsertPlatformLaysOutTheWholePlatformAndCtrlZTakesItBack) {
  ModuleHost_WriteTemplate(run.path, [] {
    Settings_Write(7, 51, "1000/50/20/50/20/10/1.2/10.81/100/5000/20/0.5/13/2/10/1/0.5/20/含税/6000/3000/2.3");
    Settings_Write(8, 60, "50");
  });
  const std::string database = run.file("Vorlan.vrldb");
  std::vector<std::string> kinds;
  std::string mainSpans, secondarySpans;
  const auto release = [](Editor& e) {
    e.dragOnBoard({0, 0}, {20, 20});
    return true;
  };
  runEditor({
      choose("平台"),
      platformShown(),
      press("按钮_全部计算"),
      readSpans(mainSpans, secondarySpans),
      press("按钮_插入平台"),
      release,
      [](Editor& e) {
        QTest::keyClick(e.board, Qt::Key_Z, Qt::ControlModifier);
        return true;
      },
      press("按钮_插入平台"),
      release,
      // 矩形 dragged begins the next undo step, which commits the platform's rows for
      // the file's reader.
      choose("矩形"),
      [](Editor& e) {
        e.dragOnBoard({-100, -100}, {-100, 100});
        return true;
      },
      [&](Editor&) {
        kinds = ModuleHost_CommittedTexts(database, "物体名称");
        return !kinds.empty();
      },
      [](Editor&) { return platformWindow() != nullptr; },  // the window stays open
  });
  const auto count = [&kinds](const char* kind) { return std::count(kinds.begin(), kinds.end(), kind); };
  const long long columns = (Text_ToInt(mainSpans) + 1) * (Text_ToInt(secondarySpans) + 1);
  ASSERT_GT(columns, 1);
  // One platform: the first release's rows went with Ctrl+Z.
  EXPECT_EQ(count("平台立柱"), columns);
  EXPECT_EQ(count("封口"), 1);  // the template rows of the run
  EXPECT_GT(count("主梁"), 0);
  EXPECT_EQ(count("楼板"), 1);
  for (const char* kind : {"护栏立柱", "护栏", "封口角钢", "水平支撑", "柱间支撑", "水平标注", "垂直标注"}) EXPECT_GT(count(kind), 0) << kind;
}

TEST_F(MainWindowPlatform, TheGuardPlateButtonDrawsItsCommentedBlockIntoTheRunningCad) {
  const std::string folder = run.file("CAD图纸");
  const ModuleHostCad cad = ModuleHost_StartCad(run.path, folder);
  ASSERT_NE(cad.application, 0);
  std::string drawing;
  runEditor({
      choose("平台"),
      platformShown(),
      typeInto("编辑框_护板截面高", "100"),
      typeInto("编辑框_护板截面宽", "60"),
      press("按钮_护板CAD"),
      [&](Editor&) {
        drawing = ModuleHost_DrawingWith(folder, "护柱连接板_1");
        return !drawing.empty();
      },
  });
  cad.close(cad.application);
  ASSERT_FALSE(drawing.empty());
  const QJsonObject read = CadParts_ReadWithEzdxf(drawing);
  const QJsonObject block = read["blocks"].toObject()[QString::fromUtf8("护柱连接板_1")].toObject();
  // The record's first fields are the section width and height as typed.
  EXPECT_TRUE(block["description"].toString().startsWith(QString::fromUtf8("平台组件,护柱连接板_1,#60/100/")))
      << block["description"].toString().toStdString();
  EXPECT_TRUE(block["description"].toString().contains(QString::fromUtf8("/护板工艺/护板说明:与主梁焊接#")));
  ASSERT_EQ(block["entities"].toArray().size(), 2);
  EXPECT_EQ(block["entities"].toArray()[0].toObject()["points"].toArray()[0].toArray(), (QJsonArray{-50, -30}));
  ASSERT_EQ(read["inserts"].toArray().size(), 1);
  EXPECT_EQ(read["inserts"].toArray()[0].toObject()["name"].toString(), QString::fromUtf8("护柱连接板_1"));
}

TEST_F(MainWindowPlatform, TheBeamColumnBracingGuardrailAndPostButtonsEachDrawTheirBlocks) {
  const std::string folder = run.file("CAD图纸");
  const ModuleHostCad cad = ModuleHost_StartCad(run.path, folder);
  ASSERT_NE(cad.application, 0);
  // Each button and a block of its drawing (the names' section and tube prefixes are
  // the template's).
  const std::pair<const char*, const char*> buttons[] = {
      {"按钮_插入主梁", "主梁中_1"},         {"按钮_独立主梁", "主梁中_2"},
      {"按钮_插入次梁", "中次梁_1"},         {"按钮_独立次梁", "中次梁_2"},
      {"按钮_插入立柱CAD", "方  形平台立柱_1"}, {"按钮_插入护栏", "长护栏_1"},
      {"按钮_独立护栏", "护栏_2"},           {"按钮_插入护柱", "护柱长_1"},
      {"按钮_插入水平支撑", "水平支撑左_1"}, {"按钮_插入独立水平支撑", "水平支撑右_2"},
      {"按钮_插入柱间支撑", "柱间支撑_1"},   {"按钮_插入独立柱间支撑", "柱间支撑_2"},
  };
  std::vector<std::string> drawings(std::size(buttons));
  std::vector<Step> steps = {choose("平台"), platformShown(), firstColumnSection()};
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    // The stand-alone rail and bay show once their check box is ticked.
    const std::string button = buttons[i].first;
    if (button == "按钮_独立护栏") steps.push_back(tick("选择框_独立护栏"));
    if (button == "按钮_插入独立水平支撑") steps.push_back(tick("选择框_单独支撑"));
    steps.push_back(press(buttons[i].first));
    steps.push_back([&, i](Editor&) {
      drawings[i] = ModuleHost_DrawingWith(folder, buttons[i].second);
      return !drawings[i].empty();
    });
  }
  runEditor(steps);
  cad.close(cad.application);
  for (std::size_t i = 0; i < std::size(buttons); ++i) EXPECT_FALSE(drawings[i].empty()) << buttons[i].first;
  ASSERT_FALSE(drawings[4].empty());
  const QJsonObject read = CadParts_ReadWithEzdxf(drawings[4]);
  const QJsonObject column = read["blocks"].toObject()[QString::fromUtf8("方  形平台立柱_1")].toObject();
  EXPECT_EQ(column["entities"].toArray().size(), 2);  // the tube's outer and inner outlines
  EXPECT_TRUE(column["description"].toString().startsWith(QString::fromUtf8("平台组件,方  形平台立柱_1,#")));
}

}  // namespace

namespace {

TEST_F(MainWindowPlatform, TheWholePlatformButtonBuildsTheBlocksAndLaysThePlatformOut) {
  std::string mainSpans, secondarySpans;
  bool columns = false, basePlates = false, rack = false;
  const std::string drawing = wholePlatformDrawing(
      {// The template's grid and switches, as the window shows them.
       readSpans(mainSpans, secondarySpans),
       [&](Editor&) {
         auto* column = platformControl<QAbstractButton>("选择框_立柱");
         auto* base = platformControl<QAbstractButton>("选择框_底板");
         auto* rackType = platformControl<QAbstractButton>("单选框_货架平台");
         if (!column || !base || !rackType) return false;
         columns = column->isChecked();
         basePlates = base->isChecked();
         rack = rackType->isChecked();
         return true;
       }},
      "次梁连接板_1");
  ASSERT_FALSE(drawing.empty());
  const QJsonObject read = CadParts_ReadWithEzdxf(drawing);
  EXPECT_EQ(read["errors"].toInt(), 0);
  EXPECT_FALSE(read["blocks"].toObject()[QString::fromUtf8("方  形平台立柱_1")].toObject().isEmpty());
  // Every part block of the build with its part comment: 16, or 12 on a rack platform,
  // besides the rails and braces the guardrail and bracing layouts define for themselves.
  const QJsonObject blocks = read["blocks"].toObject();
  int partBlocks = 0;
  for (auto it = blocks.begin(); it != blocks.end(); ++it) {
    const QStringList layoutOwn = {"长护栏", "短护栏", "水平支撑", "柱间支撑"};
    if (std::any_of(layoutOwn.begin(), layoutOwn.end(), [&](const QString& word) { return it.key().contains(word); }))
      continue;
    ++partBlocks;
    EXPECT_TRUE(it.value().toObject()["description"].toString().startsWith("平台组件," + it.key() + ",#"))
        << it.key().toStdString();
  }
  EXPECT_EQ(partBlocks, rack ? 12 : 16);
  int legend = 0, columnRefs = 0, basePlateRefs = 0;
  for (const QJsonValue& v : read["inserts"].toArray()) {
    const QString name = v.toObject()["name"].toString();
    legend += name == QString::fromUtf8("次梁连接板_1");
    columnRefs += name.contains(QString::fromUtf8("平台立柱"));
    basePlateRefs += name == QString::fromUtf8("底板_1");
  }
  const long long nodes = (Text_ToInt(mainSpans) + 1) * (Text_ToInt(secondarySpans) + 1);
  EXPECT_EQ(legend, 1);
  EXPECT_GT(columnRefs, 0);
  EXPECT_EQ(columnRefs, columns ? nodes : 0);
  EXPECT_EQ(basePlateRefs, basePlates ? nodes : 0);
}

std::map<std::string, int> referenceCounts(const QJsonObject& read) {
  std::map<std::string, int> counts;
  for (const QJsonValue& v : read["inserts"].toArray()) ++counts[v.toObject()["name"].toString().toStdString()];
  return counts;
}
// The rails of the new guardrail number (every insertion once per rail row of the
// template) and the posts of the build, defined and inserted.
void expectRailsAndPosts(const QJsonObject& read, const std::string& tube, const std::string& section) {
  std::map<std::string, int> counts = referenceCounts(read);
  for (const std::string& name : {tube + "长护栏_1", tube + "短护栏_1", section + "护柱长_1", section + "护柱短_1"}) {
    EXPECT_GT(counts[name], 0) << name;
    EXPECT_FALSE(read["blocks"].toObject()[QString::fromStdString(name)].toObject().isEmpty()) << name;
  }
  const int rows = Text_ToInt(Text_Field(Text_Split(Settings_Read(1, 52), "/"), 24));
  ASSERT_GT(rows, 0);
  EXPECT_EQ(counts[tube + "长护栏_1"] % rows, 0);
}

// The template's platform with its rails and posts switched on: the whole platform ends
// with them, the rails under the new guardrail number, the posts under the build's.
TEST_F(MainWindowPlatform, TheWholePlatformButtonPutsTheGuardrailsRoundThePlatform) {
  readSettingsOf(run.file("Vorlan.vrl"));
  const std::string tube = field(1, 52, 25), section = field(19, 37, 23);
  ASSERT_FALSE(tube.empty());
  ASSERT_FALSE(section.empty());
  const std::string drawing =
      wholePlatformDrawing({tick("选择框_护栏"), tick("选择框_护柱")}, tube + "长护栏_1");
  ASSERT_FALSE(drawing.empty());
  const QJsonObject read = CadParts_ReadWithEzdxf(drawing);
  const QJsonObject rail = read["blocks"].toObject()[QString::fromStdString(tube + "长护栏_1")].toObject();
  EXPECT_TRUE(rail["description"].toString().startsWith(QString::fromStdString("单一组件," + tube + "长护栏_1,#")));
  expectRailsAndPosts(read, tube, section);
}

}  // namespace

namespace {

// Guardrails and both bracings switched on in the window: 平台CAD总 ends its layout
// with the rails and posts round the outline, then the X's of the middle bands and the
// cross of the outer lines, under the numbers of the full build.
TEST_F(MainWindowPlatform, TheWholePlatformButtonDrawsTheGuardrailsAndTheHorizontalAndColumnBracing) {
  readSettingsOf(run.file("Vorlan.vrl"));
  const std::string tube = field(1, 52, 25), section = field(19, 37, 23);
  const std::string drawing = wholePlatformDrawing(
      {typeInto("编辑框_主梁跨数", "3"), typeInto("编辑框_次梁跨数", "2"), tick("选择框_护栏"), tick("选择框_护柱"),
       tick("选择框_水平支撑"), tick("单选框_角铁"), tick("选择框_柱间支撑"), tick("单选框_交叉"),
       tick("单选框_柱间支撑角铁")},
      "角铁柱间支撑横_1");
  ASSERT_FALSE(drawing.empty());
  const QJsonObject read = CadParts_ReadWithEzdxf(drawing);
  expectRailsAndPosts(read, tube, section);
  std::map<std::string, int> counts = referenceCounts(read);
  // 4 × 3 nodes in either direction: three X's, four braces per block.
  for (const auto& [name, count] : std::vector<std::pair<std::string, int>>{
           {"角铁水平支撑左_1", 3}, {"角铁水平支撑右_1", 3}, {"角铁柱间支撑竖_1", 4}, {"角铁柱间支撑横_1", 4}}) {
    EXPECT_EQ(counts[name], count) << name;
    const QString description = read["blocks"].toObject()[QString::fromStdString(name)].toObject()["description"].toString();
    EXPECT_TRUE(description.startsWith(QString::fromStdString("平台组件," + name + ",#"))) << name;
  }
  std::vector<double> rotations;
  for (const QJsonValue& v : read["inserts"].toArray())
    if (v.toObject()["name"].toString() == QString::fromUtf8("角铁柱间支撑竖_1"))
      rotations.push_back(std::round(v.toObject()["rotation"].toDouble()));
  EXPECT_EQ(rotations, (std::vector<double>{90, 270, 90, 270}));
}

}  // namespace

namespace {

// A box of the beam layout typed over with a non-number: 平台CAD总 shows the message of
// the part commands once and the CAD application gets no drawing of the platform.
// 插入平台CAD after 平台CAD总 lays the platform out once more in that drawing, against
// the blocks of the build: the legend twice, no block defined again.
TEST_F(MainWindowPlatform, TheLayoutButtonLaysThePlatformOutAgainInTheCurrentDrawing) {
  const std::string folder = run.file("CAD图纸");
  const ModuleHostCad cad = ModuleHost_StartCad(run.path, folder);
  ASSERT_NE(cad.application, 0);
  const std::string legend = Text_Utf8ToGbk("次梁连接板_1");
  auto legendMentions = [&](const std::string& drawing) {
    const std::string text = Test_ReadFile(drawing);
    int n = 0;
    for (std::size_t at = text.find(legend); at != std::string::npos; at = text.find(legend, at + 1)) ++n;
    return n;
  };
  std::string drawing;
  int afterBuild = 0;
  runEditor({choose("平台"), platformShown(), firstColumnSection(), press("按钮_插入平台CAD总"),
             [&](Editor&) {
               drawing = ModuleHost_DrawingWith(folder, "次梁连接板_1");
               afterBuild = drawing.empty() ? 0 : legendMentions(drawing);
               return afterBuild > 0;
             },
             press("按钮_插入平台CAD"), [&](Editor&) { return legendMentions(drawing) > afterBuild; }});
  cad.close(cad.application);
  ASSERT_FALSE(drawing.empty());
  const QJsonObject read = CadParts_ReadWithEzdxf(drawing);
  EXPECT_EQ(read["errors"].toInt(), 0);
  EXPECT_EQ(referenceCounts(read)["次梁连接板_1"], 2);
  EXPECT_FALSE(read["blocks"].toObject().contains(QString::fromUtf8("次梁连接板_2")));
}

TEST_F(MainWindowPlatform, TheWholePlatformButtonRefusesABoxWithoutANumberAndDrawsNothing) {
  const std::string folder = run.file("CAD图纸");
  const ModuleHostCad cad = ModuleHost_StartCad(run.path, folder);
  ASSERT_NE(cad.application, 0);
  const std::string expected = std::string("次梁：梁梁间隙") + kTextBadNumberMessage;
  std::vector<std::string> messages;
  const std::vector<Step> steps = {choose("平台"), platformShown(), firstColumnSection(),
                                   typeInto("编辑框_主次梁间隙", "12a"), press("按钮_插入平台CAD总"),
                                   [&](Editor&) { return !messages.empty(); }};
  runAnsweringMessages(steps, expected, messages);
  cad.close(cad.application);
  EXPECT_EQ(messages, std::vector<std::string>{expected});
  for (const char* block : {"次梁连接板_1", "平台立柱"})
    EXPECT_EQ(ModuleHost_DrawingWith(folder, block), "") << block;
}

// 护柱最大间距 typed in metres (1.5 for 1500): the release on the board answers with the
// message naming the box and writes nothing, the box keeps what the user typed; typed
// in millimetres the next release lays the one platform out.
TEST_F(MainWindowPlatform, InsertPlatformWithThePostSpacingInMetresIsRefusedAndWritesNothing) {
  const std::string database = run.file("Vorlan.vrldb");
  const std::string expected = "护栏：护柱最大间距必须大于护栏立柱的宽度！";
  std::vector<std::string> kinds, messages;
  std::string mainSpans, secondarySpans, mainAfter, secondaryAfter, spacing;
  const auto release = [](Editor& e) {
    e.dragOnBoard({0, 0}, {20, 20});
    return true;
  };
  runAnsweringMessages(
      {choose("平台"), platformShown(), press("按钮_全部计算"), readSpans(mainSpans, secondarySpans),
       typeInto("编辑框_护柱间距", "1.5"), press("按钮_插入平台"), release,
       [&](Editor&) { return !messages.empty(); },
       boxReads("编辑框_护柱间距", "1.5", spacing), readSpans(mainAfter, secondaryAfter),
       typeInto("编辑框_护柱间距", "1500"), press("按钮_插入平台"), release,
       // 矩形 dragged begins the next undo step, which commits the rows for the reader.
       choose("矩形"),
       [](Editor& e) {
         e.dragOnBoard({-100, -100}, {-100, 100});
         return true;
       },
       [&](Editor&) {
         kinds = ModuleHost_CommittedTexts(database, "物体名称");
         return !kinds.empty();
       }},
      expected, messages);
  EXPECT_EQ(messages, std::vector<std::string>{expected});
  EXPECT_EQ(spacing, "1.5");
  EXPECT_EQ(mainAfter, mainSpans);
  EXPECT_EQ(secondaryAfter, secondarySpans);
  // One platform: the refused release wrote none of its rows.
  const auto count = [&kinds](const char* kind) { return std::count(kinds.begin(), kinds.end(), kind); };
  const long long columns = (Text_ToInt(mainSpans) + 1) * (Text_ToInt(secondarySpans) + 1);
  ASSERT_GT(columns, 1);
  EXPECT_EQ(count("平台立柱"), columns);
  EXPECT_EQ(count("封口"), 1);
  EXPECT_EQ(count("楼板"), 1);
}

// 主梁跨数 999999999: 平台CAD总 answers that the platform is too large, naming the box,
// before the CAD application gets a drawing; the box keeps the value.
TEST_F(MainWindowPlatform, TheWholePlatformButtonRefusesAGridTooLargeAndDrawsNothing) {
  const std::string folder = run.file("CAD图纸");
  const ModuleHostCad cad = ModuleHost_StartCad(run.path, folder);
  ASSERT_NE(cad.application, 0);
  const std::string expected = "力学：主梁跨数：数值使本次生成的数量过大，请检查输入（长度单位为毫米）！";
  std::string spans;
  std::vector<std::string> messages;
  runAnsweringMessages({choose("平台"), platformShown(), firstColumnSection(),
                                   typeInto("编辑框_主梁跨数", "999999999"), press("按钮_插入平台CAD总"),
                        [&](Editor&) { return !messages.empty(); },
                        boxReads("编辑框_主梁跨数", "999999999", spans)},
                       expected, messages);
  cad.close(cad.application);
  EXPECT_EQ(messages, std::vector<std::string>{expected});
  EXPECT_EQ(spans, "999999999");
  for (const char* block : {"次梁连接板_1", "平台立柱"})
    EXPECT_EQ(ModuleHost_DrawingWith(folder, block), "") << block;
}

}  // namespace
