/*
 * Drives the editor's real window through a list of steps. The host call blocks until the main
 * window closes, so the work happens in timer callbacks: one waits for the window and board and
 * then offers the current step once per tick, the other answers dialogs. Panel steps look their
 * control up afresh on each call and return false while it is missing, so waiting is just being
 * called again. Menu choices and later clicks are queued, which lets the step return before a
 * dialog's event loop starts.
 */
#include "support/host/editor_steps.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>



#include "common/text.h"
#include "document/database.h"
#include "document/main_window.h"
#include "port/db/db.h"
#include "support/host/host_cad.h"
#include "support/support.h"

namespace {

// The main window can itself be the active modal widget; counting it as a dialog would hold back
// every step.
bool modalOpen() {
  return QApplication::activeModalWidget() && !qobject_cast<QMainWindow*>(QApplication::activeModalWidget());
}

// The main window once its board has drawn a few frames.
bool boardHasDrawn(HostEditor& e, int& frames) {
  if (!e.window) e.window = ModuleHost_ShownMainWindow();
  if (e.window && !e.board) e.board = e.window->findChild<QOpenGLWidget*>("画板1");
  // The count comes last in the chain, so only ticks with a valid board and no dialog raise it. It
  // is never reset: once five are reached, steps resume on the first tick after a dialog closes.
  return e.board && e.board->isValid() && !modalOpen() && ++frames >= 5;
}

}  // namespace

void HostEditor::choose(const char* caption) const {
  QAction* a = window->findChild<QAction*>(QString::fromUtf8(caption));
  // The assertion leaves only this function, so a calling step still goes on and returns true
  // after a missing item.
  ASSERT_NE(a, nullptr) << "no menu item " << caption;
  QTimer::singleShot(0, a, &QAction::trigger);
}

void HostEditor::dragOnBoard(QPoint from, QPoint to) const {
  const QPoint centre(board->width() / 2, board->height() / 2);
  QTest::mousePress(board, Qt::LeftButton, Qt::NoModifier, centre + from);
  QTest::mouseMove(board, centre + (from + to) / 2);
  QTest::mouseRelease(board, Qt::LeftButton, Qt::NoModifier, centre + to);
}

void ModuleHost_RunSteps(ModuleHost& host, const std::vector<HostStep>& steps,
                         const std::function<void()>& answerDialogs, int tries) {
  std::size_t next = 0;
  // ticks counts every timer call, drawn only the ready ones, tried the false returns of the
  // current step. At 30 ms a tick, the limits of 3000 and 6000 below are about 90 s and 180 s.
  int ticks = 0, drawn = 0, tried = 0;
  bool finished = false;
  HostEditor editor;
  const auto drive = [&] {
    if (finished) return;
    // A session that cannot go on (a dialog that nothing answers) fails instead of
    // waiting for ever.
    if (++ticks > 6000) {
      ADD_FAILURE() << "the session stopped at step " << next << " (a dialog left open?)";
      finished = true;
      // The dialog goes before the window it blocks; the main window is left out here because it
      // may be the modal widget itself.
      if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != editor.window) modal->close();
      if (editor.window) editor.window->close();
      return;
    }
    if (!boardHasDrawn(editor, drawn)) return;
    if (next < steps.size() && ticks < 3000) {
      // At most one step runs per tick, so the events it caused are handled before the next one
      // looks at the window.
      if (steps[next](editor)) {
        ++next;
        tried = 0;
      } else if (++tried > tries) {
        // With tries at 100 this is the 101st false return, about 3 s; the later steps still run.
        ADD_FAILURE() << "step " << next << " never showed its effect";
        ++next;
        tried = 0;
      }
      return;
    }
    // Reached on the tick after the last step, or from tick 3000 on with steps left, which this
    // check then reports.
    EXPECT_EQ(next, steps.size()) << "step " << next << " never finished";
    finished = true;
    editor.window->close();
  };
  // A timer of its own, since drive does nothing while a dialog is open. Both must be set up
  // before openEditor, which blocks.
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, answerDialogs);
  answerer.start(30);
  EXPECT_EQ(host.openEditor(drive, 30), 0);
  EXPECT_NE(editor.window, nullptr) << "the main window never showed";
}

