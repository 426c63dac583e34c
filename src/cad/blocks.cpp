/*
 * Builds the coordinate arrays that the CAD calls take, colours entities, inserts block references
 * into the model space and defines a rectangle block. The functions pass data through global
 * holders: points are converted into arrays, and the newest entity or block reference stays in its
 * holder for the next step. Colouring acts on whatever CadCurrentEntity holds, so that holder must
 * be set first. Both public insertions end in one helper, which differs only in where its point
 * comes from.
 */
#include "cad/blocks.h"

#include <string>

#include "cad/session.h"
#include "common/text.h"

CadPoint3 CadInsertPoint{0, 0, 0};
CadPoint3 CadBasePoint{0, 0, 0};
cadapp::PointArray CadBasePointVariant;
cadapp::PointArray CadPointVariant;
cadapp::PointArray CadVertexArray;
cadapp::Entity CadCurrentEntity;
cadapp::Entity CadLastBlockRef;

namespace {

// A null field of the record becomes an empty string, because building a std::string from a null
// pointer is undefined.
std::string Str(const char* text) { return text ? text : ""; }

void InsertAt(const CadPoint3& point, std::string_view name, double xs, double ys, double zs, double rotation,
              std::string_view password) {
  Cad_RefreshModelSpace();
  cadapp::PointArray at = Cad_PointArray(point);
  CadLastBlockRef = CadModelSpace.InsertBlock(at, name, xs, ys, zs, rotation, password);
}

}  // namespace

cadapp::PointArray Cad_PointArray(const CadPoint3& p) {
  cadapp::PointArray result;
  CadUtility.CreateTypedArray(result, cadapp::kDoubleArrayType, p.x, p.y, p.z);
  return result;
}

void Cad_MakePointVariant(const CadPoint3& p) { CadPointVariant = Cad_PointArray(p); }

void Cad_ConvertBasePoint() { CadBasePointVariant = Cad_PointArray(CadBasePoint); }

void Cad_FillVertexArray(const std::vector<CadPoint3>& points) {
  // The old contents are replaced and the array is resized to fit, so an empty list leaves an
  // empty array. Point k fills elements 3k to 3k + 2; the second point, for example, goes to 3, 4
  // and 5.
  CadVertexArray.assign(3 * points.size(), 0.0);
  for (std::size_t k = 0; k < points.size(); ++k) {
    CadVertexArray[3 * k] = points[k].x;
    CadVertexArray[3 * k + 1] = points[k].y;
    CadVertexArray[3 * k + 2] = points[k].z;
  }
}

// Layer 0's colour object only serves as a colour object to fill; the layer is not written.
void Cad_SetEntityColor(int colorIndex) {
  CadCurrentLayer = CadActiveDocument.Layers().Item(0);
  CadLayerColor = CadCurrentLayer.TrueColor();
  CadLayerColor.ColorIndex(colorIndex);
  CadCurrentEntity.TrueColor(CadLayerColor);
}

void Cad_InsertBlock(const BlockInsertRecord& record) {
  InsertAt({record.x, record.y, record.z}, Str(record.blockName), record.xScale, record.yScale, record.zScale,
           record.rotation, Str(record.password));
}

// The first argument has no effect; the position comes from CadInsertPoint, which the caller sets
// beforehand.
void Cad_InsertBlockAtInsertPoint(int, std::string_view blockName, double xScale, double yScale, double zScale,
                                  double rotationRadians, std::string_view password) {
  InsertAt(CadInsertPoint, blockName, xScale, yScale, zScale, rotationRadians, password);
}

void Cad_AddRectangleBlock(double width, double height, std::string_view blockName, int colorIndex) {
  cadapp::Blocks blocks = CadActiveDocument.Blocks();
  Cad_MakePointVariant({0, 0, 0});
  cadapp::Block block = blocks.add(CadPointVariant, blockName);
  // Four corners are enough, as Closed(true) adds the last edge. For 100 x 50 they are (0,0),
  // (0,50), (100,50) and (100,0).
  Cad_FillVertexArray({{0, 0, 0}, {0, height, 0}, {width, height, 0}, {width, 0, 0}});
  cadapp::Entity outline = block.AddPolyline(CadVertexArray);
  outline.Closed(true);
  // Cad_SetEntityColor takes no entity, so the outline is handed over here; it stays the current
  // entity after the call.
  CadCurrentEntity = outline;
  Cad_SetEntityColor(colorIndex);
  block.Comments(std::string(blockName) + "/" + Text_FromDouble(width) + "/" + Text_FromDouble(height) + "/");
}

// The layer and colour holders that Cad_SetEntityColor fills are not reset here.
void Cad_ReleaseBlockHolders() {
  CadInsertPoint = {0, 0, 0};
  CadBasePoint = {0, 0, 0};
  CadBasePointVariant.clear();
  CadPointVariant.clear();
  CadVertexArray.clear();
  CadCurrentEntity = {};
  CadLastBlockRef = {};
}
