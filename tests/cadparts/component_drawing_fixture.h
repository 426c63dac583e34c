// A CAD application registered for a component drawing test, and the drawing saved and
// read back by ezdxf (audit clean, blocks with their entities, references).
#pragma once
#include <QJsonDocument>
#include <QJsonObject>

#include "cad/cad_fixture.h"

struct ComponentDrawingFixture : CadSessionFixture {
  std::unique_ptr<CadRunningApplication> app = start("Autocad.Application.16");
  ComponentDrawingFixture() { Cad_Connect(); }
  cadapp::Document doc() const { return app->application().ActiveDocument(); }

  QJsonObject saved() {
    EXPECT_TRUE(doc().Save());
    std::string json = Test_RunSystemPython("tests/cadparts/ezdxf_blocks.py", doc().FullName());
    QJsonObject read = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    EXPECT_EQ(read["errors"].toInt(), 0) << json;
    EXPECT_EQ(read["fixes"].toInt(), 0) << json;
    return read;
  }
};
