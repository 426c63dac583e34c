// The CAD application of the suite: an in-process drawing program with the
// automation members the CAD writers call by name, a registry of running
// applications by class name, drawings kept as DXF files, and a window in which
// the user sees the active drawing and picks from it.
//
// Every object is reached through a handle. A handle that is empty, or whose
// object has gone (the application was closed), does nothing on a call and
// reads as empty text, 0 or an empty handle; nothing throws into the caller,
// as with a late-bound automation call whose result nobody tests.
//
// Units: drawing units are millimetres; angles of the members are radians.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cadapp {

struct ApplicationData;
struct DocumentData;
struct BlockData;
struct EntityData;
struct LayerData;
struct TextStyleData;
struct DimStyleData;
struct SelectionSetData;

// A typed array of doubles: a point is 3 doubles (x, y, z), a vertex list 3 per
// vertex. An empty array is what an empty utility makes; members given one do nothing.
using PointArray = std::vector<double>;
inline constexpr int kDoubleArrayType = 5;  // variant type code of an 8-byte float

// ---- Drawing files -------------------------------------------------------------------
// The file a drawing name stands for: a drawing named with ".dwg" (or ".DWG") is kept
// here as the ".dxf" of the same name; "\" between folders becomes "/".
std::string DrawingFileOf(std::string_view name);

// ---- Colour object ------------------------------------------------------------------
// A colour value taken from a layer or entity (TrueColor); changing it changes
// nothing until it is written back. Colour indexes 0 (by block) to 256 (by layer).
class Color {
 public:
  Color() = default;
  explicit Color(int index) : valid_(true), index_(index) {}
  bool empty() const { return !valid_; }
  int ColorIndex() const { return valid_ ? index_ : 0; }
  void ColorIndex(int index);  // ignored outside 0..256 and on an empty colour
 private:
  bool valid_ = false;
  int index_ = 0;
};

// ---- Entities -------------------------------------------------------------------------
// One handle for every entity kind; a property the kind lacks reads as 0 or empty
// and ignores writes. ObjectName gives the CAD's class names: "AcDbLine",
// "AcDb2dPolyline", "AcDbCircle", "AcDbArc", "AcDbText", "AcDbMText",
// "AcDbRotatedDimension", "AcDb3PointAngularDimension", "AcDbBlockReference".
class Entity {
 public:
  Entity() = default;
  explicit Entity(std::weak_ptr<EntityData> data) : d_(std::move(data)) {}
  bool empty() const { return d_.expired(); }
  bool operator==(const Entity& other) const;
  std::string ObjectName() const;
  // Common properties. Layer refuses a name the drawing has no layer of.
  std::string Layer() const;
  void Layer(std::string_view name);
  std::string Linetype() const;
  void Linetype(std::string_view name);  // "BYLAYER", "BYBLOCK" or a loaded linetype
  double LinetypeScale() const;
  void LinetypeScale(double scale);
  Color TrueColor() const;
  void TrueColor(const Color& color);
  void Update();
  // Polylines.
  bool Closed() const;
  void Closed(bool closed);
  void SetWidth(int segment, double startWidth, double endWidth);
  // Texts (single-line and multi-line) and block references.
  int Alignment() const;
  void Alignment(int code);  // 0..14, the CAD's alignment codes
  PointArray InsertionPoint() const;
  void InsertionPoint(const PointArray& point);
  PointArray TextAlignmentPoint() const;
  void TextAlignmentPoint(const PointArray& point);
  double Rotation() const;
  void Rotation(double radians);
  double ScaleFactor() const;
  void ScaleFactor(double factor);
  double ObliqueAngle() const;
  void ObliqueAngle(double radians);
  double Height() const;
  void Height(double height);
  int AttachmentPoint() const;
  void AttachmentPoint(int code);  // 1 top left .. 9 bottom right
  std::string TextString() const;
  // Dimensions.
  std::string TextOverride() const;
  void TextOverride(std::string_view text);
  // Block references: Name is the block definition's name.
  std::string Name() const;
  double XScaleFactor() const;
  double YScaleFactor() const;
  double ZScaleFactor() const;
  std::weak_ptr<EntityData> data() const { return d_; }
 private:
  std::weak_ptr<EntityData> d_;
};

