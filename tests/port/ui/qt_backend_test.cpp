// The Qt back end of port/ui where it meets the desktop: the associated program
// that opens a file (xdg-open), and Qt's own texts in Chinese.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>

#include <cstdlib>
#include <filesystem>

#include "port/ui/ui.h"
#include "support/support.h"

UiBackend& Ui_QtBackend();  // port/ui/qt_backend.cpp

namespace {

namespace fs = std::filesystem;

// The scripted dialogs, but files are opened as the application opens them.
struct DesktopOpening : UiScripted {
  bool openWithAssociatedProgram(std::string_view path) override {
    return Ui_QtBackend().openWithAssociatedProgram(path);
  }
};

struct QtBackendTest : ::testing::Test {
  TempRunFolder run;
  DesktopOpening ui;
  std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  std::string bin = run.file("bin");

  void SetUp() override {
    Ui_EnsureApplication();
    fs::create_directories(bin);
    // Only the test's folder: no opener of the machine is found.
    setenv("PATH", bin.c_str(), 1);
    ui.onUnexpected = [](const std::string& what) { ADD_FAILURE() << "unexpected dialog: " << what; };
    Ui_SetBackend(&ui);
  }
  void TearDown() override {
    Ui_SetBackend(nullptr);
    setenv("PATH", savedPath.c_str(), 1);
  }
  // An opener that notes its argument and ends with the given status.
  void opener(int status) {
    const std::string script = bin + "/xdg-open";
    Test_WriteFile(script, "#!/bin/sh\necho \"$1\" >> '" + run.file("opened.txt") + "'\nexit " +
                               std::to_string(status) + "\n");
    fs::permissions(script, fs::perms::owner_all);
  }
  // Runs the events until the opener has ended and been heard (at most 10 s).
  void waitForOpener() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 && (!fs::exists(run.file("opened.txt")) || clock.elapsed() < 500))
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
};

TEST_F(QtBackendTest, WithoutAnOpenerTheFileIsNamedInAMessage) {
  const std::string file = run.file("审核计算.xlsx");
  ui.answerMessage(UiAnswer::Ok);
  EXPECT_FALSE(Ui_OpenWithAssociatedProgram(file));
  EXPECT_EQ(ui.messages(), std::vector<std::string>{kUiOpenFailedMessage + file});
}

TEST_F(QtBackendTest, AnOpenerThatFindsNoProgramIsToldWithTheFile) {
  opener(3);  // xdg-open's status when no program takes the type
  const std::string file = run.file("Vorlan快捷.txt");
  ui.answerMessage(UiAnswer::Ok);
  EXPECT_TRUE(Ui_OpenWithAssociatedProgram(file));
  waitForOpener();
  EXPECT_EQ(Test_ReadFile(run.file("opened.txt")), file + "\n");
  EXPECT_EQ(ui.messages(), std::vector<std::string>{kUiOpenFailedMessage + file});
}

TEST_F(QtBackendTest, AnOpenedFileSaysNothing) {
  opener(0);
  const std::string file = run.file("page.pdf");
  EXPECT_TRUE(Ui_OpenWithAssociatedProgram(file));
  waitForOpener();
  EXPECT_EQ(Test_ReadFile(run.file("opened.txt")), file + "\n");
  EXPECT_TRUE(ui.messages().empty());
}

// The buttons of Qt's standard dialogs speak the program's language.
TEST_F(QtBackendTest, StandardDialogsSpeakChinese) {
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().toStdString(), "是(&Y)");
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "取消");
}

}  // namespace
