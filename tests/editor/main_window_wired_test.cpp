// The built module as a user meets it: the main window with its real board 画板1
// under a display, driven through its menus, the page grids and the keyboard, with
// the module's own dialogs answered as a user would answer them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "common/text.h"
#include "document/document.h"
#include "document/layout_file.h"
#include "document/main_window.h"
#include "document/settings_table.h"
#include "port/grid/grid.h"
#include "shell/exports.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;

// Red rows of the template, one of them hidden; placed apart so that each shows
// where the drawing lies on an image.
struct Row {
  double x, y;
  bool hidden;
};
constexpr Row kRows[] = {{0, 0, false}, {6000, 3000, false}, {-7000, -2000, false}, {-6000, 4000, true}};
constexpr float kRowSize = 2000;
// The template's camera: the plan from the top, centred, 0.00005 x the board height
// per mm; tiles of the enlarged image: 2; page margin and border (7,15), (9,15).
constexpr double kTemplateZoom = 0.00005;
constexpr int kTiles = 2;
constexpr int kPageMargin = 10, kPageBorder = 3;

void writeTemplate(const std::string& folder) {
  ModuleHost_WriteTemplate(folder, [] {
    for (const Row& r : kRows) ModuleHost_AddRedWall(r.x, r.y, kRowSize, r.hidden);
    Settings_WriteNumber(10, 15, kTiles);
    Settings_WriteNumber(7, 15, kPageMargin);
    Settings_WriteNumber(9, 15, kPageBorder);
  });
}

// A camera of the plan: pan and zoom of cells (2,13), (3,13), (7,13).
struct PlanCamera {
  double panX = 0, panY = 0, zoom = kTemplateZoom;
};

// Where a row's centre (its position) lies on a picture of the board's plan drawn into the area
// (left, top, width, height): the orthographic projection maps one eye unit to the
// area's height (pixel rows from the top).
QPoint rowPixel(const Row& r, const PlanCamera& c, QRect area) {
  const double eyeX = c.panX + c.zoom * r.x, eyeY = c.panY + c.zoom * r.y;
  return {static_cast<int>(area.left() + area.width() / 2.0 + eyeX * area.height()),
          static_cast<int>(area.top() + area.height() / 2.0 - eyeY * area.height())};
}

bool isRed(QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }

// Each shown row red at its place on the picture, the hidden row and the space
// between the rows black.
void expectRowsAt(const QImage& image, const PlanCamera& c, QRect area, const char* what) {
  ASSERT_FALSE(image.isNull()) << what;
  for (const Row& r : kRows) {
    const QPoint p = rowPixel(r, c, area);
    ASSERT_TRUE(image.rect().contains(p)) << what << ": row at " << r.x << " lies off the picture";
    if (r.hidden)
      EXPECT_EQ(image.pixelColor(p), QColor(Qt::black)) << what << ": hidden row at " << r.x;
    else
      EXPECT_TRUE(isRed(image.pixelColor(p))) << what << ": row at " << r.x << " is " << image.pixelColor(p).name().toStdString();
  }
  const QPoint between = rowPixel({3000, -3000, false}, c, area);
  EXPECT_EQ(image.pixelColor(between), QColor(Qt::black)) << what << ": no row at (3000, -3000)";
}

// ---- The session -------------------------------------------------------------------------------
// The answers a user gives to the module's dialogs, in order: a file name for a file
// dialog, a text for an input box, a button for a message box.
struct Answer {
  enum Kind { File, Input, Message } kind;
  QString text;                                         // file path, typed text
  QMessageBox::StandardButton button = QMessageBox::Ok;  // for Message
};

struct Editor {
  QMainWindow* window = nullptr;
  QOpenGLWidget* board = nullptr;
  QWidget* child(const char* name) const { return window->findChild<QWidget*>(QString::fromUtf8(name)); }
  QAction* action(const char* caption) const {
    QAction* a = window->findChild<QAction*>(QString::fromUtf8(caption));
    EXPECT_NE(a, nullptr) << "no menu item " << caption;
    return a;
  }
  // A menu item chosen as the user chooses it: its dialogs run after this returns.
  void choose(const char* caption) const {
    if (QAction* a = action(caption)) QTimer::singleShot(0, a, &QAction::trigger);
  }
};

