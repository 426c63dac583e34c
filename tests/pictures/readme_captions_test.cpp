// The captions of the README's tour (marked 「…」) are those the user sees: each is
// found among the menu items, window titles, pages, buttons, labels and box names that
// the built module's windows carry once the tour's windows are open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/host/editor_steps.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

std::set<std::string> tourCaptions() {
  std::ifstream in(VORLAN_SOURCE_DIR "/README.md");
  const QString text = QString::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
  std::set<std::string> captions;
  QRegularExpressionMatchIterator it = QRegularExpression(QString::fromUtf8("「([^」]+)」")).globalMatch(text);
  while (it.hasNext()) captions.insert(it.next().captured(1).toStdString());
  return captions;
}

// A caption as the user reads it: without the mnemonic "&", the blanks of spaced
// captions and the colon after a box's label.
std::string plain(const QString& caption) {
  QString text = caption;
  text.remove('&');
  text.remove(QRegularExpression("\\s"));
  text.remove(QRegularExpression(QString::fromUtf8("[：:]$")));
  return text.toStdString();
}

void addActions(const QList<QAction*>& actions, std::set<std::string>& seen) {
  for (QAction* a : actions) {
    seen.insert(plain(a->text()));
    if (a->menu()) addActions(a->menu()->actions(), seen);
  }
}

// Every caption the open windows carry.
std::set<std::string> shownCaptions() {
  std::set<std::string> seen;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.push_back(top);
    for (QWidget* w : widgets) {
      seen.insert(plain(w->windowTitle()));
      seen.insert(plain(w->objectName()));
      addActions(w->actions(), seen);
      if (auto* b = qobject_cast<QAbstractButton*>(w)) seen.insert(plain(b->text()));
      if (auto* l = qobject_cast<QLabel*>(w)) seen.insert(plain(l->text()));
      if (auto* g = qobject_cast<QGroupBox*>(w)) seen.insert(plain(g->title()));
      if (auto* t = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < t->count(); ++i) seen.insert(plain(t->tabText(i)));
    }
  }
  return seen;
}

TEST(ReadmeCaptions, EveryCaptionOfTheTourIsOneTheProgramShows) {
  const std::set<std::string> captions = tourCaptions();
  ASSERT_GT(captions.size(), 20u) << "the README marks too few captions";
  TempRunFolder run{true};
  ModuleHost host;
  ASSERT_EQ(host.load(run.path), "");
  std::set<std::string> seen;
  const auto choose = [](const char* caption) {
    return [caption](HostEditor& e) {
      e.choose(caption);
      return true;
    };
  };
  ModuleHost_RunSteps(host, {
      choose("货架"),
      choose("平台"),
      choose("楼梯"),
      [&](HostEditor&) {
        seen = shownCaptions();
        return true;
      },
  }, ModuleHost_AnswerSaveQuestionsNo);
  for (const std::string& caption : captions)
    EXPECT_TRUE(seen.count(plain(QString::fromStdString(caption)))) << "「" << caption << "」 is not shown";
}

}  // namespace
