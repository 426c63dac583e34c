// The requirement dialog "需求检测" as a Qt window.
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "port/ui/ui.h"
#include "shell/requirements.h"

namespace {

// The texts are UTF-8 bytes, so they are decoded as such with an explicit length and not up to a
// terminator.
QString q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// exec() answers 0 for a dialog closed through its frame, so the buttons answer codes of their own.
enum { kExecContinue = 2, kExecStop = 3 };

QPushButton* addButton(QDialog& dialog, QHBoxLayout& row, const char* name, const char* caption, int code) {
  auto* button = new QPushButton(QString::fromUtf8(caption), &dialog);
  button->setObjectName(QString::fromUtf8(name));
  // The lambda keeps a reference to the dialog, so the dialog must outlive the button. It does
  // here because the button is the dialog's child. done(code) closes the dialog and makes exec()
  // return code.
  QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, code] { dialog.done(code); });
  row.addWidget(button);
  return button;
}

}  // namespace

int Host_ExecRequirementDialog() {
  // Qt needs an application object before the first widget is constructed.
  Ui_EnsureApplication();
  // The dialog lives on the stack and owns its widgets, layouts and list items through Qt
  // parenting, so the plain new calls below need no delete.
  QDialog dialog;
  dialog.setObjectName("需求检测");
  dialog.setWindowTitle(QString::fromUtf8("需求检测"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(QString::fromUtf8("经过检测，发现程序运行环境存在如下问题："), &dialog);
  label->setObjectName(QString::fromUtf8("标签1"));
  layout->addWidget(label);
  auto* list = new QTreeWidget(&dialog);
  list->setObjectName(QString::fromUtf8("超级列表框1"));
  list->setRootIsDecorated(false);
  list->setHeaderLabels({QString::fromUtf8("文件名"), QString::fromUtf8("需求版本"), QString::fromUtf8("错误类型")});
  // Each row holds exactly three cells in the order of the header labels, so indices 0 to 2 are
  // valid.
  for (const auto& row : Host_ShowRequirementProblems())
    list->addTopLevelItem(new QTreeWidgetItem(QStringList{q(row[0]), q(row[1]), q(row[2])}));
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(list);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  addButton(dialog, *buttons, "按钮_继续运行", "继续运行", kExecContinue)->setDefault(true);
  addButton(dialog, *buttons, "按钮_终止进入", "终止进入", kExecStop);
  layout->addLayout(buttons);
  dialog.resize(560, 300);
  // The codes must be mapped, not passed through: exec() also gives 0 for Escape, and 0 is
  // kDialogStop, which ends the process. Here that 0 falls to default and becomes kDialogClosed.
  switch (dialog.exec()) {
    case kExecContinue: return kDialogContinue;
    case kExecStop: return kDialogStop;
    default: return kDialogClosed;
  }
}
