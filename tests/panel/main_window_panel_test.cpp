// The tool panel "控制" of the built module under a display, opened as a user opens
// it: from the items of 菜单 and with Space on the board 画板1, closed with its own
// close button, and gone with the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QAbstractButton>
#include <QOpenGLWidget>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/layout_file.h"
#include "document/main_window.h"
#include "document/database.h"
#include "port/db/db.h"
#include "common/text.h"
#include "port/sys/ini.h"
#include "resources/cursors/drawpencil.xpm"
#include "resources/cursors/select.xpm"
#include "support/host/editor_steps.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;
using Editor = HostEditor;
using Step = HostStep;

// The shown tool panel: a window of its own titled 控制.
QWidget* shownPanel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QString::fromUtf8("控制")) return w;
  return nullptr;
}
bool anyPanel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == QString::fromUtf8("控制")) return true;
  return false;
}
int panelPage() {
  QWidget* panel = shownPanel();
  auto* tabs = panel ? panel->findChild<QTabWidget*>(QString::fromUtf8("高级选择夹1")) : nullptr;
  return tabs ? tabs->currentIndex() : -1;
}
bool boardCursorIs(const Editor& e, const char* const* xpm) {
  const QCursor c = e.board->cursor();
  return c.shape() == Qt::BitmapCursor && c.pixmap().toImage() == QPixmap(xpm).toImage();
}


Step key(Qt::Key k) {
  return [k](Editor& e) {
    QTest::keyClick(e.board, k);
    return true;
  };
}
Step choose(const char* caption) {
  return [caption](Editor& e) {
    e.choose(caption);
    return true;
  };
}
Step closePanel() {
  return [](Editor&) {
    if (QWidget* panel = shownPanel()) panel->close();
    return true;
  };
}
Step panelOnPage(int page) {
  return [page](Editor&) { return panelPage() == page; };
}

class MainWindowPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two rows, the first of them selected when the layout opens.
    ModuleHost_WriteTwoWallsFirstSelected(run.path);
    ASSERT_EQ(host.load(run.path), "");
  }

  // Runs the steps in order once the board has drawn, then closes the main window.
  // The question whether to save the changed layout is answered 否; any other
  // dialog is one that no user expects.
  void runEditor(std::vector<Step> steps, const std::function<void()>& answerDialogs = ModuleHost_AnswerSaveQuestionsNo) {
    ModuleHost_RunSteps(host, steps, answerDialogs);
  }

  TempRunFolder run{true};
  ModuleHost host;
};

TEST_F(MainWindowPanel, SpaceAndTheMenuItemsOpenThePanelOnTheirPage) {
  bool ownWindow = false, placed = false;
  runEditor({
      // A row is selected: Space opens the panel on 属性.
      key(Qt::Key_Space),
      panelOnPage(0),
      [&](Editor& e) {
        QWidget* panel = shownPanel();
        ownWindow = panel->parent() == nullptr && !e.window->findChild<QTabWidget*>(QString::fromUtf8("高级选择夹1"));
        placed = panel->frameGeometry().topLeft() == QPoint(0, 40);
        return true;
      },
      // 楼板: page 扣板设置 and the pencil on the board.
      choose("楼板"),
      [](Editor& e) { return panelPage() == 4 && boardCursorIs(e, kCursorDrawPencil); },
      // Closed with its close button: the board selects again, with the arrow.
      closePanel(),
      [](Editor& e) { return !anyPanel() && boardCursorIs(e, kCursorSelect); },
      // Nothing selected: Space opens the panel on 其它模型.
      key(Qt::Key_Escape),
      key(Qt::Key_Space),
      panelOnPage(5),
      // Each item with the panel closed first; 护栏, 横梁 and 立柱 keep the page the
      // panel opens on.
      closePanel(), choose("货架"), panelOnPage(2),
      closePanel(), choose("楼板"), panelOnPage(4),
      closePanel(), choose("护栏"), panelOnPage(5),
      closePanel(), choose("横梁"), panelOnPage(5),
      closePanel(), choose("立柱"), panelOnPage(5),
      closePanel(), choose("复制"), panelOnPage(1),
      closePanel(), choose("阵列"), panelOnPage(1),
      closePanel(), choose("特性"), panelOnPage(0),
      // Shown again without closing: the same window turns the page.
      choose("货架"), panelOnPage(2),
  });
  EXPECT_TRUE(ownWindow) << "the panel is a window of its own, not a child of the main window";
  EXPECT_TRUE(placed) << "the panel stands at (0, 40)";
  EXPECT_FALSE(anyPanel()) << "closing the main window unloads the panel";
}

