// Every item of the popup 菜单 of the built module, chosen in its main window under a
// display, with the effect a user sees. The items are taken from the menu itself:
// an item that the table below does not list fails the test, so an item added to
// the menu and bound to nothing cannot pass unnoticed. An item whose window is not
// built yet is listed with that as its effect.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/text.h"
#include "document/main_window.h"
#include "document/settings_table.h"
#include "resources/cursors/drawgreen.xpm"
#include "resources/cursors/draworange.xpm"
#include "resources/cursors/drawpencil.xpm"
#include "resources/cursors/drawwall.xpm"
#include "resources/cursors/drawyellow.xpm"
#include "resources/cursors/move.xpm"
#include "resources/cursors/pan.xpm"
#include "resources/cursors/select.xpm"
#include "resources/cursors/zoom.xpm"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;

// ---- The session ------------------------------------------------------------------------------
struct Session {
  QMainWindow* window = nullptr;
  QOpenGLWidget* board = nullptr;
  const TempRunFolder* run = nullptr;
  // Taken just before the item is chosen (after the row's preparation).
  QImage frameBefore, gridBefore;
  QRect panelBefore;

  QWidget* child(const char* name) const { return window->findChild<QWidget*>(QString::fromUtf8(name)); }
  QAction* action(const char* caption) const { return window->findChild<QAction*>(QString::fromUtf8(caption)); }
  QWidget* frameGrid() const { return child("高级表格"); }
  std::string file(const char* name) const { return run->file(name); }
};

// A dialog the item brings, answered as a user answers it: a path or a text typed
// and confirmed (an empty one cancels), or a button of a message.
struct Dialog {
  enum Kind { File, Input, Message, Font } kind;
  std::string text;  // the file dialog's title, the input box's prompt, the message; "" any
  std::string answer = {};
  QMessageBox::StandardButton button = QMessageBox::Ok;
};

using Check = std::function<bool(Session&)>;
using Prepare = std::function<void(Session&)>;

struct MenuRow {
  const char* item;
  const char* effect;  // what the user sees, for the failure message
  std::vector<Dialog> dialogs;
  Check seen;  // true once the effect shows
  Prepare prepare = nullptr;
};

// ---- Effects ------------------------------------------------------------------------------------
Check nothing() {
  return [](Session&) { return true; };
}
Check all(std::vector<Check> checks) {
  return [checks](Session& s) {
    for (const Check& c : checks)
      if (!c(s)) return false;
    return true;
  };
}
Check fileWritten(std::string name) {
  return [name](Session& s) { return fs::exists(s.file(name.c_str())); };
}
Check imageWritten(std::string name) {
  return [name](Session& s) { return !QImage(QString::fromStdString(s.file(name.c_str()))).isNull(); };
}
// The stand-in opener notes every path it is given.
Check opened(std::string part) {
  return [part](Session& s) { return Test_ReadFile(s.file("opened.txt")).find(part) != std::string::npos; };
}
Check titleIs(std::string title) {
  return [title](Session& s) { return s.window->windowTitle().toStdString() == title; };
}
Check pageShown(bool shown) {
  return [shown](Session& s) { return s.child("画板_图框")->isVisible() == shown; };
}
Check frameChanged() {
  return [](Session& s) { return s.board->grabFramebuffer() != s.frameBefore; };
}
Check gridChanged() {
  return [](Session& s) { return s.frameGrid()->grab().toImage() != s.gridBefore; };
}
Check panelChanged() {
  return [](Session& s) { return s.child("画板_图框")->geometry() != s.panelBefore; };
}
Check scriptWritten() {
  return [](Session& s) {
    const fs::path folder = s.file("CAD脚本文件");
    if (!fs::is_directory(folder)) return false;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".SCR" && Test_ReadFile(entry.path().string()).find("Line ") != std::string::npos)
        return true;
    return false;
  };
}

