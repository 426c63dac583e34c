// The CAD session: the module's one link to the CAD application, kept in
// module-wide holders that every CAD command refreshes with Cad_Connect.
// No operation reports to its caller: a call through an empty holder does nothing.
#pragma once
#include <string>
#include <string_view>

#include "port/cadapp/cadapp.h"

// ---- Holders ---------------------------------------------------------------------------------
// The application holder stays filled once an application has answered, as long as
// that application runs: once it has quit and none answers, the next attach empties
// the holder, so the command stops as with no application at all.
struct CadApplicationHolder {
  cadapp::Application handle;
  bool held = false;
  bool empty() const { return !held; }
};
extern CadApplicationHolder CadApplication;
extern cadapp::Documents CadDocuments;
extern cadapp::Document CadActiveDocument;  // the drawing the layer works on
extern cadapp::Block CadModelSpace;
extern cadapp::Utility CadUtility;          // makes every point array
extern cadapp::SelectionSets CadSelectionSets;
extern cadapp::DimStyles CadDimStyles;
extern cadapp::Layer CadCurrentLayer;
extern cadapp::Color CadLayerColor;

// The class names tried, in this order.
inline constexpr const char* kCadClassNames[] = {"Autocad.Application.16", "Autocad.Application.17",
                                                 "Autocad.Application.18", "Autocad.Application.19"};
inline constexpr const char* kCadNotRunningTip = "未检测到CAD程序，请打开CAD程序后再运行！";
inline constexpr const char* kCadNoApplicationTip = "您还没有运行CAD程序！";

// The block-insertion passwords that every insertion passes (configuration settings).
extern std::string CadLongInsertPassword;   // six digits
extern std::string CadShortInsertPassword;  // three digits
inline constexpr const char* kCadLongInsertPasswordDefault = "807392";
inline constexpr const char* kCadShortInsertPasswordDefault = "958";

// ---- Attaching ----------------------------------------------------------------------------------
// The first running application of kCadClassNames, made visible; a tip when none
// answers, and the held application let go when it has quit.
void Cad_Attach();
// Cad_Attach, then every holder refreshed from the application's active drawing.
void Cad_Connect();
void Cad_RefreshActiveDocument();
void Cad_RefreshModelSpace();  // keeps the old model space when there is no drawing
void Cad_NewDrawing();         // the holders follow at the next Cad_Connect

// ---- Drawings, variables, command line ------------------------------------------------------------
// n < 0: the active drawing; n >= 0: drawing n of the collection, counted from 0.
void Cad_SelectDocument(int n);
// n <= 0 means the active drawing here.
void Cad_SetVariable(int n, std::string_view name, double value);
void Cad_SetVariableText(int n, std::string_view name, std::string_view value);
void Cad_SendCommand(std::string_view commandLine);  // blanks and carriage returns answer prompts

// ---- Release ------------------------------------------------------------------------------------------
// The CAD application writes the drawings the layer changes (port/cadapp/cadapp.h).
// Empties every holder of the layer (module unload, and between tests).
void Cad_ReleaseSession();
