// A drawing's blocks and references as ezdxf reads them (ezdxf_blocks.py), after
// an audit that must find no error and fix nothing.
#pragma once
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "support/support.h"

inline QJsonObject CadParts_ReadWithEzdxf(const std::string& dxfFile) {
  std::string json = Test_RunSystemPython("tests/cadparts/ezdxf_blocks.py", dxfFile);
  QJsonObject read = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
  EXPECT_EQ(read["errors"].toInt(), 0) << json;
  EXPECT_EQ(read["fixes"].toInt(), 0) << json;
  return read;
}