// The board's pointer: one of the module's pictures, or the system's cross-hair.
QImage cursorPicture(const char* const* xpm) { return QPixmap(xpm).toImage(); }
Check cursorIs(const char* const* xpm) {
  return [xpm](Session& s) {
    const QCursor c = s.board->cursor();
    return c.shape() == Qt::BitmapCursor && c.pixmap().toImage() == cursorPicture(xpm);
  };
}
Check crossCursor() {
  return [](Session& s) { return s.board->cursor().shape() == Qt::CrossCursor; };
}

// The tool panel: a window of its own titled 控制, shown on a page of 高级选择夹1.
QWidget* shownPanel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QString::fromUtf8("控制")) return w;
  return nullptr;
}
Check panelOnPage(int page) {
  return [page](Session&) {
    QWidget* panel = shownPanel();
    auto* tabs = panel ? panel->findChild<QTabWidget*>(QString::fromUtf8("高级选择夹1")) : nullptr;
    return tabs && tabs->currentIndex() == page;
  };
}

// A design window of its own, never a child of the main window.
// A design window of that name shown beside the main window, outside its tree of controls.
Check designWindowShown(const char* name) {
  return [name](Session& s) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QString::fromUtf8(name) && w->isVisible() && !s.window->isAncestorOf(w)) return true;
    return false;
  };
}
Check stairsWindowShown() { return designWindowShown("楼梯设计"); }
// Once shown, the window is closed again so that it covers none of the rows after it.
Check designWindowShownThenClosed(const char* name) {
  return [name](Session& s) {
    if (!designWindowShown(name)(s)) return false;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QString::fromUtf8(name)) w->close();
    // The main window takes the input back, as the rows after this one need.
    s.window->activateWindow();
    return QTest::qWaitForWindowActive(s.window);
  };
}

// ---- Preparations -------------------------------------------------------------------------------
Prepare choose(const char* caption) {
  return [caption](Session& s) {
    QAction* a = s.action(caption);
    ASSERT_NE(a, nullptr) << caption;
    a->trigger();
  };
}
// A cursor effect shows as a change: the board first gets another pointer.
Prepare otherCursor(const char* const* xpm) { return choose(xpm == kCursorPan ? "选择" : "平移"); }
// The page with the frame grid's first cell pressed, so that the 表格 commands act on it.
Prepare onFrameGrid() {
  return [](Session& s) {
    if (!s.child("画板_图框")->isVisible()) s.action("布局")->trigger();
    auto* grid = s.window->findChild<QAbstractScrollArea*>("高级表格");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
  };
}
// Two cells of the frame grid's first row selected by a drag.
Prepare twoCellsSelected() {
  return [](Session& s) {
    onFrameGrid()(s);
    QWidget* viewport = s.window->findChild<QAbstractScrollArea*>("高级表格")->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(viewport, QPoint(140, 4));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(140, 4));
  };
}

// The frame grid's first cell with a text typed into it, for the alignments to show.
Prepare cellWithText() {
  return [](Session& s) {
    onFrameGrid()(s);
    QTest::keyClick(s.frameGrid(), Qt::Key_A);
    // The cell's editor takes the Return; the keys go to it, not to whatever has the
    // focus, since a loaded display may not have activated the window yet.
    QWidget* editor = nullptr;
    for (QLineEdit* e : s.frameGrid()->findChildren<QLineEdit*>())
      if (e->isVisible()) editor = e;
    QTest::keyClick(editor ? editor : s.frameGrid(), Qt::Key_Return);
  };
}

MenuRow cursorRow(const char* item, const char* const* xpm, const char* effect) {
  return {item, effect, {}, cursorIs(xpm), otherCursor(xpm)};
}
MenuRow crossRow(const char* item, const char* effect) {
  return {item, effect, {}, crossCursor(), choose("平移")};
}
// The plan itself is drawn with the front view's rotations: the front view shows as a
// change from another view.
MenuRow viewRow(const char* item, const char* from = "二维平面") {
  return {item, "the board shows the layout from that view", {}, frameChanged(), choose(from)};
}
MenuRow notBuilt(const char* item, const char* effect) { return {item, effect, {}, nothing()}; }
MenuRow message(const char* item, const char* text) {
  return {item, "without a selection: its message", {{Dialog::Message, text}}, nothing()};
}
MenuRow tableInput(const char* item, const char* prompt) {
  return {item, "its input box on the frame grid", {{Dialog::Input, prompt}}, nothing(), onFrameGrid()};
}

