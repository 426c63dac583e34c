// The whole high-bay warehouse through the built module's main window under a display:
// the heavy sample document picked on the rack page 货架 and loaded as tier 1, the page
// 立库设计 calculated, 画立库 released on 画板1, the warehouse's rows in 物体库 for
// another reader of the file, the progress bar shown while the run sets its values
// and hidden after it, and one Ctrl+Z taking them all back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QMainWindow>
#include <QOpenGLWidget>
#include <QProgressBar>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/host/editor_steps.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

using Step = HostStep;

// The board's picture, and whether it later shows another (it repaints when it will):
// the drawn warehouse shows on the board before Ctrl+Z and is gone after it.
Step grabBoard(QImage& into) {
  return [&into](HostEditor& e) {
    into = e.board->grabFramebuffer();
    return !into.isNull();
  };
}
Step boardDiffersFrom(const QImage& was, bool differs) {
  return [&was, differs](HostEditor& e) { return (e.board->grabFramebuffer() != was) == differs; };
}

// The progress bar 进度条_立库 as the run leaves it: each value it is set to, whether
// it showed then, and whether it is hidden once the run has returned.
struct ProgressSeen {
  std::vector<int> values;
  std::vector<bool> shown;
  bool hiddenBefore = false, hiddenAfter = false;
  QMetaObject::Connection watch;
};
Step watchProgress(ProgressSeen& seen) {
  return [&seen](HostEditor& e) {
    auto* bar = e.window->findChild<QProgressBar*>(QString::fromUtf8("进度条_立库"));
    if (!bar) return false;
    seen.hiddenBefore = bar->isHidden();
    seen.watch = QObject::connect(bar, &QProgressBar::valueChanged, [&seen, bar](int value) {
      seen.values.push_back(value);
      seen.shown.push_back(bar->isVisible());
    });
    return true;
  };
}
Step progressAfterTheRun(ProgressSeen& seen) {
  return [&seen](HostEditor& e) {
    auto* bar = e.window->findChild<QProgressBar*>(QString::fromUtf8("进度条_立库"));
    QObject::disconnect(seen.watch);
    seen.hiddenAfter = bar && bar->isHidden();
    return !seen.values.empty();
  };
}

// The working folder is the run folder's 货架数据, so the rack page lists the samples.
using MainWindowWarehouse = HostSampleRackTest;

long count(const std::vector<std::string>& kinds, const char* kind) {
  return std::count(kinds.begin(), kinds.end(), kind);
}

TEST_F(MainWindowWarehouse, TheHeavySampleLoadedAsATierIsDrawnAsOneWarehouseAndUndoneAtOnce) {
  const std::string database = run.file("Vorlan.vrldb");
  // The template's object table is empty: every row read is the warehouse's.
  const std::vector<std::string> before;
  std::vector<std::string> drawn, groups, afterUndo;
  QImage empty;
  ProgressSeen progress;
  std::vector<Step> steps = HostSteps_ArmHeavySampleWarehouse();
  steps.insert(steps.end(), {
      grabBoard(empty),
      watchProgress(progress),
      HostEditor_ReleaseOnBoard(),
      progressAfterTheRun(progress),
      boardDiffersFrom(empty, true),
      [](HostEditor& e) {
        QTest::keyClick(e.board, Qt::Key_Z, Qt::ControlModifier);
        return true;
      },
      boardDiffersFrom(empty, false),
      HostEditor_CommitByAnEmptyRectangle(),
      [&](HostEditor&) {
        afterUndo = ModuleHost_CommittedTexts(database, "物体名称");
        return true;
      },
      // Armed and released again; the next undo step commits the rows for the reader.
      HostPanel_Press("按钮_画立库"),
      HostEditor_ReleaseOnBoard(),
      HostEditor_Choose("矩形"),
      HostEditor_CommitByAnEmptyRectangle(),
      [&](HostEditor&) {
        drawn = ModuleHost_CommittedTexts(database, "物体名称");
        groups = ModuleHost_CommittedTexts(database, "群组");
        return drawn.size() > before.size();
      },
  });
  ModuleHost_RunSteps(host, steps, [] { ModuleHost_AnswerSaveQuestionsNo(); }, 200);
  std::string kinds;
  for (const std::string& k : drawn) if (kinds.find(k) == std::string::npos) kinds += k + " ";
  // The tier's frames, the back-tie bays' cross ties and the one summary row of the ties.
  EXPECT_GE(count(groups, "立库1层主架"), 1) << drawn.size() << " rows: " << kinds;
  EXPECT_GE(count(drawn, "背部横拉"), 1) << kinds;
  EXPECT_EQ(count(drawn, "连接杆端板"), 1) << kinds;
  // The bar was hidden before the run, showed at every value it was set to, from 5 to
  // 100, and is hidden again.
  EXPECT_TRUE(progress.hiddenBefore);
  ASSERT_FALSE(progress.values.empty());
  EXPECT_EQ(progress.values.front(), 5);
  EXPECT_EQ(progress.values.back(), 100);
  EXPECT_EQ(std::count(progress.shown.begin(), progress.shown.end(), true),
            static_cast<long>(progress.shown.size()));
  EXPECT_TRUE(progress.hiddenAfter);
  EXPECT_EQ(afterUndo, before) << afterUndo.size() << " rows stayed after Ctrl+Z";
}

