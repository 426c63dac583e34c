// The save dialog gives a name typed without an extension the extension of its
// filter, whatever the back end answers.
#include <gtest/gtest.h>

#include "port/ui/ui.h"
#include "support/support.h"

TEST(SaveDialog, ANameWithoutExtensionGetsTheFiltersExtension) {
  struct Case { const char* filter; const char* chosen; const char* path; };
  const Case cases[] = {
      {"Vorlan(*.vrl)|*.vrl", "/home/u/布局", "/home/u/布局.vrl"},
      {"Vorlan(*.vrl)|*.vrl", "/home/u/布局.vrl", "/home/u/布局.vrl"},
      {"Vorlan(*.vrl)|*.vrl", "/home/u/a.b/c", "/home/u/a.b/c.vrl"},   // a point in a folder is no extension
      {"Vorlan(*.vrl)|*.vrl", "/home/u/c.txt", "/home/u/c.txt"},       // a typed extension stays
      {"表格文件(*.egd)|*.egd", "/tmp/框", "/tmp/框.egd"},
      {"GIF图片(*.gif)|*.gif", "/tmp/rec", "/tmp/rec.gif"},
      {"*.BMP(位图文件)|*.bmp|*.*(所有文件)|*.*", "/tmp/plan", "/tmp/plan.bmp"},
      {"所有文件|*.*|位图|*.bmp", "/tmp/plan", "/tmp/plan.bmp"},       // the first pattern that names one
      {"图片|*.png;*.jpg", "/tmp/plan", "/tmp/plan.png"},
      {"所有文件|*.*", "/tmp/plan", "/tmp/plan"},
      {"Vorlan(*.vrl)|*.vrl", "", ""},                                 // cancelled
  };
  ScriptedUiScope scope;
  for (const Case& c : cases) {
    scope.ui.answerFile(c.chosen);
    EXPECT_EQ(Ui_SaveFileDialog("保存", c.filter), c.path) << c.filter << " " << c.chosen;
  }
}