std::vector<MenuRow> menuTable(const TempRunFolder& run) {
  const std::string openPath = run.file("打开的.vrl"), savedAs = run.file("另存.vrl"), templ = run.file("Vorlan.vrl");
  return {
      // 文件
      {"新建", "the template again: the base title", {}, titleIs(kDocBaseTitle),
       [](Session& s) { s.window->setWindowTitle("改过的标题"); }},
      {"打开", "the chosen layout, named in the title", {{Dialog::File, "打开", openPath}}, titleIs(openPath),
       [templ, openPath](Session&) { fs::copy_file(templ, openPath, fs::copy_options::overwrite_existing); }},
      {"保存", "the open layout written again", {}, fileWritten("打开的.vrl"),
       [openPath](Session&) { fs::remove(openPath); }},
      {"另存为", "the layout under the chosen name", {{Dialog::File, "另存为", savedAs}},
       all({fileWritten("另存.vrl"), titleIs(savedAs)})},
      {"存为样板", "the layout written as the template", {}, all({fileWritten("Vorlan.vrl"), titleIs(templ)}),
       [templ](Session&) { fs::remove(templ); }},
      {"普通图片", "the board as an image", {{Dialog::File, "", run.file("board.png")}}, imageWritten("board.png")},
      {"高精图片", "the enlarged page image", {{Dialog::File, "", run.file("hd.png")}}, imageWritten("hd.png")},
      {"高精图片2", "the enlarged page image", {{Dialog::File, "", run.file("hd2.png")}}, imageWritten("hd2.png")},
      {"普通PDF", "a PDF page of the board, opened", {{Dialog::File, "", run.file("page.png")}},
       all({fileWritten("page.pdf"), opened("page.pdf")})},
      {"高精PDF", "a PDF page of the enlarged image, opened", {{Dialog::File, "", run.file("hdpage.png")}},
       all({fileWritten("hdpage.pdf"), opened("hdpage.pdf")})},
      {"快速PDF", "a PDF page of the enlarged image, opened", {{Dialog::File, "", run.file("quick.png")}},
       all({fileWritten("quick.pdf"), opened("quick.pdf")})},
      {"存为CAD", "the plan as a CAD script in CAD脚本文件, the folder opened", {},
       all({scriptWritten(), opened("CAD脚本文件")})},
      // 视图
      {"布局", "the layout page with its frame", {}, pageShown(true)},
      {"模型", "the board without the page", {}, pageShown(false), choose("布局")},
      viewRow("前视图", "后视图"), viewRow("后视图"), viewRow("左视图"), viewRow("右视图"), viewRow("俯视图"), viewRow("轴测图"),
      {"二维平面", "the plan again", {}, frameChanged(), choose("前视图")},
      viewRow("效果图"), viewRow("三维效果"), viewRow("透视图"),
      // 灯光
      notBuilt("灯光设置", "the light settings plug-in is a stand-in without a dialog: the scene is refreshed"),
      // 绘图
      cursorRow("地板", kCursorDrawPencil, "the floor tool"),
      cursorRow("墙体", kCursorDrawWall, "the wall tool"),
      cursorRow("柱子", kCursorDrawGreen, "the column tool"),
      {"货架", "the rack cursor and the tool panel 控制 on 货架 (the page's controls are not built yet)", {},
       all({cursorIs(kCursorDrawOrange), panelOnPage(2)}), otherCursor(kCursorDrawOrange)},
      cursorRow("矩形", kCursorDrawYellow, "the rectangle tool"),
      cursorRow("矩形2", kCursorDrawYellow, "the second rectangle tool"),
      cursorRow("箭头", kCursorDrawYellow, "the arrow tool"),
      {"楼板", "the slab tool and the tool panel 控制 on 扣板设置", {}, all({cursorIs(kCursorDrawPencil), panelOnPage(4)}),
       otherCursor(kCursorDrawPencil)},
      {"护栏", "the tool panel 控制 on the page it opens on: nothing selected, 其它模型", {}, panelOnPage(5)},
      {"楼梯", "the stairs window 楼梯设计 beside the main window, the stairs tool", {},
       all({stairsWindowShown(), cursorIs(kCursorDrawPencil)}), otherCursor(kCursorDrawPencil)},
      {"横梁", "the tool panel 控制 on the page it opens on: nothing selected, 其它模型", {}, panelOnPage(5)},
      {"立柱", "the tool panel 控制 on the page it opens on: nothing selected, 其它模型", {}, panelOnPage(5)},
      {"平台", "the platform window 平台设计 beside the main window", {}, designWindowShownThenClosed("平台设计")},
      // 属性
      message("颜色(C)", "请先选择需要改变颜色的物体！"),
      message("长度(V)", "请先选择需要改变长度的物体！"),
      message("宽度(B)", "请先选择需要改变宽度的物体！"),
      message("高度(N)", "请先选择需要改变高度的物体！"),
      message("标高(M)", "请先选择需要改变标高的物体！"),
      message("角度(R)", "请先选择物体！"),
      // 控制
      cursorRow("选择", kCursorSelect, "the select tool"),
      cursorRow("平移", kCursorPan, "the pan tool"),
      cursorRow("缩放", kCursorZoom, "the zoom tool"),
      cursorRow("移动", kCursorMove, "the move tool"),
      {"复制", "the copy tool and the tool panel 控制 on 编辑 (the page's controls are not built yet)", {},
       all({crossCursor(), panelOnPage(1)}), choose("平移")},
      {"阵列", "the array tool and the tool panel 控制 on 编辑", {}, all({cursorIs(kCursorSelect), panelOnPage(1)}),
       otherCursor(kCursorSelect)},
      {"特性", "the tool panel 控制 on 属性", {}, panelOnPage(0)},
      message("旋转", "请先选择物体！"),
      message("锁定", "请先选择需要锁定的物体！"),
      message("解锁", "请先选择需要解锁的物体！"),
      message("删除", "未选中物体"),
      // 标注
      crossRow("水平标注(H)", "the horizontal dimension tool"),
      crossRow("垂直标注(J)", "the vertical dimension tool"),
      crossRow("斜线标注(K)", "the oblique dimension tool"),
      // 导出
      {"组件清单", "the component-list workbook, opened", {{Dialog::Message, "恭喜您，导出成功！"}},
       all({fileWritten("审核计算.xlsx"), opened("审核计算.xlsx")})},
      {"录像设置", "the frame interval box; a text that is no number is refused",
       {{Dialog::Input, "请输入动画的帧间隔:", "abc"}, {Dialog::Message, kTextBadNumberMessage}}, nothing()},
      // 表格, on the frame grid of the page
      {"合并", "the two selected cells become one", {}, gridChanged(), twoCellsSelected()},
      {"分解", "the merged cell is split again", {}, gridChanged(), onFrameGrid()},
      tableInput("置表格行数", "请输入表格行数:"),
      tableInput("置表格列数", "请输入表格列数:"),
      tableInput("置行高", "请输入表格行高:"),
      tableInput("置列宽", "请输入表格列宽:"),
      tableInput("置所有行高", "请输入表格行高:"),
      tableInput("置所有列宽", "请输入表格列宽:"),
      {"插入行", "one row more: the panel grows", {}, panelChanged(), onFrameGrid()},
      {"插入列", "one column more: the panel grows", {}, panelChanged(), onFrameGrid()},
      {"删除行", "one row less: the panel shrinks", {}, panelChanged(), onFrameGrid()},
      {"删除列", "one column less: the panel shrinks", {}, panelChanged(), onFrameGrid()},
      {"右对齐", "the cell's text to the right", {}, gridChanged(), cellWithText()},
      {"左对齐", "the cell's text to the left", {}, gridChanged(), onFrameGrid()},
      {"居中对齐", "the cell's text centred", {}, gridChanged(), onFrameGrid()},
      {"字体样式", "the font dialog", {{Dialog::Font, ""}}, nothing(), onFrameGrid()},
      tableInput("表格线宽", "请输入表格线宽:"),
      {"不显示", "no grid lines", {}, gridChanged(), onFrameGrid()},
      {"横线", "horizontal grid lines", {}, gridChanged(), onFrameGrid()},
      {"竖线", "vertical grid lines", {}, gridChanged(), onFrameGrid()},
      {"全部显示", "all grid lines", {}, gridChanged(), onFrameGrid()},
      tableInput("扩展距离", "请输入扩展距离:"),
      {"去除选择", "the selection is cleared", {}, gridChanged(), twoCellsSelected()},
      {"导出图框", "the save dialog of the frame sheet", {{Dialog::File, ""}}, nothing(), onFrameGrid()},
      {"导入图框", "the open dialog of the frame sheet", {{Dialog::File, ""}}, nothing(), onFrameGrid()},
  };
}

