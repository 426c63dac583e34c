/*
 * Keeps the connection to the running CAD application and the handles taken from it, which the
 * other CAD operations read as shared state. Cad_Connect fills them from the top down:
 * application, documents, active drawing, then what belongs to that drawing. Selecting another
 * drawing replaces only CadActiveDocument; the model space, selection sets and styles keep their
 * former drawing until they are refreshed or connected again.
 */
#include "cad/session.h"

#include "cad/blocks.h"
#include "cad/dimensions.h"
#include "cad/export_holders.h"
#include "cad/layers_styles.h"
#include "cad/selection.h"
#include "cad/texts.h"
#include "shell/balloon.h"

CadApplicationHolder CadApplication;
cadapp::Documents CadDocuments;
cadapp::Document CadActiveDocument;
cadapp::Block CadModelSpace;
cadapp::Utility CadUtility;
cadapp::SelectionSets CadSelectionSets;
cadapp::DimStyles CadDimStyles;
cadapp::Layer CadCurrentLayer;
cadapp::Color CadLayerColor;

std::string CadLongInsertPassword = kCadLongInsertPasswordDefault;
std::string CadShortInsertPassword = kCadShortInsertPasswordDefault;

void Cad_Attach() {
  // The order of the table is the order of preference: the first class name that answers is
  // attached and shown.
  for (const char* className : kCadClassNames) {
    cadapp::Application running = CadApp_GetRunning(className);
    if (running.empty()) continue;
    running.visible(true);
    CadApplication = {running, true};
    return;
  }
  // An application that has quit since it answered is let go: the commands stop as
  // with none, instead of drawing into its drawings that are gone and telling of success.
  if (CadApplication.handle.empty()) CadApplication = {};
  // Reached when no class name answers. A CadApplication whose handle is not empty is kept,
  // although the tip is shown.
  Balloon_Show(kCadNotRunningTip);
}

void Cad_Connect() {
  Cad_Attach();
  if (CadApplication.empty()) return;
  CadDocuments = CadApplication.handle.Documents();
  CadActiveDocument = CadApplication.handle.ActiveDocument();
  // Needs CadActiveDocument from the line above, as do the handles that follow.
  Cad_RefreshModelSpace();
  CadUtility = CadActiveDocument.Utility();
  CadSelectionSets = CadActiveDocument.SelectionSets();
  CadDimStyles = CadActiveDocument.DimStyles();
  CadCurrentLayer = CadActiveDocument.Layers().Item(0);
  CadLayerColor = CadCurrentLayer.TrueColor();
}

void Cad_RefreshActiveDocument() { CadActiveDocument = CadApplication.handle.ActiveDocument(); }

void Cad_RefreshModelSpace() {
  // Without a drawing the old CadModelSpace is kept, not cleared.
  if (CadActiveDocument.empty()) return;
  CadModelSpace = CadActiveDocument.ModelSpace();
}

void Cad_NewDrawing() { CadDocuments.add(); }

void Cad_SelectDocument(int n) {
  if (CadApplication.empty()) {
    Balloon_Show(kCadNoApplicationTip);
    return;
  }
  CadActiveDocument = n < 0 ? CadApplication.handle.ActiveDocument() : CadApplication.handle.Documents().Item(n);
}

void Cad_SetVariable(int n, std::string_view name, double value) {
  // Here 0 also means the active drawing, whereas Cad_SelectDocument(0) takes the first one: 0
  // becomes -1, but 2 stays 2, the third drawing. The choice remains in force after the call.
  Cad_SelectDocument(n <= 0 ? -1 : n);
  CadActiveDocument.SetVariable(name, value);
}

void Cad_SetVariableText(int n, std::string_view name, std::string_view value) {
  Cad_SelectDocument(n <= 0 ? -1 : n);
  CadActiveDocument.SetVariable(name, value);
}

void Cad_SendCommand(std::string_view commandLine) { CadActiveDocument.SendCommand(commandLine); }

// Drops the handles of the session and of each group of operations. The two insertion passwords
// are plain texts and keep their values.
void Cad_ReleaseSession() {
  CadApplication = {};
  CadDocuments = {};
  CadActiveDocument = {};
  CadModelSpace = {};
  CadUtility = {};
  CadSelectionSets = {};
  CadDimStyles = {};
  CadCurrentLayer = {};
  CadLayerColor = {};
  Cad_ReleaseBlockHolders();
  Cad_ReleaseTextHolders();
  Cad_ReleaseStyleHolders();
  Cad_ReleaseDimensionHolders();
  Cad_ReleaseSelectionHolders();
  Cad_ReleaseExportHolders();
}
