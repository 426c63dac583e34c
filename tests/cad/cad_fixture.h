// A fresh CAD session per test, scripted dialogs, and CAD applications to register.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cad/cad.h"
#include "support/support.h"

// Releases the CAD session before and after each test, and supplies a temporary folder, scripted
// dialogs and applications that draw into a subfolder named after their class.
struct CadSessionFixture : ::testing::Test {
  TempRunFolder run;
  ScriptedUiScope scripted;
  // Must stay below run, since members are initialized in the order of their declaration.
  std::string folder = run.file("CAD图纸");

  CadSessionFixture() { Cad_ReleaseSession(); }
  ~CadSessionFixture() override { Cad_ReleaseSession(); }

  std::unique_ptr<CadRunningApplication> start(const std::string& className, bool openFirstDrawing = true) {
    CadAppSettings settings;
    settings.drawingFolder = folder + "/" + className;
    settings.openFirstDrawing = openFirstDrawing;
    return std::make_unique<CadRunningApplication>(className, settings);
  }
  std::vector<std::string> balloons() const { return scripted.ui.balloons(); }
};