// Every item of a menu and its submenus (the submenus' own entries are no items).
void collectItems(QMenu* menu, std::vector<std::string>& items) {
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    if (a->menu()) collectItems(a->menu(), items);
    else items.push_back(a->objectName().isEmpty() ? a->text().toStdString() : a->objectName().toStdString());
  }
}

bool modalOpen() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && !qobject_cast<QMainWindow*>(modal);
}

// ---- The run ------------------------------------------------------------------------------------
class MainWindowMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    // The associated program: a stand-in that notes what it is given.
    const std::string bin = run.file("bin");
    fs::create_directories(bin);
    Test_WriteFile(bin + "/xdg-open", "#!/bin/sh\necho \"$1\" >> '" + run.file("opened.txt") + "'\n");
    fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
    savedPath = std::getenv("PATH");
    setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
    ModuleHost_WriteTemplate(run.path, [] {
      ModuleHost_AddRedWall(0, 0, 2000, false);
      ModuleHost_AddRedWall(6000, 3000, 2000, false);
      Settings_WriteNumber(10, 15, 2);  // tiles of the enlarged image
    });
    ASSERT_EQ(host.load(run.path), "");
  }
  void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }

  // Answers the dialogs of the current row in order; the question whether to save a
  // changed layout (page and view switches change it) is answered 否 wherever it comes.
  void answerDialogs() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      auto* file = qobject_cast<QFileDialog*>(w);
      auto* input = qobject_cast<QInputDialog*>(w);
      auto* box = qobject_cast<QMessageBox*>(w);
      auto* font = qobject_cast<QFontDialog*>(w);
      if (!file && !input && !box && !font) {
        if (auto* other = qobject_cast<QDialog*>(w)) {
          ADD_FAILURE() << item << ": a dialog came that no user expects: " << w->windowTitle().toStdString();
          other->reject();
        }
        continue;
      }
      const std::string text = (file ? w->windowTitle() : input ? input->labelText() : box ? box->text() : QString())
                                   .toStdString();
      if (box && text == kDocSaveChangesQuestion) {
        box->button(QMessageBox::No)->click();
        continue;
      }
      const Dialog::Kind kind = file ? Dialog::File : input ? Dialog::Input : box ? Dialog::Message : Dialog::Font;
      if (expected.empty() || expected.front().kind != kind ||
          (!expected.front().text.empty() && expected.front().text != text)) {
        ADD_FAILURE() << item << ": a dialog came that no user expects: " << text;
        qobject_cast<QDialog*>(w)->reject();
        continue;
      }
      const Dialog d = expected.front();
      expected.pop_front();
      if (box) {
        box->button(d.button)->click();
      } else if (d.answer.empty()) {
        qobject_cast<QDialog*>(w)->reject();
      } else if (file) {
        if (auto* name = file->findChild<QLineEdit*>("fileNameEdit")) name->setText(QString::fromStdString(d.answer));
        else file->selectFile(QString::fromStdString(d.answer));
        static_cast<QDialog*>(file)->accept();  // as the Save button does
      } else if (input) {
        input->setTextValue(QString::fromStdString(d.answer));
        input->accept();
      }
    }
  }

  TempRunFolder run{true};
  ModuleHost host;
  std::string savedPath;
  std::deque<Dialog> expected;
  std::string item;  // the row being run, for failure messages
};

