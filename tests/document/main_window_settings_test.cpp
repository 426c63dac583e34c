// The built module reads the installation's settings when the editor opens: a run
// folder whose window ini names its own document pass phrase opens a template
// enciphered with that pass phrase. A program of its own, since the module reads the
// settings once per process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include "document/layout_file.h"
#include "port/cipher/cipher.h"
#include "port/sys/ini.h"
#include "port/sys/sys.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

constexpr const char* kOwnPassPhrase = "*our*own*key";

}  // namespace

TEST(MainWindowSettings, TheDocumentPassPhraseComesFromTheWindowIni) {
  TempRunFolder run(true);
  const CipherResult plain = Cipher_DecryptData(Test_ReadFile(run.file("Vorlan.vrl")), kDocumentPasswordDefault);
  ASSERT_TRUE(plain.ok) << plain.error;
  const CipherResult own = Cipher_EncryptData(plain.text, kOwnPassPhrase);
  ASSERT_TRUE(own.ok) << own.error;
  Test_WriteFile(run.file("Vorlan.vrl"), own.text);
  ASSERT_TRUE(Ini_Write(run.file("窗口底图.ini"), "安装设置", "DocumentPassword", kOwnPassPhrase));

  ModuleHost host;
  ASSERT_EQ(host.load(run.path), "");
  bool opened = false;
  std::string refusal;
  const auto closer = [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      refusal = box->text().toStdString();
      box->close();
      return;
    }
    if (QMainWindow* window = ModuleHost_ShownMainWindow()) {
      opened = opened || Sys_FileExists(run.file("Vorlan.vrldb"));
      window->close();
    }
  };
  EXPECT_EQ(host.openEditor(closer), 0);
  EXPECT_TRUE(opened) << "the template was not read: " << refusal;
  EXPECT_EQ(refusal, "");
}
