// A session in the built module's main window under a display, as a list of steps:
// each step runs on every tick until it returns true, once the board has drawn.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPoint>

#include "support/host/module_host.h"
#include "support/support.h"

class QMainWindow;
class QOpenGLWidget;
class QWidget;

struct HostEditor {
  QMainWindow* window = nullptr;
  QOpenGLWidget* board = nullptr;
  // A menu item chosen as the user chooses it: its dialogs run after this returns.
  void choose(const char* caption) const;
  // A press on the board at from, a move and the release at to (pixels from the
  // board's centre).
  void dragOnBoard(QPoint from, QPoint to) const;
};
using HostStep = std::function<bool(HostEditor&)>;

// Opens the editor through the host and runs the steps in order once the board has
// drawn a few frames (and no dialog is open); a step that shows no effect after
// `tries` ticks fails and the next one runs. The main window is closed after the
// last step. answerDialogs runs every 30 ms while the editor is open.
void ModuleHost_RunSteps(ModuleHost& host, const std::vector<HostStep>& steps,
                         const std::function<void()>& answerDialogs, int tries = 100);
// The question whether to save a changed layout answered 否, any other message box
// failed as one that no user expects and closed.
void ModuleHost_AnswerSaveQuestionsNo();
// Every message box but the save question kept in shown and answered OK; the save
// question answered 否.
void ModuleHost_AnswerMessagesOk(std::vector<std::string>& shown);
// The file dialogs that show take the queued paths in order, typed and confirmed; one
// that comes with none queued fails the test and is cancelled.
void ModuleHost_AnswerFileDialogs(std::deque<std::string>& paths);
// A column of the committed rows of 物体库 in ID order, as another reader of the
// database file sees them.
std::vector<std::string> ModuleHost_CommittedTexts(const std::string& database, const char* column);

// ---- Steps on the tool panel 控制 ---------------------------------------------------------------
// The shown panel and its control of that name (objectName), else null.
QWidget* HostPanel_Shown();
QWidget* HostPanel_Control(const char* name);
// The page of the tab control of that name made current, done once the page shows.
HostStep HostPanel_ShowPage(const char* tabs, int page);
// A click on the shown button, done at once; a box typed over with the keys.
HostStep HostPanel_Press(const char* button);
HostStep HostPanel_TypeInto(const char* box, const char* text);
// A click on the panel's button, run once this step returns (a dialog it opens is
// answered by the session's dialog answerer).
HostStep HostPanel_ClickLater(const char* button);
// Done when the panel's edit box reads the text.
HostStep HostPanel_BoxReads(const char* box, const char* text);
// A click on the file of that name in the rack page's file list, as the user picks it.
HostStep HostPanel_PickFile(const char* name);
// A drag of the tool 矩形 without width: it writes nothing and begins the next undo
// step, which commits the rows before it for the file's reader.
HostStep HostEditor_CommitByAnEmptyRectangle();
// The window ini of a run folder whose working folder is its 货架数据, so that the
// rack page lists the sample rack documents; both zeroing switches off.
void ModuleHost_WriteSampleRackIni(const std::string& runFolder);
// A test of the built module over the empty template, its rack page listing the
// sample racks; the module loaded.
struct HostSampleRackTest : ::testing::Test {
  void SetUp() override {
    ModuleHost_WriteTemplate(run.path, [] {});
    ModuleHost_WriteSampleRackIni(run.path);
    ASSERT_EQ(host.load(run.path), "");
  }
  TempRunFolder run{true};
  ModuleHost host;
};
// The heavy sample rack picked on the page 货架 and loaded as tier 1 and the page
// 立库设计 calculated (the working folder must be the run folder's 货架数据).
std::vector<HostStep> HostSteps_CalculateHeavySampleWarehouse();
// Those steps and 画立库 armed; a drag on the board then draws the whole warehouse.
std::vector<HostStep> HostSteps_ArmHeavySampleWarehouse();
// A menu item of the main window chosen, done at once.
HostStep HostEditor_Choose(const char* caption);
// The drag that releases an armed generator tool: a small one at the board's centre.
HostStep HostEditor_ReleaseOnBoard();

// The suite's CAD application started through the loaded module of the run folder, as
// the host starts it, keeping its drawings in the folder; closed with the closer.
struct ModuleHostCad {
  intptr_t application = 0;
  void (*close)(intptr_t) = nullptr;
};
ModuleHostCad ModuleHost_StartCad(const std::string& runFolder, const std::string& drawingFolder);
// The drawing of the folder whose file holds the block name (in GBK), "" while none does.
std::string ModuleHost_DrawingWith(const std::string& folder, const std::string& block);