// ---- Model space and block definitions ---------------------------------------------
class Block {
 public:
  Block() = default;
  explicit Block(std::weak_ptr<BlockData> data) : d_(std::move(data)) {}
  bool empty() const { return d_.expired(); }
  std::string Name() const;
  std::string Comments() const;
  void Comments(std::string_view text);
  PointArray Origin() const;
  int Count() const;
  Entity Item(int index) const;
  Entity AddLine(const PointArray& start, const PointArray& end);
  Entity AddPolyline(const PointArray& vertices);  // 3 doubles per vertex
  Entity Add3DPoly(const PointArray& vertices);    // the same, a 3D polyline ("AcDb3dPolyline")
  Entity AddCircle(const PointArray& center, double radius);
  Entity AddArc(const PointArray& center, double radius, double startAngle, double endAngle);
  Entity AddText(std::string_view text, const PointArray& insertion, double height);
  Entity AddMText(const PointArray& insertion, double width, std::string_view text);
  Entity AddDimRotated(const PointArray& ext1, const PointArray& ext2, const PointArray& dimLine,
                       double rotation);
  Entity AddDimAngular(const PointArray& vertex, const PointArray& end1, const PointArray& end2,
                       const PointArray& textPoint);
  // name: a block of the drawing, or a drawing file (".dwg" read as the ".dxf" of
  // the same name), whose contents become a block named after the file the first
  // time. A name the drawing lacks is looked for as a drawing of that name in the
  // template folder. Nothing is inserted when neither exists. password: accepted, unused.
  Entity InsertBlock(const PointArray& point, std::string_view name, double xScale, double yScale,
                     double zScale, double rotation, std::string_view password = "");
  std::weak_ptr<BlockData> data() const { return d_; }
 private:
  std::weak_ptr<BlockData> d_;
};

class Blocks {
 public:
  Blocks() = default;
  explicit Blocks(std::weak_ptr<DocumentData> doc) : doc_(std::move(doc)) {}
  bool empty() const { return doc_.expired(); }
  int Count() const;
  Block Item(int index) const;
  Block Item(std::string_view name) const;
  // A new definition, or the existing one of that name.
  Block add(const PointArray& base, std::string_view name);
  Block Add(const PointArray& base, std::string_view name) { return add(base, name); }
 private:
  std::weak_ptr<DocumentData> doc_;
};

// ---- Layers, text styles, linetypes, dimension styles ---------------------------------
class Layer {
 public:
  Layer() = default;
  explicit Layer(std::weak_ptr<LayerData> data) : d_(std::move(data)) {}
  bool empty() const { return d_.expired(); }
  std::string Name() const;
  Color TrueColor() const;
  void TrueColor(const Color& color);
  bool Plottable() const;
  void Plottable(bool plottable);
  std::string Linetype() const;
  void Linetype(std::string_view name);
  int Lineweight() const;
  void Lineweight(int weight);  // -3 default, -2 by block, -1 by layer, or a standard weight
  std::weak_ptr<LayerData> data() const { return d_; }
 private:
  std::weak_ptr<LayerData> d_;
};

class Layers {
 public:
  Layers() = default;
  explicit Layers(std::weak_ptr<DocumentData> doc) : doc_(std::move(doc)) {}
  int Count() const;
  Layer Item(int index) const;
  Layer Item(std::string_view name) const;
  Layer Add(std::string_view name);  // existing layer of that name, or a new one
 private:
  std::weak_ptr<DocumentData> doc_;
};

class TextStyle {
 public:
  TextStyle() = default;
  explicit TextStyle(std::weak_ptr<TextStyleData> data) : d_(std::move(data)) {}
  bool empty() const { return d_.expired(); }
  std::string Name() const;
  std::string fontFile() const;
  void fontFile(std::string_view file);
  std::string BigFontFile() const;
  void BigFontFile(std::string_view file);
  double Height() const;
  void Height(double height);
  double Width() const;
  void Width(double factor);
  double ObliqueAngle() const;
  void ObliqueAngle(double angle);
  std::weak_ptr<TextStyleData> data() const { return d_; }
 private:
  std::weak_ptr<TextStyleData> d_;
};

class TextStyles {
 public:
  TextStyles() = default;
  explicit TextStyles(std::weak_ptr<DocumentData> doc) : doc_(std::move(doc)) {}
  int Count() const;
  TextStyle Item(int index) const;
  TextStyle Item(std::string_view name) const;
  TextStyle Add(std::string_view name);
 private:
  std::weak_ptr<DocumentData> doc_;
};

class Linetypes {
 public:
  Linetypes() = default;
  explicit Linetypes(std::weak_ptr<DocumentData> doc) : doc_(std::move(doc)) {}
  int Count() const;
  std::string ItemName(int index) const;
  // Loads a linetype definition of the built-in linetype file ("acadiso.lin":
  // "ACAD_ISO03W100", "DASHDOT2"); an unknown name or file, or a linetype the
  // drawing already has, loads nothing.
  void Load(std::string_view name, std::string_view file);
 private:
  std::weak_ptr<DocumentData> doc_;
};