void ModuleHost_AnswerSaveQuestionsNo() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box || !box->isVisible()) continue;
    const std::string text = box->text().toStdString();
    if (text != kDocSaveChangesQuestion) ADD_FAILURE() << "a message that no user expects: " << text;
    box->button(text == kDocSaveChangesQuestion ? QMessageBox::No : QMessageBox::Ok)->click();
  }
}

void ModuleHost_AnswerMessagesOk(std::vector<std::string>& shown) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box || !box->isVisible() || box->text().toStdString() == kDocSaveChangesQuestion) continue;
    shown.push_back(box->text().toStdString());
    box->button(QMessageBox::Ok)->click();
  }
  // The boxes clicked above are hidden by now, so this pass is left with the save question.
  ModuleHost_AnswerSaveQuestionsNo();
}

void ModuleHost_AnswerFileDialogs(std::deque<std::string>& paths) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* file = qobject_cast<QFileDialog*>(w);
    if (!file || !file->isVisible()) continue;
    if (paths.empty()) {
      ADD_FAILURE() << "an unexpected file dialog: " << file->windowTitle().toStdString();
      file->reject();
      continue;
    }
    if (auto* name = file->findChild<QLineEdit*>("fileNameEdit")) name->setText(QString::fromStdString(paths.front()));
    else file->selectFile(QString::fromStdString(paths.front()));
    paths.pop_front();
    // QFileDialog makes accept protected; the call through QDialog is allowed and, being virtual,
    // still runs the file dialog's own version.
    static_cast<QDialog*>(file)->accept();
  }
}

std::vector<std::string> ModuleHost_CommittedTexts(const std::string& database, const char* column) {
  // A connection of its own does not see rows the editor has yet to commit. The column must hold
  // text in every row, as std::get throws on another type.
  DbConnection reader;
  std::vector<std::string> texts;
  if (!Db_Open(reader, database, kDocDatabasePasswordDefault)) {
    ADD_FAILURE() << reader.lastError;
    return texts;
  }
  std::vector<std::vector<DbValue>> rows;
  EXPECT_TRUE(Db_Query(reader, std::string("select ") + column + " from 物体库 order by ID", {}, rows))
      << reader.lastError;
  for (const auto& r : rows) texts.push_back(std::get<std::string>(r[0]));
  return texts;
}

QWidget* HostPanel_Shown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QString::fromUtf8("控制")) return w;
  return nullptr;
}

QWidget* HostPanel_Control(const char* name) {
  QWidget* panel = HostPanel_Shown();
  return panel ? panel->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
}

HostStep HostPanel_ShowPage(const char* tabs, int page) {
  return [tabs, page](HostEditor&) {
    auto* tab = qobject_cast<QTabWidget*>(HostPanel_Control(tabs));
    if (!tab) return false;
    tab->setCurrentIndex(page);
    // False while an enclosing page is hidden, so the step is tried again until the page really
    // shows.
    return tab->currentWidget()->isVisible();
  };
}

HostStep HostPanel_Press(const char* button) {
  return [button](HostEditor&) {
    auto* b = qobject_cast<QAbstractButton*>(HostPanel_Control(button));
    if (!b || !b->isVisible()) return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
  };
}

HostStep HostPanel_TypeInto(const char* box, const char* text) {
  return [box, text](HostEditor&) {
    auto* edit = qobject_cast<QLineEdit*>(HostPanel_Control(box));
    if (!edit || !edit->isVisible()) return false;
    // keyClicks types at the cursor, so the old text has to go first.
    edit->clear();
    QTest::keyClicks(edit, QString::fromUtf8(text));
    return true;
  };
}

HostStep HostPanel_ClickLater(const char* button) {
  return [button](HostEditor&) {
    auto* b = qobject_cast<QAbstractButton*>(HostPanel_Control(button));
    if (!b || !b->isVisible()) return false;
    QTimer::singleShot(0, b, &QAbstractButton::click);
    return true;
  };
}

