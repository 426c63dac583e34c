// The pictures of the README, drawn by the built module through its own main window
// on a virtual display: each tour of the guide is walked as a user walks it, the
// board saved through 普通图片 in 2D and after 效果图, the design windows grabbed,
// and the CAD drawings the tour makes copied out as DXF files (scripts/pictures
// renders them). Run by scripts/pictures with the folder to write into in
// VORLAN_PICTURES; it is a program, not a test of the suite.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QOpenGLWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "support/host/editor_steps.h"
#include "support/host/host_cad.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;
using Step = HostStep;

std::string outFolder() {
  const char* folder = std::getenv("VORLAN_PICTURES");
  return folder ? folder : "pictures";
}
std::string outFile(const std::string& name) { return outFolder() + "/" + name; }

QWidget* topLevel(const char* objectName) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QString::fromUtf8(objectName)) return w;
  return nullptr;
}
// A control of a design window, on whichever page it is (that page made current).
template <class W>
W* windowControl(const char* window, const char* name) {
  QWidget* w = topLevel(window);
  W* control = w ? w->findChild<W*>(QString::fromUtf8(name)) : nullptr;
  if (!control) return nullptr;
  for (QTabWidget* tabs : w->findChildren<QTabWidget*>())
    for (int page = 0; page < tabs->count(); ++page)
      if (tabs->widget(page)->isAncestorOf(control)) tabs->setCurrentIndex(page);
  return control->isVisible() ? control : nullptr;
}

Step choose(const char* caption) {
  return [caption](HostEditor& e) {
    e.choose(caption);
    return true;
  };
}
Step windowShown(const char* window) {
  return [window](HostEditor&) { return topLevel(window) != nullptr; };
}
Step pressIn(const char* window, const char* button) {
  return [window, button](HostEditor&) {
    auto* b = windowControl<QAbstractButton>(window, button);
    if (!b || !b->isEnabled()) return false;
    QTimer::singleShot(0, b, &QAbstractButton::click);
    return true;
  };
}
Step releaseOnBoard() {
  return [](HostEditor& e) {
    e.dragOnBoard({0, 0}, {20, 20});
    return true;
  };
}
// The board settles for a few ticks (the tool's rows drawn, the view switched).
Step settle() {
  return [n = 0](HostEditor&) mutable { return ++n >= 10; };
}
// 普通图片 of the menu, its file dialog answered with the picture's path.
Step saveBoard(std::deque<std::string>& files, const char* name) {
  return [&files, name](HostEditor& e) {
    files.push_back(outFile(name));
    e.choose("普通图片");
    return true;
  };
}
Step pictureWritten(const char* name) {
  return [name](HostEditor&) { return fs::exists(outFile(name)) && fs::file_size(outFile(name)) > 0; };
}
// A design window as it shows, written as a picture.
Step grabWindow(const char* window, const char* name) {
  return [window, name](HostEditor&) {
    QWidget* w = topLevel(window);
    return w && w->grab().save(QString::fromStdString(outFile(name)));
  };
}
// The first drawing of the folder that holds the text, copied out as the picture's DXF.
Step drawingCopied(const std::string& folder, const char* holding, const char* name) {
  return [folder, holding, name](HostEditor&) {
    const std::vector<std::string> drawings = HostCad_DrawingsHolding(folder, holding);
    if (drawings.empty()) return false;
    std::error_code error;
    fs::copy_file(drawings.front(), outFile(name), fs::copy_options::overwrite_existing, error);
    return !error;
  };
}
// Keys on the board, as the user presses them once it has the focus.
Step keys(std::vector<Qt::Key> pressed) {
  return [pressed](HostEditor& e) {
    e.board->setFocus();
    for (Qt::Key key : pressed) QTest::keyClick(e.board, key);
    return true;
  };
}
// The board in 2D and in 3D (效果图 seen from 轴测图), each shown whole (X) and saved
// through 普通图片. Back in 2D after.
void addBoardPictures(std::vector<Step>& steps, std::deque<std::string>& files, const char* plan, const char* view) {
  steps.insert(steps.end(), {settle(), keys({Qt::Key_X}), settle(), saveBoard(files, plan), pictureWritten(plan),
                             choose("效果图"), settle(), choose("轴测图"), settle(), keys({Qt::Key_X}),
                             settle(), saveBoard(files, view), pictureWritten(view), choose("二维平面"), settle()});
}

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(outFolder());
    // The working folder is the run folder's 货架数据, so the rack page lists the samples.
    Test_WriteFile(run.file("窗口底图.ini"),
                   "[工作目录]\n文件夹=" + run.file("货架数据") + "\n硬盘=\n\n[是否置0]\nX=否\nY=否\n");
    ASSERT_EQ(host.load(run.path), "");
    cadHost = HostCad_Look(run.path);
    ASSERT_NE(cadHost.start, nullptr);
  }
  // The steps after the CAD application has started; it is closed after them.
  void walk(std::vector<Step> steps) {
    steps.insert(steps.begin(), [this](HostEditor&) {
      cad = cadHost.start("Autocad.Application.16", drawings().c_str());
      return cad > 0;
    });
    steps.push_back([this](HostEditor&) {
      cadHost.close(cad);
      return true;
    });
    ModuleHost_RunSteps(host, steps, [this] {
      ModuleHost_AnswerFileDialogs(files);
      ModuleHost_AnswerSaveQuestionsNo();
    }, 300);
    EXPECT_TRUE(files.empty()) << files.size() << " file dialogs never came";
  }
  std::string drawings() const { return run.file("CAD图纸"); }

  TempRunFolder run{true};
  ModuleHost host;
  HostCad cadHost;
  intptr_t cad = 0;
  std::deque<std::string> files;
};