class DimStyle {
 public:
  DimStyle() = default;
  explicit DimStyle(std::weak_ptr<DimStyleData> data) : d_(std::move(data)) {}
  bool empty() const { return d_.expired(); }
  std::string Name() const;
  std::weak_ptr<DimStyleData> data() const { return d_; }
 private:
  std::weak_ptr<DimStyleData> d_;
};

class DimStyles {
 public:
  DimStyles() = default;
  explicit DimStyles(std::weak_ptr<DocumentData> doc) : doc_(std::move(doc)) {}
  bool empty() const { return doc_.expired(); }
  int Count() const;
  DimStyle Item(int index) const;
  DimStyle Item(std::string_view name) const;
 private:
  std::weak_ptr<DocumentData> doc_;
};

// ---- Selection sets and picking ----------------------------------------------------------
class SelectionSet {
 public:
  SelectionSet() = default;
  explicit SelectionSet(std::weak_ptr<SelectionSetData> data) : d_(std::move(data)) {}
  bool empty() const { return d_.expired(); }
  std::string Name() const;
  int Count() const;
  Entity Item(int index) const;
  // The user picks in the drawing window (a window or crossing rectangle, or clicks),
  // ended by Enter or the right button; without a window or a display, or with a
  // scripted pick waiting (CadApp_ScriptPick), the picks come from the script or are
  // every entity of the model space.
  void SelectOnScreen();
  void Delete();  // removes the set from the drawing
 private:
  std::weak_ptr<SelectionSetData> d_;
};

class SelectionSets {
 public:
  SelectionSets() = default;
  explicit SelectionSets(std::weak_ptr<DocumentData> doc) : doc_(std::move(doc)) {}
  int Count() const;
  SelectionSet Item(int index) const;
  SelectionSet Item(std::string_view name) const;
  SelectionSet Add(std::string_view name);  // empty when a set of that name exists
 private:
  std::weak_ptr<DocumentData> doc_;
};

class Utility {
 public:
  Utility() = default;
  explicit Utility(std::weak_ptr<DocumentData> doc) : doc_(std::move(doc)) {}
  bool empty() const { return doc_.expired(); }
  // result = the three doubles; left empty for any type but 5 or an empty utility.
  void CreateTypedArray(PointArray& result, int type, double x, double y, double z) const;
  // One pick of one entity (a click in the window, or the next scripted pick).
  void GetEntity(Entity& entity, PointArray& pickedPoint, std::string_view prompt) const;
 private:
  std::weak_ptr<DocumentData> doc_;
};

// ---- Drawings ------------------------------------------------------------------------------
class Document {
 public:
  Document() = default;
  explicit Document(std::weak_ptr<DocumentData> data) : d_(std::move(data)) {}
  bool empty() const { return d_.expired(); }
  bool operator==(const Document& other) const;
  std::string Name() const;      // "Drawing1.dwg" as the CAD names it
  std::string FullName() const;  // the DXF file the drawing is kept in
  Block ModelSpace() const;
  ::cadapp::Blocks Blocks() const;
  ::cadapp::Layers Layers() const;
  ::cadapp::TextStyles TextStyles() const;
  ::cadapp::Linetypes Linetypes() const;
  ::cadapp::DimStyles DimStyles() const;
  ::cadapp::SelectionSets SelectionSets() const;
  ::cadapp::Utility Utility() const;
  Layer ActiveLayer() const;
  void ActiveLayer(const Layer& layer);  // a layer of this drawing only
  TextStyle ActiveTextStyle() const;
  void ActiveTextStyle(const TextStyle& style);
  DimStyle ActiveDimStyle() const;
  // System variables: numbers and texts, the DIM variables among them.
  void SetVariable(std::string_view name, double value);
  void SetVariable(std::string_view name, std::string_view value);
  double GetVariable(std::string_view name) const;  // 0 for a text or unknown variable
  std::string GetVariableText(std::string_view name) const;
  // Interprets the command lines the module sends ("-DIMSTYLE s <name>\r" with an
  // optional "y\r", "z e "); any other text is ignored.
  void SendCommand(std::string_view commands);
  void Regen(int viewports);
  // Writes the drawing to its DXF file now; false (old file kept, the drawing still
  // marked changed) when that fails. A change by itself writes nothing: a changed
  // drawing is written at the next idle moment of the event loop, at Save or Close,
  // when a drawing is activated, when the application quits and at process end.
  bool Save();
  // Writes the drawing when it has changed, then closes it: it leaves the
  // application's drawings (the last one left becomes active) and its handles go
  // stale. A drawing whose changes cannot be written stays open.
  void Close();
  std::weak_ptr<DocumentData> data() const { return d_; }
 private:
  std::weak_ptr<DocumentData> d_;
};