// One step of a session: runs on every tick until it returns true.
using Step = std::function<bool(Editor&)>;

bool modalOpen() { return QApplication::activeModalWidget() && !qobject_cast<QMainWindow*>(QApplication::activeModalWidget()); }

class MainWindowWired : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run = new TempRunFolder(true);
    // The associated program that opens a PDF: a stand-in that notes the file.
    opened = run->file("opened.txt");
    const std::string bin = run->file("bin");
    fs::create_directories(bin);
    Test_WriteFile(bin + "/xdg-open", "#!/bin/sh\necho \"$1\" >> '" + opened + "'\n");
    fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
    setenv("PATH", (bin + ":" + std::getenv("PATH")).c_str(), 1);
    host = new ModuleHost;
    writeTemplate(run->path);
    ASSERT_EQ(host->load(run->path), "");
  }
  static void TearDownTestSuite() {
    delete host;
    delete run;
  }

  // Opens the editor as the host does and runs the steps in order once the board
  // has drawn; the window is closed after the last one (or when a step hangs).
  void runEditor(std::vector<Step> steps) {
    std::size_t next = 0;
    int ticks = 0, drawn = 0;
    bool finished = false;
    Editor editor;
    const auto drive = [&] {
      if (finished) return;
      ++ticks;
      if (!editor.window) {
        if (QMainWindow* window = ModuleHost_ShownMainWindow())
          editor = {window, window->findChild<QOpenGLWidget*>("画板1")};
      }
      if (!editor.window || modalOpen()) return;
      if (!editor.board || !editor.board->isValid() || ++drawn < 5) return;
      if (next < steps.size() && ticks < 2000) {
        if (steps[next](editor)) ++next;
        return;
      }
      EXPECT_EQ(next, steps.size()) << "step " << next << " never finished";
      finished = true;
      editor.window->close();
    };
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] { answerDialogs(); });
    answerer.start(30);
    EXPECT_EQ(host->openEditor(drive), 0);
    EXPECT_NE(editor.window, nullptr) << "the main window never showed";
    EXPECT_TRUE(answers.empty()) << answers.size() << " dialogs never came";
    answers.clear();
  }

  void answerDialogs() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      auto* file = qobject_cast<QFileDialog*>(w);
      auto* input = qobject_cast<QInputDialog*>(w);
      auto* message = qobject_cast<QMessageBox*>(w);
      if (!file && !input && !message) continue;
      const QString title = w->windowTitle() + (message ? ": " + message->text() : QString());
      const Answer::Kind kind = file ? Answer::File : input ? Answer::Input : Answer::Message;
      if (answers.empty() || answers.front().kind != kind) {
        ADD_FAILURE() << "a dialog came that no user expects: " << title.toStdString();
        qobject_cast<QDialog*>(w)->reject();
        continue;
      }
      const Answer answer = answers.front();
      answers.pop_front();
      if (file) {
        // Typed into the name box as a user does (selectFile leaves a focused box alone).
        if (auto* name = file->findChild<QLineEdit*>("fileNameEdit")) name->setText(answer.text);
        else file->selectFile(answer.text);
        static_cast<QDialog*>(file)->accept();  // as the Save button does
      } else if (input) {
        input->setTextValue(answer.text);
        input->accept();
      } else if (QAbstractButton* button = message->button(answer.button)) {
        button->click();
      } else {
        ADD_FAILURE() << "the message has no such button: " << title.toStdString();
        message->reject();
      }
    }
  }

  std::string file(const char* name) const { return run->file(name); }

  static TempRunFolder* run;
  static std::string opened;
  static ModuleHost* host;
  std::deque<Answer> answers;
};

TempRunFolder* MainWindowWired::run = nullptr;
std::string MainWindowWired::opened;
ModuleHost* MainWindowWired::host = nullptr;

// A step that waits until a file can be read as an image.
Step waitForImage(const std::string& path, QImage& into) {
  return [path, &into](Editor&) {
    into = QImage(QString::fromStdString(path));
    return !into.isNull();
  };
}
Step choose(const char* caption) {
  return [caption](Editor& e) {
    e.choose(caption);
    return true;
  };
}

std::string pdfPageSize(const std::string& pdf) {
  QProcess info;
  info.start("pdfinfo", {QString::fromStdString(pdf)});
  info.waitForFinished();
  for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Page size:")) return line.mid(10).trimmed().toStdString();
  return {};
}

