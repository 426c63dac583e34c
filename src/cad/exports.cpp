// The 41 CAD exports: most run one operation of the layer; the line, polyline,
// utility, documents and second insertion exports run their own on the export holders.
// An export writes no file: the drawing it changes is marked changed and the CAD
// application writes it later (at its next idle moment, at an activation, when it
// quits or when the process ends), so that a host's long run of calls costs one write.
#include "cad/exports.h"

#include <initializer_list>

#include "cad/blocks.h"
#include "cad/dimensions.h"
#include "cad/export_holders.h"
#include "cad/layers_styles.h"
#include "cad/selection.h"
#include "cad/session.h"
#include "cad/texts.h"
#include "port/ui/ui.h"

cadapp::Block CadExportModelSpace;
// Works as the argument of CAD_Utility_生成变体型三组坐标数组, which has no parameters of its own: the point
// is stored here, the call converts it, and the result is read from CadExportPointVariant.
CadPoint3 CadExportPoint{0, 0, 0};
cadapp::PointArray CadExportPointVariant;
CadPoint3 CadExportLineStart{0, 0, 0}, CadExportLineEnd{0, 0, 0};
cadapp::Entity CadExportLastLine;
cadapp::Utility CadExportUtility;
CadApplicationHolder CadExportApplication;
cadapp::Documents CadExportDocuments;
// One vertex and not none, so the polyline export hands over 3 numbers with the load-time content;
// Cad_ReleaseExportHolders restores this same single point.
std::vector<CadPoint3> CadExportVertices{{0, 0, 0}};
// Parallel to the two width lists below: entry k names a segment, and entry k of each width list
// gives its start and end width.
std::vector<int> CadExportWidthSegments;
std::vector<double> CadExportStartWidths, CadExportEndWidths;
cadapp::Entity CadExportLastPolyline;
CadApplicationHolder CadExportShownApplication;
cadapp::Entity CadExportLastBlockRef;
std::string CadExportLayerName;

