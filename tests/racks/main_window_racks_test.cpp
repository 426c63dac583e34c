// The page 阵列 of the built module's tool panel under a display: a light template
// saved from the page goes into the layout document, and after the layout is read
// again the template loads back into the page; the board tool 四方案 armed from the
// page lays out its rows at a release on the board, and one Ctrl+Z takes them back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QImage>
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

#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

#include "common/work_limits.h"
#include "document/document.h"
#include "port/db/db.h"
#include "document/layout_file.h"
#include "document/main_window.h"
#include "document/settings_table.h"
#include "support/host/editor_steps.h"
#include "support/host/module_host.h"
#include "port/sys/sys.h"
#include "support/support.h"
#include "message_boxes.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSaved = "45000/20000/3000/10000/3000/300/100/50/左下/700/700/6800/7000/300/300/有";

using Editor = HostEditor;
using Step = HostStep;

QWidget* shownPanel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QString::fromUtf8("控制")) return w;
  return nullptr;
}
template <class W>
W* panelControl(const char* name) {
  QWidget* panel = shownPanel();
  return panel ? panel->findChild<W*>(QString::fromUtf8(name)) : nullptr;
}

Step choose(const char* caption) {
  return [caption](Editor& e) {
    e.choose(caption);
    return true;
  };
}
// The page 阵列 made current as the user clicks its tab.
Step toArrayPage() { return HostPanel_ShowPage("高级选择夹1", 3); }
Step typeInto(const char* box, const char* text) { return HostPanel_TypeInto(box, text); }
Step press(const char* button) {
  return [button](Editor&) {
    auto* b = panelControl<QAbstractButton>(button);
    if (!b || !b->isVisible()) return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
  };
}
Step boxReads(const char* box, const char* text, std::string& seen) {
  return [box, text, &seen](Editor&) {
    auto* edit = panelControl<QLineEdit>(box);
    seen = edit ? edit->text().toStdString() : "no box";
    return seen == text;
  };
}

class MainWindowRacks : public ::testing::Test {
 protected:
  void SetUp() override {
    ModuleHost_WriteTemplate(run.path, [] {});
    ASSERT_EQ(host.load(run.path), "");
  }

  void runEditor(const std::vector<Step>& steps) {
    ModuleHost_RunSteps(host, steps, [&] { answerDialogs(); }, 200);
    EXPECT_TRUE(files.empty()) << files.size() << " file dialogs never came";
  }

  // File dialogs take the queued paths; the question whether to save a changed layout
  // is answered 否; any other dialog is one that no user expects.
  void answerDialogs() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      if (auto* file = qobject_cast<QFileDialog*>(w)) {
        if (files.empty()) {
          ADD_FAILURE() << "an unexpected file dialog: " << file->windowTitle().toStdString();
          file->reject();
          continue;
        }
        if (auto* name = file->findChild<QLineEdit*>("fileNameEdit")) name->setText(QString::fromStdString(files.front()));
        else file->selectFile(QString::fromStdString(files.front()));
        files.pop_front();
        static_cast<QDialog*>(file)->accept();
      }
    }
    ModuleHost_AnswerSaveQuestionsNo();
  }

  TempRunFolder run{true};
  ModuleHost host;
  std::deque<std::string> files;
};

TEST_F(MainWindowRacks, ASavedTemplateTravelsWithTheLayout) {
  const std::string layout = run.file("阵列.vrl");
  files = {layout, layout};
  std::string seen;
  runEditor({
      // The rack page holds its group 货架数据, the page 阵列 its inputs.
      choose("货架"),
      [](Editor&) { return panelControl<QLineEdit>("编辑框_货架名称") != nullptr; },
      toArrayPage(),
      boxReads("编辑框_仓库长", "30000", seen),
      typeInto("编辑框_仓库长", "45000"),
      press("按钮_保存轻型模版"),
      choose("保存"),
      [&](Editor&) { return fs::exists(layout); },
      // Another light template in the open layout and the page typed over; the layout
      // read again brings back the saved template.
      typeInto("编辑框_仓库长", "2"),
      press("按钮_保存轻型模版"),
      typeInto("编辑框_仓库长", "1"),
      choose("打开"),
      [&](Editor&) { return files.empty(); },
      press("按钮_载入轻型模版"),
      boxReads("编辑框_仓库长", "45000", seen),
  });
  EXPECT_EQ(seen, "45000");
  LayoutContent content;
  ASSERT_EQ(Doc_ReadLayoutFile(layout, content), "");
  Settings_ReplaceFromStoredForm(content.settings);
  EXPECT_EQ(Settings_Read(9, 60), kSaved);
  Settings_Clear();
}