TEST_F(MainWindowMenu, EveryItemOfTheMenuDoesItsWork) {
  const std::vector<MenuRow> rows = menuTable(run);
  std::map<std::string, int> listed;
  for (const MenuRow& r : rows) EXPECT_EQ(++listed[r.item], 1) << r.item << " is listed twice";

  Session s;
  s.run = &run;
  std::vector<std::string> items;
  std::size_t next = 0;
  bool preparing = true, closing = false;
  int ticks = 0, drawn = 0, waited = 0, activating = 0;
  const auto drive = [&] {
    ++ticks;
    if (closing || modalOpen()) return;
    if (!s.window) {
      s.window = ModuleHost_ShownMainWindow();
      if (!s.window) return;
      s.board = s.window->findChild<QOpenGLWidget*>("画板1");
    }
    if (!s.board || !s.board->isValid() || ++drawn < 5) return;
    if (items.empty()) {
      collectItems(s.window->findChild<QMenu*>("菜单"), items);
      for (const std::string& i : items)
        EXPECT_EQ(listed.count(i), 1u) << "the menu item " << i << " is not in the table: bind it and list its effect";
    }
    if (next == rows.size() || ticks > 20000) {
      EXPECT_EQ(next, rows.size()) << "the run stopped at " << rows[next].item;
      closing = true;
      QMetaObject::invokeMethod(s.window, "close", Qt::QueuedConnection);
      return;
    }
    const MenuRow& row = rows[next];
    if (preparing) {
      // The grids take their focus, and so the 表格 commands their grid, only in the
      // active window; a loaded display may not have activated it yet.
      if (!s.window->isActiveWindow() && ++activating < 200) {
        s.window->activateWindow();
        return;
      }
      activating = 0;
      item = row.item;
      QAction* action = s.action(row.item);
      if (!action) {
        ADD_FAILURE() << "no menu item " << row.item;
        ++next;
        return;
      }
      // Every row starts with the tool panel closed, so that the page it opens on is
      // the row's own effect (closing it gives the board the select tool).
      if (QWidget* panel = shownPanel()) panel->close();
      if (row.prepare) row.prepare(s);
      s.frameBefore = s.board->grabFramebuffer();
      s.gridBefore = s.frameGrid()->grab().toImage();
      s.panelBefore = s.child("画板_图框")->geometry();
      expected.assign(row.dialogs.begin(), row.dialogs.end());
      QTimer::singleShot(0, action, &QAction::trigger);
      preparing = false;
      waited = 0;
      return;
    }
    const bool done = expected.empty() && row.seen(s);
    if (!done && ++waited < 200) return;
    if (!done)
      ADD_FAILURE() << row.item << ": " << row.effect
                    << (expected.empty() ? " never showed" : ": the dialog never came: " + expected.front().text);
    expected.clear();
    ++next;
    preparing = true;
  };
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] { answerDialogs(); });
  answerer.start(30);
  EXPECT_EQ(host.openEditor(drive, 30), 0);
  EXPECT_NE(s.window, nullptr) << "the main window never showed";
  EXPECT_FALSE(items.empty()) << "the menu was never read";
  std::vector<std::string> unlisted;
  for (const MenuRow& r : rows)
    if (std::find(items.begin(), items.end(), r.item) == items.end()) unlisted.push_back(r.item);
  EXPECT_TRUE(unlisted.empty()) << "the table lists " << Text_Join(unlisted, ", ") << " that the menu does not have";
}

}  // namespace