namespace {

// A text argument of the host; a null address reads as the empty text.
std::string_view In(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// The numbers of a call: each finite and within the drawing's range, or the CAD
// refuses the call as a whole and nothing is drawn.
bool Numbers(std::initializer_list<double> values) {
  // The first bad value decides, so one NaN among seven numbers refuses the whole call. An empty
  // list would pass.
  for (double v : values)
    if (!CadApp_ValidNumber(v)) return false;
  return true;
}
// A point counts as three numbers, so the vertex and two ends of an angular dimension mean nine
// values tested before anything is drawn.
bool Points(std::initializer_list<CadPoint3> points) {
  for (const CadPoint3& p : points)
    if (!Numbers({p.x, p.y, p.z})) return false;
  return true;
}

// Once taken, the model space stays the same when another drawing is selected; in this file only
// Cad_ReleaseExportHolders empties it. It can still be empty on return, because
// Cad_RefreshModelSpace does nothing without an active document, so callers test it before
// drawing.
void TakeExportModelSpace() {
  if (!CadExportModelSpace.empty()) return;
  Cad_RefreshModelSpace();
  CadExportModelSpace = CadModelSpace;
}

// Passes the point through the holders to the export that converts it. Each call overwrites
// CadExportPointVariant, which is why the result is also returned: the line export needs two
// arrays from two calls in a row.
cadapp::PointArray ExportPointVariant(const CadPoint3& p) {
  CadExportPoint = p;
  CAD_Utility_生成变体型三组坐标数组();
  return CadExportPointVariant;
}

}  // namespace

// For "空" the class names are tried in table order until one answers; otherwise just one name is
// tried, so "16" asks for "Autocad.Application.16". An empty version is not taken as "空" here:
// Cad_ShowApplication makes that replacement itself before calling.
int Cad_IsRunning(std::string_view version) {
  if (version == "空") {
    for (const char* className : kCadClassNames)
      if (!CadApp_GetRunning(className).empty()) return 1;
    return 0;
  }
  return CadApp_GetRunning("Autocad.Application." + std::string(version)).empty() ? 0 : 1;
}

void Cad_ShowApplication(std::string_view version, int flag) {
  // Stays empty on the path that shows the message, so the last line then also clears
  // CadExportShownApplication instead of leaving the application of an earlier call in it.
  CadApplicationHolder shown;
  if (Cad_IsRunning(version.empty() ? std::string_view("空") : version)) {
    Cad_Attach();
    shown = CadApplication;
  } else {
    Ui_MessageBox("请先运行CAD程序！");
  }
  // Must follow Cad_Attach, which makes the application it finds visible: hiding it earlier would
  // be undone. Any flag other than 0 shows it. The test also covers an application that quit
  // between the check and the attach.
  if (!shown.empty()) shown.handle.visible(flag != 0);
  CadExportShownApplication = shown;
}

// Puts the holders back to their load-time content, so that no CAD handle outlives the session;
// Cad_ReleaseSession calls it last. The text pointer that Document_取文档图层名称 returned earlier must
// not be used afterwards, since its string is cleared here.
void Cad_ReleaseExportHolders() {
  CadExportModelSpace = {};
  CadExportPoint = {0, 0, 0};
  CadExportPointVariant.clear();
  CadExportLineStart = CadExportLineEnd = {0, 0, 0};
  CadExportLastLine = {};
  CadExportUtility = {};
  CadExportApplication = {};
  CadExportDocuments = {};
  CadExportVertices = {{0, 0, 0}};
  CadExportWidthSegments.clear();
  CadExportStartWidths.clear();
  CadExportEndWidths.clear();
  CadExportLastPolyline = {};
  CadExportShownApplication = {};
  CadExportLastBlockRef = {};
  CadExportLayerName.clear();
}

extern "C" {

// ---- Application and drawings ----------------------------------------------------------------------
void Application_连接程序() { Cad_Attach(); }
int Application_是否已运行(const char* version) { return Cad_IsRunning(In(version)); }
void Application_显示程序(const char* version, int visible, int) { Cad_ShowApplication(In(version), visible); }

// Side effect on the session: CadActiveDocument becomes the application's active drawing, so a
// drawing chosen before with Documents_取图形文档 is no longer the selected one. The point conversion
// and therefore the line export pass through here as well.
void CAD_Utility_取活动文档实用工具() {
  Cad_RefreshActiveDocument();
  CadExportUtility = CadActiveDocument.Utility();
}

void CAD_Utility_生成变体型三组坐标数组() {
  CAD_Utility_取活动文档实用工具();
  // Emptied before the fill, so the array can hold nothing of the point converted before. A host
  // that calls this export directly gets whatever point CadExportPoint last received, (0, 0, 0)
  // after loading.
  CadExportPointVariant.clear();
  CadExportUtility.CreateTypedArray(CadExportPointVariant, cadapp::kDoubleArrayType, CadExportPoint.x,
                                    CadExportPoint.y, CadExportPoint.z);
}

void Document_取文档图层(int index) { Cad_GetLayer(index); }

const char* Document_取文档图层名称(int ignored, int index) {
  // Cad_GetLayerName returns a temporary string; a pointer into it would dangle once this function
  // returned, so the text is first stored in a holder that lives on.
  CadExportLayerName = Cad_GetLayerName(ignored, index);
  return CadExportLayerName.c_str();
}

int Document_取文档图层数(int ignored) { return Cad_CountLayers(ignored); }

void Documents_获取当前文档集合() {
  // The application is kept from the first successful call, while the documents collection is read
  // anew each time. If Cad_Attach leaves CadApplication empty, the copy stays empty too and the
  // next call tries to attach again.
  if (CadExportApplication.empty()) {
    Cad_Attach();
    CadExportApplication = CadApplication;
  }
  CadExportDocuments = CadExportApplication.handle.Documents();
}

void Documents_取图形文档(int documentNumber) { Cad_SelectDocument(documentNumber); }
void Documents_新建文件() { Cad_NewDrawing(); }

// ---- Model space ---------------------------------------------------------------------------------------
void ModelSpace_绘多段线(intptr_t, int widthFlag, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) {
  TakeExportModelSpace();
  cadapp::Entity polyline;
  if (!CadExportModelSpace.empty()) {
    // The CAD takes the vertices as one flat run of coordinates: points (1, 2, 0) and (3, 4, 0)
    // become 1, 2, 0, 3, 4, 0.
    cadapp::PointArray vertices;
    for (const CadPoint3& p : CadExportVertices) vertices.insert(vertices.end(), {p.x, p.y, p.z});
    polyline = CadExportModelSpace.AddPolyline(vertices);
    // The closing flag is written without a value: the polyline stays open.
    polyline.Closed(false);
    // Only the exact value 1 asks for widths. A segment without an entry in both width lists is
    // skipped: with 3 segments, 3 start widths and 2 end widths, the first two segments get a
    // width. With empty lists the loop does not run.
    if (widthFlag == 1)
      for (std::size_t k = 0; k < CadExportWidthSegments.size(); ++k)
        if (k < CadExportStartWidths.size() && k < CadExportEndWidths.size())
          polyline.SetWidth(CadExportWidthSegments[k], CadExportStartWidths[k], CadExportEndWidths[k]);
    polyline.Update();
  }
  // Stored even when nothing was drawn, so that an empty holder tells of that and an older
  // polyline is not mistaken for the new one.
  CadExportLastPolyline = polyline;
}

void ModelSpace_绘直线() {
  // Comes before the point conversions because they refresh CadActiveDocument. On first use the
  // model space is thus that of the drawing selected when the call began; taken afterwards, it
  // would be that of the application's active drawing.
  TakeExportModelSpace();
  cadapp::PointArray start = ExportPointVariant(CadExportLineStart);
  cadapp::PointArray end = ExportPointVariant(CadExportLineEnd);
  cadapp::Entity line;
  if (!CadExportModelSpace.empty()) line = CadExportModelSpace.AddLine(start, end);
  CadExportLastLine = line;
}

void ModelSpace_获取模型空间() { Cad_RefreshModelSpace(); }
void 到变体坐标() { Cad_ConvertBasePoint(); }

// ---- Collections and entities -------------------------------------------------------------------------
void 对象_取成员(int index, const char* name) { Cad_GetCollectionItem(index, In(name)); }
// Counts CadCurrentCollection, whereas 对象_取成员 reads from CadItemCollection. The two holders are
// set separately, so this count bounds the index of the other export only while both hold the same
// collection.
int 对象_取成员数() { return Cad_CountCollection(); }
int 对象_取成员数2() { return Cad_CountDimensionStyles(); }
void 对象_置真彩色(int colorIndex) { Cad_SetEntityColor(colorIndex); }
void 发送命令到文档(const char* command) { Cad_SendCommand(In(command)); }
void 加载线型(const char* linetype, const char* file) { Cad_LoadLinetype(In(linetype), In(file)); }
void 连接CAD() { Cad_Connect(); }

// ---- Blocks, texts, dimensions ------------------------------------------------------------------------
void 模型_插入块(BlockInsertRecord r) {
  if (!Numbers({r.x, r.y, r.z, r.xScale, r.yScale, r.zScale, r.rotation})) return;
  Cad_InsertBlock(r);
}

void 模型_插入块2(const char* blockName) {
  // A model space already held by the session is used as it is; unlike the line and polyline
  // exports, this one draws in CadModelSpace and not in the export holder.
  if (CadModelSpace.empty()) Cad_RefreshModelSpace();
  cadapp::Entity reference;
  if (!CadModelSpace.empty()) {
    // Cad_ConvertBasePoint has no parameters: the insertion point goes in through CadBasePoint and
    // comes back as CadBasePointVariant, read by the next line. The former CadBasePoint is lost.
    CadBasePoint = CadInsertPoint;
    Cad_ConvertBasePoint();
    reference = CadModelSpace.InsertBlock(CadBasePointVariant, In(blockName), 1, 1, 1, 0, CadLongInsertPassword);
  }
  CadExportLastBlockRef = reference;
}

void 模型_插入块3(int ignored, const char* blockName, double xScale, double yScale, double zScale,
                 double rotationRadians, const char* password) {
  if (!Numbers({xScale, yScale, zScale, rotationRadians})) return;
  Cad_InsertBlockAtInsertPoint(ignored, In(blockName), xScale, yScale, zScale, rotationRadians, In(password));
}

void 模型_创建角度标注(CadPoint3 vertex, CadPoint3 end1, CadPoint3 end2, const char* textOverride, const char* layer) {
  if (!Points({vertex, end1, end2})) return;
  Cad_AddAngularDimension(vertex, end1, end2, In(textOverride), In(layer));
}

void 模型_创建转角标注(CadPoint3 ext1, CadPoint3 ext2, CadPoint3 dimLine, double angle, const char* textOverride) {
  if (!Points({ext1, ext2, dimLine}) || !Numbers({angle})) return;
  Cad_AddRotatedDimension(ext1, ext2, dimLine, angle, In(textOverride));
}

void 模型_写单行文字(const char* text, CadPoint3 point, double height, int alignment, double rotation,
                   double widthFactor, double oblique, const char* layer) {
  // The alignment is an int and cannot be NaN or infinite, so only the point and the doubles are
  // tested.
  if (!Points({point}) || !Numbers({height, rotation, widthFactor, oblique})) return;
  Cad_AddText(In(text), point, height, alignment, rotation, widthFactor, oblique, In(layer));
}

void 模型_写多行文字(CadPoint3 point, double width, const char* text, double height, const char* layer,
                   int colorIndex) {
  if (!Points({point}) || !Numbers({width, height})) return;
  Cad_AddMText(point, width, In(text), height, In(layer), colorIndex);
}

// ---- Layers and styles ---------------------------------------------------------------------------------
void 取标注样式(int ignored, const char* name) { Cad_FindDimensionStyle(ignored, In(name)); }
void 取图层(const char* name) { Cad_FindLayer(In(name)); }
void 取文档文字样式(const char* name) { Cad_FindTextStyle(In(name)); }

void 新建标注样式(const char* name, const char* textStyle, double textHeight, int decimals, double arrowSize,
                double linearFactor, double overallScale) {
  if (!Numbers({textHeight, arrowSize, linearFactor, overallScale})) return;
  Cad_AddDimensionStyle(In(name), In(textStyle), textHeight, decimals, arrowSize, linearFactor, overallScale);
}

void 新建图层(const char* name, int colorIndex, const char* linetype, int lineweight, int plottable) {
  // No double among the arguments, hence no number test. Any plottable value other than 0 turns
  // plotting on.
  Cad_AddLayer(In(name), colorIndex, In(linetype), lineweight, plottable != 0);
}

void 新建文字样式(const char* name, const char* fontFile, const char* bigFontFile, double height, double widthFactor,
                double oblique) {
  if (!Numbers({height, widthFactor, oblique})) return;
  Cad_AddTextStyle(In(name), In(fontFile), In(bigFontFile), height, widthFactor, oblique);
}

void 置当前图层(int ignored, const char* name) { Cad_SetActiveLayer(ignored, In(name)); }
void 置当前文字样式(const char* name) { Cad_SetActiveTextStyle(In(name)); }

// ---- Selection sets --------------------------------------------------------------------------------------
void 选择集_创建选择集(const char* name) { Cad_CreateSelectionSet(In(name)); }
int 选择集_删除选择集(const char* name) { return Cad_DeleteSelectionSet(In(name)); }

// ---- System variables ------------------------------------------------------------------------------------
void 置系统变量(int documentNumber, const char* name, double value) {
  // Tested before Cad_SetVariable, which first selects the drawing: a refused value therefore
  // leaves CadActiveDocument unchanged as well as the variable.
  if (!Numbers({value})) return;
  Cad_SetVariable(documentNumber, In(name), value);
}
void 置系统变量字符(int documentNumber, const char* name, const char* value) {
  Cad_SetVariableText(documentNumber, In(name), In(value));
}

}  // extern "C"
