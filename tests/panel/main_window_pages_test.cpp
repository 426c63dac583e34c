// The pages 编辑, 阵列 (its door), 扣板设置 and 其它模型 of the built module's tool
// panel under a display, used as a user uses them: a move of the selected wall, a
// door cut into it, the floor plate loaded on turning to its page and saved into the
// template document, a slab placed with 插入楼板, and the drawing check and the
// dimension tool of 其它模型.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "document/document.h"
#include "document/main_window.h"
#include "port/db/db.h"
#include "resources/cursors/drawpencil.xpm"
#include "resources/cursors/select.xpm"
#include "support/host/editor_steps.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

using Editor = HostEditor;
using Step = HostStep;

Step toPage(int page) { return HostPanel_ShowPage("高级选择夹1", page); }
Step typeInto(const char* box, const char* text) { return HostPanel_TypeInto(box, text); }
Step press(const char* button) { return HostPanel_ClickLater(button); }
Step boxReads(const char* box, const char* text) { return HostPanel_BoxReads(box, text); }
Step key(Qt::Key k) {
  return [k](Editor& e) {
    QTest::keyClick(e.board, k);
    return true;
  };
}
bool boardCursorIs(const Editor& e, const char* const* xpm) {
  const QCursor c = e.board->cursor();
  return c.shape() == Qt::BitmapCursor && c.pixmap().toImage() == QPixmap(xpm).toImage();
}
Step cursorIs(const char* const* xpm) {
  return [xpm](Editor& e) { return boardCursorIs(e, xpm); };
}
// A press, a short drag and the release on the board at an offset from its centre (px).
Step dragOnBoard(QPoint from, QPoint by) {
  return [from, by](Editor& e) {
    const QPoint c = QPoint(e.board->width() / 2, e.board->height() / 2) + from;
    QTest::mousePress(e.board, Qt::LeftButton, Qt::NoModifier, c);
    QTest::mouseMove(e.board, c + by / 2);
    QTest::mouseRelease(e.board, Qt::LeftButton, Qt::NoModifier, c + by);
    return true;
  };
}

// The rows that another reader of the object database sees (committed ones): kind,
// length, X, Y, in ID order.
struct Row {
  std::string kind;
  double length, x, y;
  bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << r.kind << " " << r.length << " (" << r.x << ", " << r.y << ")";
}
double number(const DbValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  return 0;
}
std::vector<Row> committedRows(const std::string& path) {
  DbConnection reader;
  std::vector<Row> out;
  if (!Db_Open(reader, path, kDocDatabasePasswordDefault)) return out;
  std::vector<std::vector<DbValue>> rows;
  if (!Db_Query(reader, "select 物体名称, 物体长度, 物体坐标X, 物体坐标Y from 物体库 order by ID", {}, rows)) return out;
  for (const auto& r : rows) out.push_back({std::get<std::string>(r[0]), number(r[1]), number(r[2]), number(r[3])});
  return out;
}

class MainWindowPages : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first wall, 2000 long at the origin, is selected when the layout opens.
    ModuleHost_WriteTwoWallsFirstSelected(run.path);
    ASSERT_EQ(host.load(run.path), "");
  }
  // The message of the drawing check is read and closed; the save question is
  // answered 否; any other message is one that no user expects.
  void answerDialogs() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible() || box->text().toStdString().find("NOPE.dwg") == std::string::npos) continue;
      messages.push_back(box->text().toStdString());
      box->button(QMessageBox::Ok)->click();
    }
    ModuleHost_AnswerSaveQuestionsNo();
  }
  TempRunFolder run{true};
  ModuleHost host;
  std::vector<std::string> messages;
};

TEST_F(MainWindowPages, MoveCutADoorSaveThePlateAndPlaceASlab) {
  const std::string database = run.file("Vorlan.vrldb");
  std::vector<Row> afterDoor, afterSlab;
  ModuleHost_RunSteps(
      host,
      {
          key(Qt::Key_Space),
          toPage(1),
          typeInto("编辑框_移动距离", "1000"),
          boxReads("编辑框_上移距离", "1000"),
          press("超级按钮_右移"),
          // Space shows the first selected row again: the wall moved by 1000.
          key(Qt::Key_Space),
          boxReads("编辑框_坐标X", "1000"),
          toPage(3),
          typeInto("编辑框_门宽", "500"),
          typeInto("编辑框_门距边", "500"),
          press("按钮_开门"),
          // The page 扣板设置 loads the template's floor plate when it comes to the front.
          toPage(4),
          boxReads("编辑框_扣板宽", "1000"),
          boxReads("编辑框_楼板长", "6000"),
          // 保存到样板 writes the template document, which commits the edits so far.
          press("按钮_保存到样板"),
          [&](Editor& e) {
            afterDoor = committedRows(database);
            return afterDoor.size() == 4 && e.window->windowTitle().toStdString() == run.file("Vorlan.vrl");
          },
          toPage(5),
          typeInto("编辑框_模型图号", "NOPE.dwg"),
          press("按钮_是否有图纸"),
          [&](Editor&) { return !messages.empty(); },
          press("按钮_插入标注"),
          cursorIs(kCursorDrawPencil),
          key(Qt::Key_Escape),
          cursorIs(kCursorSelect),
          toPage(4),
          press("按钮_插入楼板"),
          cursorIs(kCursorDrawPencil),
          dragOnBoard({0, 0}, {20, 20}),
          // 矩形 dragged without width begins the next undo step, which commits the slab.
          [](Editor& e) {
            e.choose("矩形");
            return true;
          },
          dragOnBoard({-100, -100}, {0, 200}),
          [&](Editor&) {
            afterSlab = committedRows(database);
            return afterSlab.size() == 5;
          },
      },
      [&] { answerDialogs(); }, 200);
  const std::vector<Row> door = {{"墙体", 1000, 1500, 0},
                                 {"墙体", 2000, 6000, 3000},
                                 {"墙体", 500, 250, 0},
                                 {"箭头", 1000, 750, -1000}};
  EXPECT_EQ(afterDoor, door);
  ASSERT_EQ(afterSlab.size(), 5u);
  EXPECT_EQ(afterSlab[4].kind, "楼板");
  EXPECT_EQ(afterSlab[4].length, 6000);
  EXPECT_EQ(messages, std::vector<std::string>{"NOPE.dwg图纸模板文件\r\n\r\n  不存在！"});
}

}  // namespace