// The main window is modal, yet the panel takes the user's clicks: its zeroing switch
// writes the ini at once.
TEST_F(MainWindowPanel, ThePanelTakesClicksBesideTheModalMainWindow) {
  QCheckBox* box = nullptr;
  runEditor({
      choose("特性"),
      [&](Editor&) {
        QWidget* panel = shownPanel();
        if (!panel || !panel->windowHandle() || !panel->windowHandle()->isExposed()) return false;
        auto* tabs = panel->findChild<QTabWidget*>(QString::fromUtf8("高级选择夹1"));
        tabs->setCurrentIndex(5);
        box = panel->findChild<QCheckBox*>(QString::fromUtf8("选择框_x坐标"));
        return box && box->isVisible();
      },
      [&](Editor&) {
        QWidget* panel = shownPanel();
        QTest::mouseClick(panel->windowHandle(), Qt::LeftButton, {}, box->mapTo(panel, QPoint(8, box->height() / 2)));
        return true;
      },
      [&](Editor&) { return Ini_Read(run.file("窗口底图.ini"), "是否置0", "X") == "是"; },
  });
  EXPECT_EQ(Ini_Read(run.file("窗口底图.ini"), "是否置0", "X"), "是");
}

// 其它模型: a model kept as its kind's template with 保存到样板 rewrites the template
// document of the run folder and leaves the open layout without a path; 新建 then
// starts from the template's cells, not from what the open layout held last.
QWidget* panelControl(const char* name) {
  QWidget* panel = shownPanel();
  return panel ? panel->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
}
bool setPanelText(const char* name, const char* text) {
  auto* box = qobject_cast<QLineEdit*>(panelControl(name));
  if (box) box->setText(QString::fromUtf8(text));
  return box != nullptr;
}
std::string panelText(const char* name) {
  auto* box = qobject_cast<QLineEdit*>(panelControl(name));
  return box ? box->text().toStdString() : "";
}
bool clickPanel(const char* name) {
  auto* button = qobject_cast<QAbstractButton*>(panelControl(name));
  if (button) QTimer::singleShot(0, button, &QAbstractButton::click);
  return button != nullptr;
}
// The cuboid's record (7, 52) of a layout document's settings.
std::string cuboidRecord(const std::string& path) {
  LayoutContent content;
  if (!Doc_ReadLayoutFile(path, content).empty()) return "";
  return Text_Field(Text_Split(content.settings, "&"), 7 * 234 + 52);
}

TEST_F(MainWindowPanel, SaveToTemplateKeepsTheModelForTheNextNewLayout) {
  const std::string templ = run.file("Vorlan.vrl");
  ASSERT_NE(cuboidRecord(templ), "");
  bool askedForName = false;
  runEditor({
      // The first wall is selected: the panel opens on 属性; the page's controls are there.
      key(Qt::Key_Space), panelOnPage(0),
      [](Editor&) {
        auto* list = qobject_cast<QListWidget*>(panelControl("列表框_模型"));
        if (list) list->setCurrentRow(6);
        return list && setPanelText("编辑框_截面宽", "777");
      },
      [](Editor&) { return clickPanel("按钮_护栏保存到模版"); },
      [&](Editor& e) {
        return Text_Split(cuboidRecord(templ), "/").front() == "777" &&
               e.window->windowTitle().toStdString() == templ;
      },
      // No path: 保存 asks for a name (cancelled by the dialog answerer below).
      choose("保存"),
      [&](Editor&) { return askedForName; },
      // 保存到模型 stores the model in the open layout only (the selected wall is
      // another kind and stays as it is).
      [](Editor&) { return setPanelText("编辑框_截面宽", "5") && clickPanel("按钮_保存到模型护栏"); },
      [&](Editor&) { return Text_Split(cuboidRecord(templ), "/").front() == "777"; },
      choose("新建"),
      [](Editor&) {
        if (!shownPanel()) return false;
        auto* list = qobject_cast<QListWidget*>(panelControl("列表框_模型"));
        if (list) list->setCurrentRow(6);
        return list && clickPanel("按钮_护栏从样板读");
      },
      [](Editor&) { return panelText("编辑框_截面宽") == "777"; },
  }, [&] {
    // The steps wait while a dialog is open: the file dialog is cancelled here.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* file = qobject_cast<QFileDialog*>(w); file && file->isVisible()) {
        file->reject();
        askedForName = true;
      }
    ModuleHost_AnswerSaveQuestionsNo();
  });
  EXPECT_TRUE(askedForName);
}

}  // namespace

