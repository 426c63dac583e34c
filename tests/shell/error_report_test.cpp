// A detected fault ends the process after starting the error-report tool with the
// context set last, the version, the fault number and the fault text.
#include <gtest/gtest.h>

#include "faultpost_log.h"
#include "shell/shell.h"
#include "support/support.h"

TEST(ErrorReport, DetectedFaultReportsTheLastContextAndEnds) {
  TempRunFolder run(true);
  EXPECT_EXIT(
      {
        ErrorReport_SetContext("JW_002_1001_003", "3.0");
        ErrorReport_SetContext("Vorlan  :子程序_加载插件", "3.0");
        ErrorReport_OnRuntimeError(kFaultIndexBeyondEnd, "下标 超出");
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(Test_WaitForFaultReport(run.path), "Vorlan  :子程序_加载插件\t3.0\t1\t下标 超出");
}

TEST(ErrorReport, MissingToolStillEndsTheProcess) {
  TempRunFolder run(false);
  EXPECT_EXIT(
      {
        ErrorReport_SetContext("JW_002_1001_001", "3.0");
        ErrorReport_OnRuntimeError(kFaultInvalidArraySize, ErrorReport_FaultText(kFaultInvalidArraySize));
      },
      ::testing::ExitedWithCode(1), "");
}