TEST_F(MainWindowWired, TheImageExportsWriteTheBoardsDrawing) {
  QImage before, after, image, enlarged;
  QSize board;
  const std::string imagePath = file("board.png"), hdPath = file("hd.png"), pdfImage = file("page.png");
  answers = {{Answer::File, QString::fromStdString(imagePath)},
             {Answer::File, QString::fromStdString(hdPath)},
             {Answer::File, QString::fromStdString(pdfImage)}};
  runEditor({
      [&](Editor& e) {
        before = e.board->grabFramebuffer();
        board = e.board->size();
        return true;
      },
      choose("普通图片"), waitForImage(imagePath, image),
      choose("高精图片"), waitForImage(hdPath, enlarged),
      [&](Editor& e) {
        after = e.board->grabFramebuffer();
        return true;
      },
      choose("普通PDF"),
      [&](Editor&) { return fs::exists(file("page.pdf")) && fs::exists(opened); },
  });

  // 普通图片: the board as shown, at its size.
  const QRect boardArea(QPoint(0, 0), board);
  expectRowsAt(before, {}, boardArea, "the board");
  ASSERT_EQ(image.size(), board);
  expectRowsAt(image, {}, boardArea, "普通图片");

  // 高精图片: twice the board, the drawing at the same relative places inside the
  // page margin (its margin and border cells enlarged with the image).
  ASSERT_EQ(enlarged.size(), board * kTiles);
  const int m = (kPageMargin + kPageBorder) * kTiles;
  expectRowsAt(enlarged, {}, QRect(m, m, enlarged.width() - 2 * m, enlarged.height() - 2 * m), "高精图片");
  // The board on screen draws as before.
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after, before) << "the board's frame changed after the enlarged image";

  // 普通PDF: one page of the image's size beside the chosen name, opened; the image goes.
  EXPECT_EQ(pdfPageSize(file("page.pdf")),
            std::to_string(board.width()) + " x " + std::to_string(board.height()) + " pts");
  EXPECT_FALSE(fs::exists(pdfImage));
  EXPECT_NE(Test_ReadFile(opened).find("page.pdf"), std::string::npos);
}

// On the layout page the enlarged image is the page: the drawing inside the border,
// the panels' pictures at their places, all twice as large; the page on screen is
// shown again as it was.
TEST_F(MainWindowWired, OnTheLayoutPageTheEnlargedImageIsThePage) {
  const std::string hdPath = file("page_hd.png");
  // The page switch is a change of the layout: closing asks to save it.
  answers = {{Answer::File, QString::fromStdString(hdPath)}, {Answer::Message, "", QMessageBox::No}};
  QImage before, after, enlarged;
  QRect panel;
  bool panelsShown = false;
  std::string barsShown;
  int waited = 0;
  runEditor({
      choose("布局"),
      [&](Editor& e) {
        if (!e.child("画板_图框")->isVisible() || ++waited < 5) return false;
        before = e.board->grabFramebuffer();
        panel = e.child("画板_备注")->geometry();
        for (const char* name : {"高级表格", "高级表格1"}) {
          auto* grid = e.window->findChild<QAbstractScrollArea*>(name);
          if (grid->horizontalScrollBar()->isVisible() || grid->verticalScrollBar()->isVisible()) barsShown = name;
        }
        return true;
      },
      choose("高精图片"), waitForImage(hdPath, enlarged),
      [&](Editor& e) {
        after = e.board->grabFramebuffer();
        panelsShown = e.child("画板_图框")->isVisible() && e.child("画板_备注")->isVisible() &&
                      e.child("标签_上")->isVisible();
        return true;
      },
  });
  ASSERT_FALSE(before.isNull());
  ASSERT_EQ(enlarged.size(), before.size() * kTiles);
  EXPECT_TRUE(panelsShown) << "the page's panels stayed hidden";
  // The page grids fit their panels: no scroll bars on the sheet.
  EXPECT_EQ(barsShown, "") << "scroll bars on a page grid";
  EXPECT_EQ(after, before) << "the page on screen changed after the enlarged image";
  // The border: pen (9,15) x n inset (7,15) x n.
  const int pen = kPageBorder * kTiles, inset = kPageMargin * kTiles + pen / 2;
  EXPECT_EQ(enlarged.pixelColor(inset, enlarged.height() / 2), QColor(Qt::black)) << "left border";
  EXPECT_EQ(enlarged.pixelColor(enlarged.width() / 2, enlarged.height() - 1 - inset), QColor(Qt::black)) << "bottom border";
  EXPECT_EQ(enlarged.pixelColor(inset / 2, enlarged.height() / 2), QColor(Qt::white)) << "outside the border";
  // The notes' picture where their panel lies, twice as large: its grid lines.
  const QRect place(panel.topLeft() * kTiles, panel.size() * kTiles);
  ASSERT_TRUE(enlarged.rect().contains(place));
  int dark = 0;
  for (int x = place.left(); x < place.right(); ++x)
    if (enlarged.pixelColor(x, place.top() + place.height() / 2).lightness() < 128) ++dark;
  EXPECT_GT(dark, 0) << "no picture of the notes at " << place.x() << "," << place.y();
}

