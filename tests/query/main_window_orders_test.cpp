// 发送合并 in the built module under a display, on the live connection that the test
// host hands over: a single component inserted from page 5, picked by 查询 and counted by 统计,
// is sent after the question about its 标志 stored before; page 5 lists the process
// groups of erp_gyzb.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include <string>
#include <vector>

#include "document/main_window.h"
#include "port/grid/grid.h"
#include "port/proddb/proddb.h"
#include "main_window_steps.h"
#include "support/host/editor_steps.h"
#include "support/host/module_host.h"
#include "support/proddb/test_server.h"
#include "support/support.h"

namespace {

using Step = HostStep;

// The count includes the title row, so 2 means one data row. A missing grid gives false rather
// than a crash. The step keeps only the pointer to name, so the text has to outlive it, as a
// string literal does.
Step gridHasRows(const char* name, int rows) {
  return [name, rows](HostEditor&) {
    const Grid* g = QueryHost_Grid(name);
    return g && Grid_RowCount(*g) == rows;
  };
}

// Counts the stored orders whose 标志 equals mark, as the server compares them. The function returns
// a value, so a failed query can only be recorded by EXPECT_TRUE; ASSERT_TRUE needs a void
// function.
std::size_t ordersMarked(intptr_t db, const std::string& mark) {
  ProdDbResult result;
  EXPECT_TRUE(ProdDb_Query(db, "SELECT id FROM shengchandan WHERE `标志` = ?", {mark}, result));
  return result.rows.size();
}

TEST(MainWindowOrders, SendTheSinglePartsAfterTheQuestionAndListTheProcessGroups) {
  const intptr_t db = TestProdDb_Connection();
  ASSERT_NE(db, 0);
  ASSERT_TRUE(ProdDb_Execute(db, "DELETE FROM erp_gyzb", {}));
  ASSERT_TRUE(ProdDb_Execute(db, "INSERT INTO erp_gyzb (`组名称`) VALUES ('焊接'), ('喷粉'), ('焊接')", {}));
  ProdDbResult groups;
  // The expected groups are read back with DISTINCT instead of being written out, because without
  // ORDER BY the server is free to choose the order. The three rows above hold 焊接 twice, so it
  // must come back once.
  ASSERT_TRUE(ProdDb_Query(db, "SELECT DISTINCT `组名称` FROM `erp_gyzb`", {}, groups));
  std::vector<std::string> expectedGroups;
  for (std::size_t r = 0; r < groups.rows.size(); ++r) expectedGroups.push_back(ProdDb_Text(groups, r, "组名称"));

  TempRunFolder run{true};
  ModuleHost host;
  ModuleHost_WriteTemplate(run.path, [] {});
  ASSERT_EQ(host.load(run.path), "");
  const ModuleHostCad cad = ModuleHost_StartCad(run.path, run.file("CAD图纸"));
  ASSERT_TRUE(cad.application && cad.close);

  // The steps and the callback below capture these by reference and fill them while the run is
  // going on; the checks after the run read them.
  std::string mark;
  std::vector<std::string> questions;
  std::vector<std::string> shownGroups;
  ModuleHost_RunSteps(
      host,
      {
          HostEditor_Choose("护栏"),
          // 护栏 opens the panel on page 5: a single component 长方体_7 into the CAD drawing.
          [](HostEditor&) {
            auto* tabs = qobject_cast<QTabWidget*>(HostPanel_Control("高级选择夹1"));
            return tabs && tabs->currentIndex() == 5;
          },
          [](HostEditor&) {
            auto* list = qobject_cast<QListWidget*>(HostPanel_Control("列表框_模型"));
            if (!list) return false;
            // Rows of a QListWidget count from 0, so this is the seventh entry.
            list->setCurrentRow(6);
            const std::pair<const char*, const char*> boxes[] = {
                {"编辑框_编号", "7"}, {"编辑框_组件长", "1500"}, {"编辑框_截面宽", "600"}};
            for (auto [name, text] : boxes)
              qobject_cast<QLineEdit*>(HostPanel_Control(name))->setText(QString::fromUtf8(text));
            return true;
          },
          HostPanel_ClickLater("按钮_插入CAD"),
          HostPanel_ShowPage("高级选择夹1", 7),
          HostPanel_ClickLater("按钮_查询"),
          QueryHost_PickAllInTheCadWindow(),
          gridHasRows("高级表格2", 2),
          HostPanel_ShowPage("高级选择夹_产品", 0),
          HostPanel_Press("按钮_统计"),
          gridHasRows("高级表格_单组件", 2),
          // The part's 标志 is stored once already: the question comes.
          [&](HostEditor&) {
            const Grid* g = QueryHost_Grid("高级表格_单组件");
            if (!g || Grid_RowCount(*g) < 2) return false;
            // Row 0 holds the titles, so row 1 is the counted part, and its 标志 stands in the last
            // column. The value is taken from the grid so that the row stored here matches what
            // 发送合并 looks for.
            mark = Grid_Text(*g, 1, Grid_ColumnCount(*g) - 1);
            return !mark.empty() && ProdDb_Execute(db, "INSERT INTO shengchandan (`标志`) VALUES (?)", {mark});
          },
          HostPanel_ShowPage("高级选择夹_产品", 3),
          HostPanel_ClickLater("按钮_发送合并"),
          [&](HostEditor&) { return !questions.empty() && ordersMarked(db, mark) == 2; },
          HostPanel_ShowPage("高级选择夹1", 5),
          [&](HostEditor&) {
            auto* box = qobject_cast<QComboBox*>(HostPanel_Control("组合框_工艺组"));
            // Emptied on each call, so a repeated call does not append the items twice.
            shownGroups.clear();
            for (int i = 0; box && i < box->count(); ++i) shownGroups.push_back(box->itemText(i).toStdString());
            // If the box is missing, shownGroups stays empty and differs from expectedGroups, so
            // the comparison is false and box is not dereferenced.
            return shownGroups == expectedGroups && box->currentIndex() == 0;
          },
      },
      [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
          auto* box = qobject_cast<QMessageBox*>(w);
          // Only a visible box with the text about equal data is answered with Yes here. Other
          // message boxes are passed over, so they neither count as the question nor get this
          // answer.
          if (!box || !box->isVisible() || box->text().toStdString().find("发现相同的数据") == std::string::npos)
            continue;
          questions.push_back(box->text().toStdString());
          box->button(QMessageBox::Yes)->click();
        }
        ModuleHost_AnswerSaveQuestionsNo();
      },
      200);
  // Exactly one question must have come. ASSERT stops the test here, since the next check reads
  // questions[0].
  ASSERT_EQ(questions.size(), 1u);
  // rfind from position 0 is a test for the beginning of the text: the report opens with row 1,
  // the single data row of the grid.
  EXPECT_EQ(questions[0].rfind("1行相同\r\n", 0), 0u) << questions[0];
  EXPECT_EQ(ordersMarked(db, mark), 2u);
  EXPECT_EQ(shownGroups, expectedGroups);
  cad.close(cad.application);
}

