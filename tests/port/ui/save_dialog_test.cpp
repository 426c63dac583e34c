// The save dialog gives a name typed without an extension the extension of its
// filter, whatever the back end answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <tuple>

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

// The Qt dialog adds the same extension itself (and so asks about replacing that file).
TEST(SaveDialog, TheQtDialogAddsTheFiltersExtension) {
  Ui_EnsureApplication();
  TempRunFolder run;
  Ui_SetBackend(nullptr);
  for (const auto& [filter, typed, path] :
       {std::tuple{"Vorlan(*.vrl)|*.vrl", "布局", "布局.vrl"}, std::tuple{"表格文件(*.egd)|*.egd", "框.egd", "框.egd"},
        std::tuple{"所有文件|*.*", "plan", "plan"}}) {
    QTimer::singleShot(0, [&, typed = typed] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->selectFile(QString::fromStdString(run.file(typed)));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(Ui_SaveFileDialog("保存", filter, run.path), run.file(path)) << typed;
  }
}
