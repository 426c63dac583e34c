// Holders of the CAD exports alone (the session holders are those of session.h).
#pragma once
#include <string>
#include <vector>

#include "cad/exports.h"
#include "cad/session.h"

extern cadapp::Block CadExportModelSpace;  // taken at first use, then kept
extern CadPoint3 CadExportPoint;
extern cadapp::PointArray CadExportPointVariant;
// No export sets the line ends, the vertices or the width lists: the line and
// polyline exports draw with their load-time content.
extern CadPoint3 CadExportLineStart, CadExportLineEnd;  // (0, 0, 0)
extern cadapp::Entity CadExportLastLine;
extern cadapp::Utility CadExportUtility;
extern CadApplicationHolder CadExportApplication;  // taken once
extern cadapp::Documents CadExportDocuments;
extern std::vector<CadPoint3> CadExportVertices;  // one point (0, 0, 0)
extern std::vector<int> CadExportWidthSegments;
extern std::vector<double> CadExportStartWidths, CadExportEndWidths;
extern cadapp::Entity CadExportLastPolyline;
extern CadApplicationHolder CadExportShownApplication;
extern cadapp::Entity CadExportLastBlockRef;
extern std::string CadExportLayerName;  // the text Document_取文档图层名称 returns

// ---- Operations of the exports ---------------------------------------------------------------
// 1 when an application answers under "Autocad.Application." + version ("空": .16 to
// .19); the session is not changed and nothing is shown.
int Cad_IsRunning(std::string_view version);
// Attaches and shows (flag 1) or hides (0) the application; a message box when none runs.
void Cad_ShowApplication(std::string_view version, int flag);

void Cad_ReleaseExportHolders();