// Every edit box of the shown tool panel with its text.
std::map<std::string, std::string> panelBoxes() {
  std::map<std::string, std::string> boxes;
  if (QWidget* panel = HostPanel_Shown())
    for (QLineEdit* edit : panel->findChildren<QLineEdit*>())
      if (!edit->objectName().isEmpty()) boxes[edit->objectName().toStdString()] = edit->text().toStdString();
  return boxes;
}

// 左角度 typed as 90 on the page 执行绘图: 画立库 is armed, and its release on the board
// answers with the message naming the box, writes no row, leaves every box as it was
// and the progress bar hidden; the next release after the angle is mended draws.
TEST_F(MainWindowWarehouse, AnAngleOf90IsRefusedOnReleaseAndNothingIsWritten) {
  const std::string database = run.file("Vorlan.vrldb");
  const std::string expected = "左角度须大于0且小于90。";
  std::vector<std::string> messages, afterRefusal, drawn;
  std::map<std::string, std::string> boxesBefore, boxesAfter;
  bool barHidden = false;
  std::set<QMessageBox*> answered;
  std::vector<Step> steps = HostSteps_CalculateHeavySampleWarehouse();
  steps.insert(steps.end(), {
      HostPanel_TypeInto("编辑框_左角度", "90"),
      [&](HostEditor&) {
        boxesBefore = panelBoxes();
        return boxesBefore.count("编辑框_左角度") == 1;
      },
      HostPanel_Press("按钮_画立库"),
      HostEditor_ReleaseOnBoard(),
      [&](HostEditor& e) {
        if (messages.empty()) return false;
        auto* bar = e.window->findChild<QProgressBar*>(QString::fromUtf8("进度条_立库"));
        barHidden = bar && bar->isHidden();
        boxesAfter = panelBoxes();
        return true;
      },
      // The tool 画立库 stays armed: 矩形 is chosen before the drag that commits.
      HostEditor_Choose("矩形"),
      HostEditor_CommitByAnEmptyRectangle(),
      [&](HostEditor&) {
        afterRefusal = ModuleHost_CommittedTexts(database, "物体名称");
        return true;
      },
      // The angle mended, the same release draws the warehouse.
      HostPanel_ShowPage("高级选择夹_立库设计", 8),
      HostPanel_TypeInto("编辑框_左角度", "30"),
      HostPanel_Press("按钮_画立库"),
      HostEditor_ReleaseOnBoard(),
      HostEditor_Choose("矩形"),
      HostEditor_CommitByAnEmptyRectangle(),
      [&](HostEditor&) {
        drawn = ModuleHost_CommittedTexts(database, "物体名称");
        return !drawn.empty();
      },
  });
  ModuleHost_RunSteps(
      host, steps,
      [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
          auto* box = qobject_cast<QMessageBox*>(w);
          if (!box || !box->isVisible() || box->text().toStdString() != expected || answered.count(box)) continue;
          answered.insert(box);  // once, though it closes only after the click is handled
          messages.push_back(box->text().toStdString());
          box->button(QMessageBox::Ok)->click();
        }
        ModuleHost_AnswerSaveQuestionsNo();
      },
      200);
  EXPECT_EQ(messages, std::vector<std::string>{expected});
  EXPECT_TRUE(afterRefusal.empty()) << afterRefusal.size() << " rows after the refusal";
  EXPECT_TRUE(barHidden);
  EXPECT_EQ(boxesBefore.at("编辑框_左角度"), "90");
  EXPECT_EQ(boxesAfter, boxesBefore);
  EXPECT_EQ(count(drawn, "连接杆端板"), 1);
}

}  // namespace
