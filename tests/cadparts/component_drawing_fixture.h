// A CAD application registered for a component drawing test, and the drawing saved and
// read back by ezdxf (audit clean, blocks with their entities, references).
#pragma once
#include "cad/cad_fixture.h"
#include "cadparts/ezdxf_blocks.h"

struct ComponentDrawingFixture : CadSessionFixture {
  std::unique_ptr<CadRunningApplication> app = start("Autocad.Application.16");
  ComponentDrawingFixture() { Cad_Connect(); }
  cadapp::Document doc() const { return app->application().ActiveDocument(); }

  QJsonObject saved() {
    EXPECT_TRUE(doc().Save());
    return CadParts_ReadWithEzdxf(doc().FullName());
  }
};