// The rows of the object table that another reader of the file sees (committed ones).
std::vector<std::string> committedGroups(const std::string& path) {
  DbConnection reader;
  std::vector<std::string> groups;
  if (!Db_Open(reader, path, kDocDatabasePasswordDefault)) {
    ADD_FAILURE() << reader.lastError;
    return groups;
  }
  std::vector<std::vector<DbValue>> rows;
  EXPECT_TRUE(Db_Query(reader, "select 群组 from 物体库 order by ID", {}, rows)) << reader.lastError;
  for (const auto& r : rows) groups.push_back(std::get<std::string>(r[0]));
  return groups;
}

Step typeIntoCombo(const char* box, const char* text) {
  return [box, text](Editor&) {
    auto* combo = panelControl<QComboBox>(box);
    if (!combo || !combo->isVisible() || !combo->lineEdit()) return false;
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), QString::fromUtf8(text));
    return true;
  };
}
QPoint boardCentre(Editor& e) { return {e.board->width() / 2, e.board->height() / 2}; }
// A press, a short drag and the release on the board (a release where the press was
// is a click, which returns to selecting).
Step releaseOnBoard() {
  return [](Editor& e) {
    const QPoint c = boardCentre(e);
    QTest::mousePress(e.board, Qt::LeftButton, Qt::NoModifier, c);
    QTest::mouseMove(e.board, c + QPoint(10, 10));
    QTest::mouseRelease(e.board, Qt::LeftButton, Qt::NoModifier, c + QPoint(20, 20));
    return true;
  };
}
Step grabBoard(QImage& into) {
  return [&into](Editor& e) {
    into = e.board->grabFramebuffer();
    return !into.isNull();
  };
}
// The board shows another picture than the one grabbed (it repaints when it will).
Step boardDiffersFrom(const QImage& was, bool differs) {
  return [&was, differs](Editor& e) { return (e.board->grabFramebuffer() != was) == differs; };
}

TEST_F(MainWindowRacks, TheBoardToolLaysOutTheFourSchemesAndOneUndoTakesThemBack) {
  const std::string database = run.file("Vorlan.vrldb");
  QImage empty;
  std::vector<std::string> afterUndo, committed;
  runEditor({
      choose("货架"),
      typeInto("编辑框_货架长度", "2300"),
      typeInto("编辑框_货架宽", "1000"),
      typeInto("编辑框_立柱宽", "80"),
      typeInto("编辑框_货架名称", "LX-2300"),
      typeIntoCombo("组合框_货架编号", "HJ-1"),
      toArrayPage(),
      press("按钮_四方案Vorlan"),
      grabBoard(empty),
      releaseOnBoard(),
      boardDiffersFrom(empty, true),
      [](Editor& e) {
        QTest::keyClick(e.board, Qt::Key_Z, Qt::ControlModifier);
        return true;
      },
      boardDiffersFrom(empty, false),
      [&](Editor&) {
        afterUndo = committedGroups(database);
        return true;
      },
      // Armed again and released again; 矩形 dragged without width begins the next
      // undo step, which commits this release's rows for the file's reader.
      press("按钮_四方案Vorlan"),
      releaseOnBoard(),
      [](Editor& e) {
        e.choose("矩形");
        return true;
      },
      [](Editor& e) {
        const QPoint c = boardCentre(e) + QPoint(-100, -100);
        QTest::mousePress(e.board, Qt::LeftButton, Qt::NoModifier, c);
        QTest::mouseMove(e.board, c + QPoint(0, 100));
        QTest::mouseRelease(e.board, Qt::LeftButton, Qt::NoModifier, c + QPoint(0, 200));
        return true;
      },
      [&](Editor&) {
        committed = committedGroups(database);
        return !committed.empty();
      },
  });
  EXPECT_TRUE(afterUndo.empty()) << afterUndo.size() << " rows stayed after Ctrl+Z";
  EXPECT_EQ(committed.size(), 479u);
  EXPECT_EQ(std::count(committed.begin(), committed.end(), "地板A1"), 1);
}