TEST_F(Pictures, RackLayoutWithTheFourSchemes) {
  std::vector<Step> steps = {
      choose("货架"),
      HostPanel_TypeInto("编辑框_货架长度", "2300"),
      HostPanel_TypeInto("编辑框_货架宽", "1000"),
      HostPanel_TypeInto("编辑框_立柱宽", "80"),
      HostPanel_TypeInto("编辑框_货架名称", "LX-2300"),
      [](HostEditor&) {
        auto* combo = qobject_cast<QComboBox*>(HostPanel_Control("组合框_货架编号"));
        if (!combo || !combo->lineEdit()) return false;
        combo->lineEdit()->setText("HJ-1");
        return true;
      },
      HostPanel_ShowPage("高级选择夹1", 3),
      HostPanel_Press("按钮_四方案Vorlan"),
      releaseOnBoard(),
  };
  addBoardPictures(steps, files, "racks-board.png", "racks-3d.png");
  steps.insert(steps.end(), {HostPanel_ShowPage("高级选择夹1", 3), HostPanel_ClickLater("按钮_四方案"),
                             drawingCopied(drawings(), "仓库墙", "racks-cad.dxf")});
  walk(steps);
}

TEST_F(Pictures, HighBayWarehouse) {
  std::vector<Step> steps = {
      choose("货架"),
      HostPanel_PickFile("重型货架样板.HV"),
      HostPanel_Press("按钮_选择货架"),
      HostPanel_Press("按钮_加入立库一层"),
      HostPanel_ShowPage("高级选择夹1", 8),
      HostPanel_ShowPage("高级选择夹_立库设计", 8),
      HostPanel_Press("按钮_全部计算"),
      HostPanel_Press("按钮_画立库"),
      releaseOnBoard(),
  };
  addBoardPictures(steps, files, "highbay-board.png", "highbay-3d.png");
  walk(steps);
}

TEST_F(Pictures, SteelPlatform) {
  std::vector<Step> steps = {
      choose("平台"),
      windowShown("平台设计"),
      pressIn("平台设计", "按钮_全部计算"),
      settle(),
      grabWindow("平台设计", "platform-window.png"),
      pressIn("平台设计", "按钮_插入平台"),
      releaseOnBoard(),
  };
  addBoardPictures(steps, files, "platform-board.png", "platform-3d.png");
  steps.insert(steps.end(), {pressIn("平台设计", "按钮_插入平台CAD总"),
                             drawingCopied(drawings(), "平台立柱", "platform-cad.dxf")});
  walk(steps);
}

TEST_F(Pictures, Stairs) {
  walk({
      choose("楼梯"),
      windowShown("楼梯设计"),
      settle(),
      grabWindow("楼梯设计", "stairs-window.png"),
      [](HostEditor&) {
        QWidget* w = topLevel("楼梯设计");
        auto* tabs = w ? w->findChild<QTabWidget*>(QString::fromUtf8("选择夹_楼梯")) : nullptr;
        if (!tabs) return false;
        tabs->setCurrentIndex(9);  // 导CAD
        return true;
      },
      pressIn("楼梯设计", "按钮_插入CAD"),
      drawingCopied(drawings(), "组合部件,楼梯_1,", "stairs-cad.dxf"),
  });
}

TEST_F(Pictures, ComponentModel) {
  walk({
      // 护栏 of the menu opens the tool panel on 其它模型.
      choose("护栏"),
      [](HostEditor&) {
        auto* list = qobject_cast<QListWidget*>(HostPanel_Control("列表框_模型"));
        if (!list) return false;
        list->setCurrentRow(6);
        for (auto [name, text] : {std::pair{"编辑框_编号", "7"}, {"编辑框_组件长", "1500"}, {"编辑框_截面宽", "600"}})
          qobject_cast<QLineEdit*>(HostPanel_Control(name))->setText(QString::fromUtf8(text));
        return true;
      },
      HostPanel_ClickLater("按钮_插入CAD"),
      drawingCopied(drawings(), "长方体_7", "component-cad.dxf"),
  });
}

}  // namespace