class Documents {
 public:
  Documents() = default;
  explicit Documents(std::weak_ptr<ApplicationData> app) : app_(std::move(app)) {}
  int Count() const;
  Document Item(int index) const;
  Document add();  // a new drawing, made the active one
  Document Add() { return add(); }
 private:
  std::weak_ptr<ApplicationData> app_;
};

class Application {
 public:
  Application() = default;
  explicit Application(std::weak_ptr<ApplicationData> data) : d_(std::move(data)) {}
  bool empty() const { return d_.expired(); }
  bool operator==(const Application& other) const;
  bool visible() const;
  void visible(bool shown);  // shows or hides the drawing window where there is a display
  ::cadapp::Documents Documents() const;
  Document ActiveDocument() const;  // empty when no drawing is open
  void ActiveDocument(const Document& document);
  std::string DrawingFolder() const;
  std::weak_ptr<ApplicationData> data() const { return d_; }
 private:
  std::weak_ptr<ApplicationData> d_;
};

}  // namespace cadapp

// ---- Values a drawing takes -----------------------------------------------------------------
// A coordinate, length, scale, height or system variable the CAD takes: finite and
// within ±1e15. The members refuse any other value as a failed call (nothing drawn,
// nothing changed); a drawing file holding one is refused as damaged.
inline constexpr double kCadAppLargestValue = 1e15;
bool CadApp_ValidNumber(double value);
// An arc angle the CAD takes, radians: finite and within ±1e6 degrees.
inline constexpr double kLargestArcAngle = 1e6;  // degrees
bool CadApp_ValidArcAngle(double radians);

// The characters the CAD's symbol names (blocks, layers, styles) exclude.
inline constexpr const char* kCadAppSymbolNameExcluded = "<>/\\\":;?*|,=`";

// ---- Settings and the running applications ------------------------------------------------
struct CadAppSettings {
  std::string drawingFolder;   // where the drawings are kept as DXF files
  std::string templateFolder;  // drawings inserted by name; default: the run folder's 模板
  bool openFirstDrawing = true;  // start with one open drawing, as the CAD does
};
// The default CAD drawing folder: "CAD图纸" in the working folder (the home folder
// when the working folder is empty).
std::string CadApp_DefaultDrawingFolder(std::string_view workingFolder);

// A started CAD application, registered under a class name while it runs. The
// destructor (or Close) quits it: it leaves the registry and every handle to it
// or its objects goes stale.
class CadRunningApplication {
 public:
  CadRunningApplication(std::string_view className, CadAppSettings settings);
  ~CadRunningApplication();
  CadRunningApplication(const CadRunningApplication&) = delete;
  CadRunningApplication& operator=(const CadRunningApplication&) = delete;
  cadapp::Application application() const;
  void Close();
 private:
  std::shared_ptr<cadapp::ApplicationData> app_;
};

// The running application registered under the class name (the first one when two
// are), or an empty handle ("Autocad.Application.16" and on).
cadapp::Application CadApp_GetRunning(std::string_view className);
inline constexpr const char* kCadAppClassName = "Autocad.Application.16";

// ---- Test hook: scripted picks ---------------------------------------------------------------
// A pick that SelectOnScreen or GetEntity takes instead of the user's, first in first out.
struct CadPickScript {
  enum class Kind { AllModelSpace, Entities, Window, Crossing, Cancel };
  Kind kind = Kind::AllModelSpace;
  std::vector<cadapp::Entity> entities;  // Kind::Entities (GetEntity takes the first)
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Window / Crossing corners, drawing units
};
void CadApp_ScriptPick(const cadapp::Application& app, CadPickScript pick);
// The entities of the model space inside (window) or touching (crossing) the rectangle.
std::vector<cadapp::Entity> CadApp_EntitiesInRectangle(const cadapp::Document& doc, double x1, double y1,
                                                       double x2, double y2, bool crossing);

// ---- Drawing files -----------------------------------------------------------------------------
// Reads a DXF drawing written by this application (or a plain DXF of the same
// entity kinds) into a new document of the application; error text on failure.
struct CadReadResult {
  cadapp::Document document;
  std::string error;
};
CadReadResult CadApp_OpenDrawing(const cadapp::Application& app, std::string_view path);

// ---- Drawing window --------------------------------------------------------------------------------
class QWidget;
// The window of the application (created on the first call; needs a QApplication).
QWidget* CadApp_Window(const cadapp::Application& app);
// True while a drawing window waits for the user's pick.
bool CadApp_PickRunning();