// 发送合并 before anything was counted: the grid holds its title row only, the
// message says there is nothing to send and no order row is written.
TEST(MainWindowOrders, AnEmptyGridIsNotSent) {
  const intptr_t db = TestProdDb_Connection();
  ASSERT_NE(db, 0);
  // Starting from an empty table lets the last check prove that nothing was written.
  ASSERT_TRUE(ProdDb_Execute(db, "DELETE FROM shengchandan", {}));
  TempRunFolder run{true};
  ModuleHost host;
  ModuleHost_WriteTemplate(run.path, [] {});
  ASSERT_EQ(host.load(run.path), "");
  std::vector<std::string> messages;
  ModuleHost_RunSteps(
      host,
      {
          HostEditor_Choose("护栏"),
          HostPanel_ShowPage("高级选择夹1", 7),
          HostPanel_ShowPage("高级选择夹_产品", 3),
          [](HostEditor&) {
            const Grid* g = QueryHost_Grid("高级表格_单组件");
            // A grid with its title row alone has one row; a count of 0 is accepted too.
            return g && Grid_RowCount(*g) <= 1;
          },
          HostPanel_ClickLater("按钮_发送合并"),
          [&](HostEditor&) { return !messages.empty(); },
      },
      [&] { ModuleHost_AnswerMessagesOk(messages); });
  // The whole list is compared, so a second message would fail the test as well.
  EXPECT_EQ(messages, std::vector<std::string>{"单一部件表格中没有数据，没有可发送的订单！"});
  ProdDbResult orders;
  ASSERT_TRUE(ProdDb_Query(db, "SELECT id FROM shengchandan", {}, orders));
  EXPECT_TRUE(orders.rows.empty());
}

}  // namespace
