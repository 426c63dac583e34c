// The message boxes that the built module shows, answered 确定 as the user
// would, with the text of each kept in the order they came.
#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <string>
#include <vector>

struct HostMessageBoxes {
  std::vector<std::string> texts;
  QPointer<QMessageBox> answered;  // the box last answered, which may still show a moment
  void answer() {
    for (QWidget *w : QApplication::topLevelWidgets()) {
      auto *box = qobject_cast<QMessageBox *>(w);
      if (!box || !box->isVisible() || box == answered) continue;
      answered = box;
      texts.push_back(box->text().toStdString());
      box->button(QMessageBox::Ok)->click();
    }
  }
};