// A rack typed in metres arms the tool; the release on the board answers with the
// message naming 货架长度 and writes no row; the boxes keep what was typed.
TEST_F(MainWindowRacks, TheBoardToolRefusesARackInMetresAtTheRelease) {
  const std::string database = run.file("Vorlan.vrldb");
  const std::string expected = Work_TooMuchMessage("货架长度");
  std::vector<std::string> kinds;
  HostMessageBoxes boxes;
  std::string seen;
  const std::vector<Step> steps = {
      choose("货架"),
      typeInto("编辑框_货架长度", "2.3"),
      typeInto("编辑框_货架宽", "1"),
      typeInto("编辑框_立柱宽", "0.08"),
      typeInto("编辑框_货架名称", "LX-2300"),
      typeIntoCombo("组合框_货架编号", "HJ-1"),
      toArrayPage(),
      press("按钮_四方案Vorlan"),
      releaseOnBoard(),
      [&](Editor&) { return !boxes.texts.empty(); },
      // 矩形 chosen, then dragged without width: its undo step commits what went before.
      choose("矩形"),
      HostEditor_CommitByAnEmptyRectangle(),
      [&](Editor&) {
        kinds = ModuleHost_CommittedTexts(database, "物体名称");
        return true;
      },
      boxReads("编辑框_货架长度", "2.3", seen),
      boxReads("编辑框_仓库长", "30000", seen),
  };
  ModuleHost_RunSteps(
      host, steps,
      [&] {
        boxes.answer();
        answerDialogs();
      },
      200);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{expected});
  EXPECT_TRUE(kinds.empty()) << kinds.size() << " rows written";
  EXPECT_EQ(seen, "30000");
}

TEST_F(MainWindowRacks, ASampleDocumentPickedOnTheRackPagePlacesItsFrames) {
  // The working folder of the ini is the run folder's 货架数据, so the rack page's
  // folder and file lists show the sample documents.
  Test_WriteFile(run.file("窗口底图.ini"),
                 "[工作目录]\n文件夹=" + run.file("货架数据") + "\n硬盘=\n\n[是否置0]\nX=否\nY=否\n");
  const std::string database = run.file("Vorlan.vrldb");
  const std::string stored = Sys_FileToStoredPath(run.file("货架数据/中型货架样板.mdrk"));
  std::string seen;
  std::vector<std::string> kinds, costs, racks;
  runEditor({
      choose("货架"),
      HostPanel_PickFile("中型货架样板.mdrk"),
      boxReads("编辑框_三维文件", stored.c_str(), seen),
      press("按钮_选择货架"),
      boxReads("编辑框_货架名称", "中型货架MD-2325", seen),
      boxReads("编辑框_主架重量", "42.6", seen),
      press("按钮_插入主架"),
      releaseOnBoard(),
      // The sub frame's tool lists the rack of the main frame just placed.
      press("按钮_插入副架"),
      [&](Editor&) {
        auto* racks = panelControl<QComboBox>("组合框_所有货架");
        seen = racks ? racks->currentText().toStdString() : "no list";
        return seen == "中型货架MD-2325" && racks->count() == 1;
      },
      [](Editor& e) {
        const QPoint c = boardCentre(e) + QPoint(120, 0);
        QTest::mousePress(e.board, Qt::LeftButton, Qt::NoModifier, c);
        QTest::mouseMove(e.board, c + QPoint(10, 10));
        QTest::mouseRelease(e.board, Qt::LeftButton, Qt::NoModifier, c + QPoint(20, 20));
        return true;
      },
      HostEditor_CommitByAnEmptyRectangle(),
      [&](Editor&) {
        // Read while the editor is open: closing it deletes the extracted database.
        kinds = ModuleHost_CommittedTexts(database, "物体名称");
        costs = ModuleHost_CommittedTexts(database, "绘图名称二维");
        racks = ModuleHost_CommittedTexts(database, "货架名称");
        return !kinds.empty();
      },
  });
  ASSERT_EQ(std::count(kinds.begin(), kinds.end(), "主架"), 1) << kinds.size() << " rows";
  const std::size_t row = std::find(kinds.begin(), kinds.end(), "主架") - kinds.begin();
  ASSERT_GT(costs.size(), row);
  EXPECT_EQ(costs[row], "42.6v3.8v");
  EXPECT_EQ(racks[row], "中型货架MD-2325");
  ASSERT_EQ(std::count(kinds.begin(), kinds.end(), "副架"), 1);
  const std::size_t sub = std::find(kinds.begin(), kinds.end(), "副架") - kinds.begin();
  EXPECT_EQ(costs[sub], "28.4v2.5v");
  EXPECT_EQ(racks[sub], "中型货架MD-2325");
}

}  // namespace