// ---- The layout page's grids and the board's keys --------------------------------------------------
// The open layout saved through 保存 (the name asked as for a new layout) and read
// back by the test: its settings cells and page grids.
struct SavedLayout {
  std::string error;
  Grid frameGrid;
  std::string cell(int row, int column) const { return Settings_Read(row, column); }
};

SavedLayout readSaved(const std::string& path) {
  SavedLayout saved;
  LayoutContent content;
  saved.error = Doc_ReadLayoutFile(path, content);
  if (!saved.error.empty()) return saved;
  Settings_ReplaceFromStoredForm(content.settings);
  if (GridResult r = Grid_ReadSheetText(saved.frameGrid, content.pageSheets[0]); !r) saved.error = r.error;
  return saved;
}

Step save(const std::string& path) {
  return [path, chosen = false](Editor& e) mutable {
    if (!chosen) e.choose("保存");
    chosen = true;
    return fs::exists(path);
  };
}

// A press on a menu item, given time to pop up: the item's dialogs run after the step.
void clickMenuItem(QMenu* menu, const char* caption) {
  QAction* item = menu->findChild<QAction*>(QString::fromUtf8(caption));
  ASSERT_NE(item, nullptr) << caption;
  const QPoint at = menu->actionGeometry(item).center();
  QTimer::singleShot(0, menu, [menu, at] { QTest::mouseClick(menu, Qt::LeftButton, {}, at); });
}

QMenu* shownMenu(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible() && menu->objectName() == QString::fromUtf8(name))
      return menu;
  return nullptr;
}

// The 表格 command of a right press on the frame grid's first cell, chosen from the
// menu that pops up.
std::vector<Step> tableCommand(const char* caption) {
  return {
      [](Editor& e) {
        auto* grid = e.window->findChild<QAbstractScrollArea*>("高级表格");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, QPoint(4, 4));
        QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, QPoint(4, 4));
        return true;
      },
      [caption](Editor&) {
        QMenu* menu = shownMenu("表格");
        if (!menu) return false;
        clickMenuItem(menu, caption);
        return true;
      },
      [](Editor&) { return !shownMenu("表格"); },
  };
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(MainWindowWired, TheTableMenuOfThePageGridChangesTheGrid) {
  const std::string layout = file("table.vrl");
  answers = {{Answer::Input, "9"}, {Answer::File, QString::fromStdString(layout)}};
  QRect before, inserted, nudged, dragged;
  bool focused = false;
  const std::vector<Step> open = {
      choose("布局"),
      [&](Editor& e) {
        QWidget* panel = e.child("画板_图框");
        if (!panel->isVisible() || !e.child("高级表格")->isVisible()) return false;
        before = panel->geometry();
        return true;
      },
  };
  const std::vector<Step> nudge = {
      [&](Editor& e) {
        inserted = e.child("画板_图框")->geometry();
        QWidget* grid = e.child("高级表格");
        focused = grid->hasFocus();
        QTest::keyClick(grid, Qt::Key_Right, Qt::ControlModifier);
        return true;
      },
      [&](Editor& e) {
        nudged = e.child("画板_图框")->geometry();
        // Alt + drag on the grid carries its panel along.
        QWidget* viewport = e.window->findChild<QAbstractScrollArea*>("高级表格")->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::AltModifier, QPoint(4, 4));
        QTest::mouseMove(viewport, QPoint(40, 30));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::AltModifier, QPoint(40, 30));
        return true;
      },
      [&](Editor& e) {
        dragged = e.child("画板_图框")->geometry();
        return true;
      },
  };
  runEditor(open + tableCommand("置表格行数") + tableCommand("插入行") + nudge + std::vector<Step>{save(layout)});

  EXPECT_TRUE(focused) << "the press did not give the grid the focus";
  // 置表格行数 answered 9, 插入行 one more; the new row is as high as the first one and
  // the panel grows with it; Ctrl+Right moves the panel by the step (cell (16,15)),
  // the drag by the mouse's way; the saved cells hold where it ended.
  ASSERT_FALSE(before.isEmpty());
  EXPECT_EQ(inserted.height(), before.height() + 24);
  EXPECT_EQ(nudged.topLeft(), inserted.topLeft() + QPoint(1, 0));
  EXPECT_EQ(dragged.topLeft(), nudged.topLeft() + QPoint(36, 26));
  const SavedLayout saved = readSaved(layout);
  ASSERT_EQ(saved.error, "");
  EXPECT_EQ(Grid_RowCount(saved.frameGrid), 10);
  const int geometry[] = {dragged.x(), dragged.y(), dragged.width(), dragged.height()};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(saved.cell(2 + i, 47), Text_FromInt(geometry[i])) << "cell (" << 2 + i << ",47)";
}