namespace {

// Page 属性 in the product: Space shows the selected wall; a double click on the
// caption 长度, answered as a user would, changes the row, which the next show reads.
TEST_F(MainWindowPanel, ThePropertyPageShowsTheRowAndItsLabelEditsIt) {
  bool asked = false;
  runEditor({
      key(Qt::Key_Space), panelOnPage(0),
      [](Editor&) { return panelText("编辑框_长度") == "2000" && panelText("编辑框_名称") == "墙体"; },
      [](Editor&) {
        QWidget* label = panelControl("标题_长度");
        if (label) QTimer::singleShot(0, label, [label] { QTest::mouseDClick(label, Qt::LeftButton); });
        return label != nullptr;
      },
      [&](Editor&) { return asked; },
      [](Editor& e) {
        e.window->activateWindow();
        QTest::keyClick(e.board, Qt::Key_Space);
        return panelText("编辑框_长度") == "3500";
      },
  }, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* input = qobject_cast<QInputDialog*>(w);
      if (!input || !input->isVisible()) continue;
      if (input->labelText().toStdString() == "请输入物体的新长度！") {
        input->setTextValue(QString::fromUtf8("3500"));
        asked = true;
        input->accept();
      } else {
        input->reject();
      }
    }
    ModuleHost_AnswerSaveQuestionsNo();
  });
  EXPECT_TRUE(asked) << "the length editor asked for the new length";
}

}  // namespace

namespace {

// The first row's 货物 as another reader of the working database sees it (committed).
std::string committedGoods(const std::string& database) {
  DbConnection reader;
  if (!Db_Open(reader, database, kDocDatabasePasswordDefault)) return "(not open)";
  std::vector<std::vector<DbValue>> rows;
  if (!Db_Query(reader, "select 货物 from 物体库 order by ID", {}, rows) || rows.empty()) return "(no rows)";
  return std::get<std::string>(rows.front()[0]);
}

// 显示货物 of the rack page marks the selected wall, which the layout saved then
// holds; the property page's 按钮2 says that the first row's flag reads.
TEST_F(MainWindowPanel, ShowGoodsMarksTheSelectedRowAndTheDiagnosticReadsIt) {
  const std::string saved = run.file("显货.vrl");
  bool told = false, askedForName = false;
  std::string goods;
  runEditor({
      choose("货架"), panelOnPage(2),
      [](Editor&) {
        auto* button = qobject_cast<QAbstractButton*>(panelControl("按钮_显货"));
        return button && button->isVisible() && clickPanel("按钮_显货");
      },
      [](Editor&) {
        auto* tabs = qobject_cast<QTabWidget*>(panelControl("高级选择夹1"));
        if (tabs) tabs->setCurrentIndex(0);
        auto* button = qobject_cast<QAbstractButton*>(panelControl("按钮2"));
        return button && button->isVisible() && clickPanel("按钮2");
      },
      [&](Editor&) { return told; },
      // A save commits the open transaction: the flag is in the file for its readers.
      choose("保存"),
      [&](Editor&) { return askedForName && fs::exists(saved); },
      [&](Editor&) {
        goods = committedGoods(run.file("Vorlan.vrldb"));
        return goods == "否";
      },
  }, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->text().toStdString() == "读取成功") {
        told = true;
        box->button(QMessageBox::Ok)->click();
      } else if (auto* file = qobject_cast<QFileDialog*>(w)) {
        if (auto* name = file->findChild<QLineEdit*>("fileNameEdit")) name->setText(QString::fromStdString(saved));
        else file->selectFile(QString::fromStdString(saved));
        askedForName = true;
        static_cast<QDialog*>(file)->accept();
      }
    }
    ModuleHost_AnswerSaveQuestionsNo();
  });
  EXPECT_TRUE(told) << "按钮2 showed its message";
  EXPECT_EQ(goods, "否");
}

}  // namespace

namespace {

// Where a row's centre lies on the board under the template's camera (pan 0, zoom
// 0.00005): one eye unit is the board's height, the plan's origin at the centre.
QPoint boardPixel(const Editor& e, double x, double y) {
  constexpr double kZoom = 0.00005;
  const double h = e.board->height();
  return {static_cast<int>(e.board->width() / 2.0 + kZoom * x * h), static_cast<int>(h / 2.0 - kZoom * y * h)};
}

// The second wall picked with a click on the board, not the one the layout opened
// with: Space shows it on page 属性.
TEST_F(MainWindowPanel, AWallClickedOnTheBoardIsShownOnSpace) {
  std::string shownX;
  runEditor({
      key(Qt::Key_Escape),
      [](Editor& e) {
        QTest::mouseClick(e.board, Qt::LeftButton, {}, boardPixel(e, 6000, 3000));
        return true;
      },
      key(Qt::Key_Space), panelOnPage(0),
      [&](Editor&) {
        shownX = panelText("编辑框_坐标X");
        return shownX == "6000" && panelText("编辑框_长度") == "2000";
      },
  });
  EXPECT_EQ(shownX, "6000");
}

}  // namespace
