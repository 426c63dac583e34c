// The drawing model behind the handles of cadapp.h (private to port/cadapp).
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "port/cadapp/cadapp.h"

class QWidget;

namespace cadapp {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

enum class EntityKind { Line, Polyline, Circle, Arc, Text, MText, DimRotated, DimAngular, BlockRef };

struct EntityData {
  EntityKind kind = EntityKind::Line;
  std::weak_ptr<DocumentData> doc;
  std::string layer = "0";
  std::string linetype = "BYLAYER";
  double linetypeScale = 1;
  int color = 256;  // colour index, 256 = by layer
  // Line: 2 points; polyline: vertices; rotated dimension: extension 1, extension 2,
  // dimension line; angular dimension: vertex, end 1, end 2, text point.
  std::vector<Vec3> points;
  std::vector<double> startWidths, endWidths;  // polyline, per segment
  bool closed = false;
  bool threeD = false;  // a polyline of Add3DPoly (a 3D polyline: no widths, vertices in space)
  Vec3 center;                                 // circle, arc
  double radius = 0, startAngle = 0, endAngle = 0;
  std::string text;                            // text, multi-line text
  std::string style = "Standard";
  Vec3 insertion, alignmentPoint;              // text, multi-line text, block reference
  double height = 0, width = 0;                // text height; multi-line text width
  int alignment = 0, attachmentPoint = 1;
  double rotation = 0, scaleFactor = 1, oblique = 0;
  std::string textOverride;                    // dimensions
  double dimRotation = 0;
  // The dimension style the dimension was drawn in, and the DIM variables of the
  // drawing that differed from that style then (the dimension's own overrides).
  std::string dimStyle = "Standard";
  std::map<std::string, double> dimOverrides;
  std::string blockName;                       // block reference
  Vec3 scale{1, 1, 1};
};

struct BlockData {
  std::string name;  // "*Model_Space" for the model space
  std::string comments;
  Vec3 base;
  std::weak_ptr<DocumentData> doc;
  std::vector<std::shared_ptr<EntityData>> entities;
};

struct LayerData {
  std::string name;
  std::weak_ptr<DocumentData> doc;
  int color = 7;
  bool plottable = true;
  std::string linetype = "Continuous";
  int lineweight = -3;
};

struct TextStyleData {
  std::string name;
  std::string fontFile = "txt";
  std::string bigFontFile;
  double height = 0, width = 1, oblique = 0;
};

struct LinetypeData {
  std::string name;
  std::string description;
  std::vector<double> pattern;  // dash lengths, negative = gap
};

struct Variable {
  bool isText = false;
  double number = 0;
  std::string text;
};

struct DimStyleData {
  std::string name;
  std::map<std::string, Variable> variables;  // the DIM variables saved in the style
};

struct SelectionSetData {
  std::string name;
  std::weak_ptr<DocumentData> doc;
  std::vector<std::weak_ptr<EntityData>> items;
};

struct DocumentData {
  std::string name;  // "Drawing1"
  std::string path;  // the DXF file
  std::weak_ptr<ApplicationData> app;
  std::shared_ptr<BlockData> modelSpace;
  std::vector<std::shared_ptr<BlockData>> blocks;
  std::vector<std::shared_ptr<LayerData>> layers;
  std::vector<std::shared_ptr<TextStyleData>> textStyles;
  std::vector<std::shared_ptr<LinetypeData>> linetypes;
  std::vector<std::shared_ptr<DimStyleData>> dimStyles;
  std::vector<std::shared_ptr<SelectionSetData>> selectionSets;
  std::map<std::string, Variable> variables;
  std::string activeLayer = "0";
  std::string activeTextStyle = "Standard";
  std::string activeDimStyle = "Standard";
  bool savePending = false;
  bool ownsFile = false;  // the file at path was read or written by this drawing
};

struct ApplicationData {
  std::weak_ptr<ApplicationData> self;  // the window observes the application through it
  CadAppSettings settings;
  bool visible = false;
  std::vector<std::shared_ptr<DocumentData>> documents;
  std::weak_ptr<DocumentData> active;
  std::deque<CadPickScript> picks;
  QWidget* window = nullptr;
};

// ---- Shared helpers of the folder ----------------------------------------------------------
std::shared_ptr<DocumentData> Model_NewDocument(const std::shared_ptr<ApplicationData>& app);
// Gives a new drawing the first free name of the folder (see application.cpp).
void Model_NameNewDrawing(DocumentData& doc, const std::string& folder);
void Model_AddDefaults(DocumentData& doc);
// Points every layer, block and entity of the drawing at it (after reading or merging).
void Model_Adopt(const std::shared_ptr<DocumentData>& doc);
std::shared_ptr<LayerData> Model_FindLayer(const DocumentData& doc, std::string_view name);
std::shared_ptr<BlockData> Model_FindBlock(const DocumentData& doc, std::string_view name);
std::shared_ptr<LinetypeData> Model_FindLinetype(const DocumentData& doc, std::string_view name);
std::shared_ptr<TextStyleData> Model_FindTextStyle(const DocumentData& doc, std::string_view name);
bool Model_ValidLineweight(int weight);
// True when block `from` is `target` or inserts it, directly or through other blocks.
bool Model_BlockReaches(const DocumentData& doc, const BlockData& from, const BlockData& target);
// True when some block of the drawing inserts itself, directly or through others.
bool Model_HasBlockCycle(const DocumentData& doc);
// The DIM variables of a drawing, with their initial values.
struct DimVariableRow {
  const char* name;
  bool isText;
  double number;
  const char* text;
};
const std::vector<DimVariableRow>& Model_DimVariables();
// Marks the drawing changed. A changed drawing is written at the next idle moment of
// the event loop, its Save or Close, the activation of a drawing, the quitting of the
// application or the end of the process, whichever comes first.
void Model_Changed(const std::shared_ptr<DocumentData>& doc);
// Writes the drawing when it is marked changed; true when it was.
bool Model_WriteChanged(const std::shared_ptr<DocumentData>& doc);
void Model_WriteChangedDrawings(ApplicationData& app);
// Makes the drawing the active one; the changed drawings are written first when
// another drawing was active.
void Model_Activate(ApplicationData& app, const std::shared_ptr<DocumentData>& doc);

// ---- Dimension pictures (dimension_picture.cpp) ------------------------------------------------
// A DIM variable as the dimension uses it: its override, else the value of its style.
double Model_DimVariable(const DocumentData& doc, const EntityData& e, const std::string& name);
// Sets the style of a new dimension to the drawing's current one, and its overrides
// to the drawing's DIM variables that differ from that style.
void Model_TakeDimStyle(const DocumentData& doc, EntityData& e);
// What a dimension shows, in drawing units and in the sizes of its style.
struct DimPicture {
  struct Line {
    Vec3 a, b;
  };
  struct Arrow {  // a filled triangle (closed filled arrowhead)
    Vec3 tip, base1, base2;
  };
  struct Arc {
    Vec3 center;
    double radius = 0, from = 0, to = 0;  // radians, counter-clockwise
  };
  std::vector<Line> lines;
  std::vector<Arrow> arrows;
  std::vector<Arc> arcs;
  std::string text;     // the measurement as shown, or the override with it
  Vec3 textMiddle;
  double textHeight = 0, textRotation = 0;  // drawing units, radians
  Vec3 definition;      // rotated: the dimension line at the second extension line; angular: on the arc
  Vec3 first, second;   // angular: the end points, counter-clockwise as measured
  double measurement = 0;  // drawing units, or degrees for an angular dimension
};
DimPicture Model_DimPicture(const DocumentData& doc, const EntityData& e);

// ---- DXF (dxf_write.cpp, dxf_read.cpp) -------------------------------------------------------
// Writes the drawing as DXF R2000, GBK texts; error text, empty on success.
std::string Dxf_WriteDrawing(const DocumentData& doc, const std::string& path);
// Reads a DXF file into the (empty) drawing; error text, empty on success.
std::string Dxf_ReadDrawing(const std::string& path, DocumentData& doc);

// ---- Geometry (geometry.cpp) -------------------------------------------------------------------
struct Segment {
  double x1, y1, x2, y2;
  int color;     // colour index as drawn (by layer and by block resolved)
  double width;  // drawn width in drawing units, 0 for a thin line
};
struct TextMark {
  double x, y, height, rotation;  // rotation in radians
  std::string text;
  int attachmentPoint;  // 1..9 like multi-line texts; single-line texts map their alignment
  int color;
};
struct DrawingPicture {
  std::vector<Segment> segments;
  std::vector<TextMark> texts;
};
// The outlines of an entity in model space coordinates (block references expanded).
void Geometry_AddEntity(const DocumentData& doc, const EntityData& e, DrawingPicture& picture);
DrawingPicture Geometry_DrawModelSpace(const DocumentData& doc);
struct Extents {
  bool empty = true;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  void add(double x, double y);
};
Extents Geometry_EntityExtents(const DocumentData& doc, const EntityData& e);
// The most outlines the picture of the model space or of one block of a drawing file
// may have, block references expanded as they are drawn: a few blocks that insert one
// another many times over reach any size from a small file. A segment is one outline,
// a text mark kTextMarkOutlines (it takes about as long to paint as that many segments),
// a block reference one (it is walked even when its block draws nothing). The fuzz
// harnesses lower the limit so that one input stays well inside their time limit.
inline std::size_t MaxDrawingOutlines = 4'000'000;
inline constexpr std::size_t kTextMarkOutlines = 10;
// True when the model space or a block of the drawing (a drawing without rings) has
// more than MaxDrawingOutlines outlines.
bool Geometry_TooLargeToDraw(const DocumentData& doc);
Extents Geometry_PictureExtents(const DrawingPicture& picture);
// Entities of the model space inside (window) or touching (crossing) a rectangle.
std::vector<std::shared_ptr<EntityData>> Model_EntitiesInRectangle(const DocumentData& doc, double x1, double y1,
                                                                   double x2, double y2, bool crossing);

// ---- Window (drawing_window.cpp) ---------------------------------------------------------------------
void Window_Show(ApplicationData& app, bool shown);
void Window_Destroy(ApplicationData& app);
void Window_ZoomExtents(ApplicationData& app);
void Window_Refresh(ApplicationData& app);
// Interactive picks; false when there is no window to pick in.
bool Window_SelectOnScreen(ApplicationData& app, std::vector<std::weak_ptr<EntityData>>& picked);
bool Window_GetEntity(ApplicationData& app, std::weak_ptr<EntityData>& picked, Vec3& point);

}  // namespace cadapp