TEST_F(MainWindowWired, ZoomExtentsOnTheBoardMovesTheCameraCells) {
  const std::string layout = file("keys.vrl");
  answers = {{Answer::File, QString::fromStdString(layout)}};
  QImage before, after;
  bool focused = false;
  runEditor({
      [&](Editor& e) {
        before = e.board->grabFramebuffer();
        // A press on the board gives it the keys.
        QTest::mouseClick(e.board, Qt::LeftButton, {}, QPoint(3, 3));
        focused = e.board->hasFocus();
        QTest::keyClick(e.board, Qt::Key_X);
        return true;
      },
      [&](Editor& e) {
        after = e.board->grabFramebuffer();
        return true;
      },
      save(layout),
  });

  EXPECT_TRUE(focused) << "a press on the board did not give it the keyboard";
  const SavedLayout saved = readSaved(layout);
  ASSERT_EQ(saved.error, "");
  const PlanCamera camera{Text_ToDouble(saved.cell(2, 13)), Text_ToDouble(saved.cell(3, 13)),
                          Text_ToDouble(saved.cell(7, 13))};
  EXPECT_GT(std::abs(camera.zoom / kTemplateZoom - 1), 0.1) << "zoom extents kept the template's zoom " << camera.zoom;
  EXPECT_NE(after, before);
  // The frame shows the rows where the saved camera puts them.
  expectRowsAt(after, camera, after.rect(), "after zoom extents");
}

}  // namespace

namespace {

// The enlarged image made again and again in one session: model space clears to a
// background without alpha, and every image is the same.
TEST_F(MainWindowWired, TheEnlargedImageIsTheSameEveryTime) {
  constexpr int kRuns = 8;
  std::vector<std::string> paths;
  std::vector<QImage> images(kRuns);
  std::vector<Step> steps;
  for (int k = 0; k < kRuns; ++k) {
    paths.push_back(file(("same" + std::to_string(k) + ".png").c_str()));
    answers.push_back({Answer::File, QString::fromStdString(paths.back())});
    steps.push_back(choose("高精图片"));
    steps.push_back(waitForImage(paths.back(), images[k]));
  }
  QSize board;
  steps.insert(steps.begin(), [&](Editor& e) {
    board = e.board->size();
    return true;
  });
  runEditor(steps);
  const int m = (kPageMargin + kPageBorder) * kTiles;
  for (int k = 0; k < kRuns; ++k) {
    SCOPED_TRACE("image " + std::to_string(k + 1));
    ASSERT_EQ(images[k].size(), board * kTiles);
    expectRowsAt(images[k], {}, QRect(m, m, images[k].width() - 2 * m, images[k].height() - 2 * m), "高精图片");
    EXPECT_EQ(images[k].convertToFormat(QImage::Format_RGB32), images[0].convertToFormat(QImage::Format_RGB32))
        << "differs from the first image";
  }
}

}  // namespace