HostStep HostPanel_BoxReads(const char* box, const char* text) {
  return [box, text](HostEditor&) {
    auto* edit = qobject_cast<QLineEdit*>(HostPanel_Control(box));
    return edit && edit->text().toStdString() == text;
  };
}

ModuleHostCad ModuleHost_StartCad(const std::string& runFolder, const std::string& drawingFolder) {
  ModuleHostCad cad;
  const HostCad calls = HostCad_Look(runFolder);
  cad.close = calls.close;
  if (calls.start) cad.application = calls.start("Autocad.Application.16", drawingFolder.c_str());
  else ADD_FAILURE() << "the module is not loaded or exports no CAD host calls";
  return cad;
}

std::string ModuleHost_DrawingWith(const std::string& folder, const std::string& block) {
  const std::vector<std::string> found = HostCad_DrawingsHolding(folder, block);
  return found.empty() ? "" : found.front();
}

HostStep HostPanel_PickFile(const char* name) {
  return [name](HostEditor&) {
    auto* files = qobject_cast<QListWidget*>(HostPanel_Control("文件框1"));
    if (!files || !files->isVisible()) return false;
    const QList<QListWidgetItem*> found = files->findItems(QString::fromUtf8(name), Qt::MatchExactly);
    if (found.isEmpty()) return false;
    // The viewport, not the list itself, takes the mouse events of the items. The check below
    // repeats the click until the item is current.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::NoModifier, files->visualItemRect(found.first()).center());
    return files->currentItem() == found.first();
  };
}

HostStep HostEditor_CommitByAnEmptyRectangle() {
  // 矩形 is chosen as the user chooses it, on the next tick: the drag waits for it, so
  // that it never runs the tool still armed before.
  return [chosen = false](HostEditor& e) mutable {
    // The flag lives in the closure, so each returned step serves one session; run again, it would
    // drag without choosing the tool.
    if (!chosen) {
      e.choose("矩形");
      chosen = true;
      return false;
    }
    // On a board of 800 x 600 the press is at (300, 200) and the release at (300, 400): 200 pixels
    // high, no width.
    const QPoint c = QPoint(e.board->width() / 2, e.board->height() / 2) + QPoint(-100, -100);
    QTest::mousePress(e.board, Qt::LeftButton, Qt::NoModifier, c);
    QTest::mouseMove(e.board, c + QPoint(0, 100));
    QTest::mouseRelease(e.board, Qt::LeftButton, Qt::NoModifier, c + QPoint(0, 200));
    return true;
  };
}

void ModuleHost_WriteSampleRackIni(const std::string& runFolder) {
  Test_WriteFile(runFolder + "/窗口底图.ini",
                 "[工作目录]\n文件夹=" + runFolder + "/货架数据\n硬盘=\n\n[是否置0]\nX=否\nY=否\n");
}

HostStep HostEditor_Choose(const char* caption) {
  return [caption](HostEditor& e) {
    e.choose(caption);
    return true;
  };
}

// The order matters: a press waits for a visible button, so the tab pages come up before the
// calculation is pressed, and the file is picked before it is loaded.
std::vector<HostStep> HostSteps_CalculateHeavySampleWarehouse() {
  return {
      HostEditor_Choose("货架"),
      HostPanel_PickFile("重型货架样板.HV"),
      HostPanel_Press("按钮_选择货架"),
      HostPanel_Press("按钮_加入立库一层"),
      HostPanel_ShowPage("高级选择夹1", 8),
      HostPanel_ShowPage("高级选择夹_立库设计", 8),
      HostPanel_Press("按钮_全部计算"),
  };
}

std::vector<HostStep> HostSteps_ArmHeavySampleWarehouse() {
  std::vector<HostStep> steps = HostSteps_CalculateHeavySampleWarehouse();
  steps.push_back(HostPanel_Press("按钮_画立库"));
  return steps;
}

HostStep HostEditor_ReleaseOnBoard() {
  return [](HostEditor& e) {
    e.dragOnBoard({0, 0}, {20, 20});
    return true;
  };
}
