// The symbol tables of a drawing (layers, text styles, linetypes, dimension
// styles), its selection sets and its utility object.
#include <algorithm>
#include <cmath>

#include "port/cadapp/model.h"

namespace cadapp {

namespace {

// Compares byte for byte and returns the first match, so a lookup for "walls" does not find
// "Walls". A null pointer means no such name, and the Item functions wrap it as it is into a
// handle.
template <typename T>
std::shared_ptr<T> FindByName(const std::vector<std::shared_ptr<T>>& items, std::string_view name) {
  for (const auto& item : items)
    if (item->name == name) return item;
  return nullptr;
}

// Linetype names compare without regard to case, as in the CAD; the other tables here
// are looked up by the callers byte for byte and keep that.
bool SameLinetype(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads b for as long as a runs; a shorter b
  // would be read past its end.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::toupper(x) == std::toupper(y); });
}

// Turns a caller's zero-based index into an item, or null when it is out of range, so the Item
// functions need no range check of their own.
template <typename T>
std::shared_ptr<T> ItemAt(const std::vector<std::shared_ptr<T>>& items, int index) {
  // The size is cast to int so that the comparison stays signed. With three items 0 to 2 pass,
  // while -1 and 3 give null.
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return items[index];
}

// Guards the tables whose entries are made by Add: an empty name or one holding any character of
// kCadAppSymbolNameExcluded is refused before an entry exists.
bool ValidSymbolName(std::string_view name) {
  return !name.empty() && name.find_first_of(kCadAppSymbolNameExcluded) == std::string_view::npos;
}

// The link back to the document is weak, so a handle may outlive it; once the document is gone
// there is nobody to tell and nothing happens.
void Changed(const std::weak_ptr<DocumentData>& doc) {
  if (auto d = doc.lock()) Model_Changed(d);
}

// The linetypes of the CAD's linetype file "acadiso.lin" that the drawing writers load.
struct LinetypeRow {
  const char* name;
  const char* description;
  // A positive length is a dash, a negative one a gap and 0 a dot. DASHDOT2 thus draws 6.35, skips
  // 3.175, sets a dot and skips 3.175, repeating every 12.7 mm.
  std::vector<double> pattern;  // mm
};
// The rows are built on the first call and live until the program ends, so the returned reference
// may be kept.
const std::vector<LinetypeRow>& LinetypeFile() {
  static const std::vector<LinetypeRow> rows = {
      {"ACAD_ISO03W100", "ISO dash space __    __    __    __    __", {12, -18}},
      {"DASHDOT2", "Dash dot (.5x) _._._._._._._._._._._._._._.", {6.35, -3.175, 0, -3.175}},
  };
  return rows;
}

// The standard lineweights in hundredths of a millimetre.
constexpr int kLineweights[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

// The DIM variables and the values a new metric drawing starts with.
const std::vector<DimVariableRow> kDimVariables = {
    {"DIMASZ", false, 2.5, ""},   {"DIMCEN", false, 2.5, ""},   {"DIMDEC", false, 2, ""},
    {"DIMDLE", false, 0, ""},     {"DIMEXE", false, 1.25, ""},  {"DIMEXO", false, 0.625, ""},
    {"DIMLFAC", false, 1, ""},    {"DIMSCALE", false, 1, ""},   {"DIMTXSTY", true, 0, "Standard"},
    {"DIMTXT", false, 2.5, ""},   {"DIMDSEP", true, 0, "."},    {"DIMBLK", true, 0, ""},
    {"DIMBLK1", true, 0, ""},     {"DIMBLK2", true, 0, ""},     {"DIMADEC", false, 0, ""},
    {"DIMALT", false, 0, ""},     {"DIMALTD", false, 3, ""},    {"DIMALTF", false, 0.0394, ""},
    {"DIMALTRND", false, 0, ""},  {"DIMALTTD", false, 3, ""},   {"DIMALTTZ", false, 0, ""},
    {"DIMALTU", false, 2, ""},    {"DIMALTZ", false, 0, ""},    {"DIMAPOST", true, 0, ""},
    {"DIMATFIT", false, 3, ""},   {"DIMAUNIT", false, 0, ""},   {"DIMAZIN", false, 0, ""},
    {"DIMCLRD", false, 0, ""},    {"DIMCLRE", false, 0, ""},    {"DIMCLRT", false, 0, ""},
    {"DIMDLI", false, 3.75, ""},  {"DIMFRAC", false, 0, ""},    {"DIMGAP", false, 0.625, ""},
    {"DIMJUST", false, 0, ""},    {"DIMLIM", false, 0, ""},     {"DIMLUNIT", false, 2, ""},
    {"DIMLWD", false, -2, ""},    {"DIMLWE", false, -2, ""},    {"DIMPOST", true, 0, ""},
    {"DIMRND", false, 0, ""},     {"DIMSAH", false, 0, ""},     {"DIMSD1", false, 0, ""},
    {"DIMSD2", false, 0, ""},     {"DIMSE1", false, 0, ""},     {"DIMSE2", false, 0, ""},
    {"DIMSOXD", false, 0, ""},    {"DIMTAD", false, 1, ""},     {"DIMTDEC", false, 2, ""},
    {"DIMTFAC", false, 1, ""},    {"DIMTIH", false, 0, ""},     {"DIMTIX", false, 0, ""},
    {"DIMTM", false, 0, ""},      {"DIMTMOVE", false, 0, ""},   {"DIMTOFL", false, 1, ""},
    {"DIMTOH", false, 0, ""},     {"DIMTOL", false, 0, ""},     {"DIMTOLJ", false, 0, ""},
    {"DIMTP", false, 0, ""},      {"DIMTSZ", false, 0, ""},     {"DIMTVP", false, 0, ""},
    {"DIMTZIN", false, 8, ""},    {"DIMUPT", false, 0, ""},     {"DIMZIN", false, 8, ""},
};

}  // namespace

// Hands out the very table that Model_AddDefaults copies from, so names, text flags and starting
// values have one source.
const std::vector<DimVariableRow>& Model_DimVariables() { return kDimVariables; }

// Shared by the lineweight setter of the layers and by callers that hold a bare number. 25 is in
// the table and passes; 26 and -4 do not.
bool Model_ValidLineweight(int weight) {
  // The three negative values are no widths in hundredths of a millimetre, so they are missing
  // from kLineweights and must be let through before the search.
  if (weight >= -3 && weight <= -1) return true;
  return std::find(std::begin(kLineweights), std::end(kLineweights), weight) != std::end(kLineweights);
}

// Expects a document with empty tables: entries are appended without looking for one of the same
// name, so a second call would double layer "0" and the rest.
void Model_AddDefaults(DocumentData& doc) {
  // The model space hangs on its own pointer and is not put into doc.blocks here, which is the
  // list Model_FindBlock searches.
  doc.modelSpace = std::make_shared<BlockData>();
  doc.modelSpace->name = "*Model_Space";
  auto layer0 = std::make_shared<LayerData>();
  layer0->name = "0";
  doc.layers.push_back(layer0);
  // "ByBlock" and "ByLayer" are ordinary entries of the table, so a lookup finds them. That is why
  // Layer::Linetype has to turn them away by name.
  for (const char* name : {"ByBlock", "ByLayer", "Continuous"}) {
    auto lt = std::make_shared<LinetypeData>();
    lt->name = name;
    // The name is wrapped in a std::string because == on two char pointers would compare
    // addresses, not text.
    lt->description = std::string(name) == "Continuous" ? "Solid line" : "";
    doc.linetypes.push_back(lt);
  }
  auto standard = std::make_shared<TextStyleData>();
  standard->name = "Standard";
  doc.textStyles.push_back(standard);
  auto dimStandard = std::make_shared<DimStyleData>();
  dimStandard->name = "Standard";
  // Each row goes both to the document's current variables and to the "Standard" style, so at the
  // start the two agree on every DIM variable.
  for (const auto& row : kDimVariables) {
    Variable v{row.isText, row.number, row.text};
    doc.variables[row.name] = v;
    dimStandard->variables[row.name] = v;
  }
  doc.dimStyles.push_back(dimStandard);
  // DIMSTYLE is not a row of kDimVariables, so it is set apart; it names the style added just
  // above.
  doc.variables["DIMSTYLE"] = Variable{true, 0, "Standard"};
}

std::shared_ptr<LayerData> Model_FindLayer(const DocumentData& doc, std::string_view name) {
  return FindByName(doc.layers, name);
}
std::shared_ptr<BlockData> Model_FindBlock(const DocumentData& doc, std::string_view name) {
  return FindByName(doc.blocks, name);
}
std::shared_ptr<TextStyleData> Model_FindTextStyle(const DocumentData& doc, std::string_view name) {
  return FindByName(doc.textStyles, name);
}
// Unlike the other lookups this one ignores case, so "continuous" finds "Continuous". Use the name
// of the entry found, not the one asked for, when storing it.
std::shared_ptr<LinetypeData> Model_FindLinetype(const DocumentData& doc, std::string_view name) {
  for (const auto& lt : doc.linetypes)
    if (SameLinetype(lt->name, name)) return lt;
  return nullptr;
}

// ---- Layers -----------------------------------------------------------------------------------
std::string Layer::Name() const {
  // A handle holds only a weak reference. Locking it keeps the data alive for this call, and a
  // handle whose layer is gone answers with an empty value instead of failing; the other handles
  // here work the same way.
  auto l = d_.lock();
  return l ? l->name : std::string();
}
Color Layer::TrueColor() const {
  auto l = d_.lock();
  return l ? Color(l->color) : Color();
}
void Layer::TrueColor(const Color& color) {
  auto l = d_.lock();
  // A layer has a colour of its own: by layer and by block are no layer colours.
  if (!l || color.empty() || color.ColorIndex() < 1 || color.ColorIndex() > 255) return;
  // Only the colour index is stored, and the getter builds its Color from that index again.
  l->color = color.ColorIndex();
  Changed(l->doc);
}
bool Layer::Plottable() const {
  auto l = d_.lock();
  return l && l->plottable;
}
void Layer::Plottable(bool plottable) {
  if (auto l = d_.lock()) {
    l->plottable = plottable;
    Changed(l->doc);
  }
}
std::string Layer::Linetype() const {
  auto l = d_.lock();
  return l ? l->linetype : std::string();
}
// Sets the linetype by name; an unknown name is ignored without a message, so a caller who must
// know reads Linetype() back. Load the linetype into the drawing first.
void Layer::Linetype(std::string_view name) {
  // A layer takes a linetype loaded in its drawing; "ByLayer" and "ByBlock" are
  // no layer linetypes, and the CAD refuses them, so the layer keeps its own.
  auto l = d_.lock();
  // The document is needed as well as the layer, because the name is looked up in the document's
  // own linetype table.
  auto doc = l ? l->doc.lock() : nullptr;
  if (!doc || SameLinetype(name, "ByLayer") || SameLinetype(name, "ByBlock")) return;
  if (auto lt = Model_FindLinetype(*doc, name)) {
    // The table's spelling is stored, not the caller's: "dashdot2" is kept as "DASHDOT2".
    l->linetype = lt->name;
    Model_Changed(doc);
  }
}
// A layer that is gone answers 0, which is also a valid lineweight, so 0 alone does not show that
// the layer exists.
int Layer::Lineweight() const {
  auto l = d_.lock();
  return l ? l->lineweight : 0;
}
// A weight outside the standard ones is dropped silently and not rounded: after 25, a call with 26
// leaves 25 and announces no change.
void Layer::Lineweight(int weight) {
  auto l = d_.lock();
  if (l && Model_ValidLineweight(weight)) {
    l->lineweight = weight;
    Changed(l->doc);
  }
}

int Layers::Count() const {
  auto doc = doc_.lock();
  return doc ? static_cast<int>(doc->layers.size()) : 0;
}
Layer Layers::Item(int index) const {
  auto doc = doc_.lock();
  return doc ? Layer(ItemAt(doc->layers, index)) : Layer();
}
Layer Layers::Item(std::string_view name) const {
  auto doc = doc_.lock();
  return doc ? Layer(FindByName(doc->layers, name)) : Layer();
}
// Gives the layer of this name, making it only when there is none. An existing layer comes back
// with its settings untouched and no change announced; an invalid name or a closed document gives
// an empty handle.
Layer Layers::Add(std::string_view name) {
  auto doc = doc_.lock();
  if (!doc || !ValidSymbolName(name)) return Layer();
  if (auto existing = FindByName(doc->layers, name)) return Layer(existing);
  auto l = std::make_shared<LayerData>();
  l->name = std::string(name);
  // The setters reach the document through this link: without it Changed would tell nobody and
  // Linetype would refuse every name.
  l->doc = doc;
  doc->layers.push_back(l);
  Model_Changed(doc);
  return Layer(l);
}

// ---- Text styles -----------------------------------------------------------------------------
std::string TextStyle::Name() const {
  auto s = d_.lock();
  return s ? s->name : std::string();
}
std::string TextStyle::fontFile() const {
  auto s = d_.lock();
  return s ? s->fontFile : std::string();
}
void TextStyle::fontFile(std::string_view file) {
  if (auto s = d_.lock()) s->fontFile = std::string(file);
}
std::string TextStyle::BigFontFile() const {
  auto s = d_.lock();
  return s ? s->bigFontFile : std::string();
}
void TextStyle::BigFontFile(std::string_view file) {
  if (auto s = d_.lock()) s->bigFontFile = std::string(file);
}
double TextStyle::Height() const {
  auto s = d_.lock();
  return s ? s->height : 0;
}
// Zero is a valid height, unlike for the width factor. A NaN already fails the comparison with 0,
// and a refused value leaves the old height in place.
void TextStyle::Height(double height) {
  auto s = d_.lock();
  if (s && height >= 0 && CadApp_ValidNumber(height)) s->height = height;
}
double TextStyle::Width() const {
  auto s = d_.lock();
  return s ? s->width : 0;
}
// The factor must be above zero; 0 or a negative value leaves the old one.
void TextStyle::Width(double factor) {
  auto s = d_.lock();
  if (s && factor > 0 && CadApp_ValidNumber(factor)) s->width = factor;
}
double TextStyle::ObliqueAngle() const {
  auto s = d_.lock();
  return s ? s->oblique : 0;
}
// Takes any finite angle, negative ones too, and stores it without bringing it into a range.
void TextStyle::ObliqueAngle(double angle) {
  auto s = d_.lock();
  if (s && std::isfinite(angle)) s->oblique = angle;
}

int TextStyles::Count() const {
  auto doc = doc_.lock();
  return doc ? static_cast<int>(doc->textStyles.size()) : 0;
}
TextStyle TextStyles::Item(int index) const {
  auto doc = doc_.lock();
  return doc ? TextStyle(ItemAt(doc->textStyles, index)) : TextStyle();
}
TextStyle TextStyles::Item(std::string_view name) const {
  auto doc = doc_.lock();
  return doc ? TextStyle(FindByName(doc->textStyles, name)) : TextStyle();
}
// Works as Layers::Add does: an existing style is returned as it stands, so font and height set
// earlier survive a second Add.
TextStyle TextStyles::Add(std::string_view name) {
  auto doc = doc_.lock();
  if (!doc || !ValidSymbolName(name)) return TextStyle();
  if (auto existing = FindByName(doc->textStyles, name)) return TextStyle(existing);
  auto s = std::make_shared<TextStyleData>();
  s->name = std::string(name);
  doc->textStyles.push_back(s);
  Model_Changed(doc);
  return TextStyle(s);
}

// ---- Linetypes ---------------------------------------------------------------------------------
int Linetypes::Count() const {
  auto doc = doc_.lock();
  return doc ? static_cast<int>(doc->linetypes.size()) : 0;
}
// Linetypes are handed out by name and not as handles; an empty string stands for an index out of
// range or a closed document.
std::string Linetypes::ItemName(int index) const {
  auto doc = doc_.lock();
  auto lt = doc ? ItemAt(doc->linetypes, index) : nullptr;
  return lt ? lt->name : std::string();
}
// Nothing is read from disk: the file name only has to match, in any case, and the row comes from
// LinetypeFile. An unknown file or linetype is ignored, so look the name up afterwards to learn
// whether it is there.
void Linetypes::Load(std::string_view name, std::string_view file) {
  auto doc = doc_.lock();
  // A linetype already loaded ends the call here, so loading twice adds no second entry.
  if (!doc || !SameLinetype(file, "acadiso.lin") || Model_FindLinetype(*doc, name)) return;
  for (const auto& row : LinetypeFile())
    if (SameLinetype(row.name, name)) {
      auto lt = std::make_shared<LinetypeData>();
      lt->name = row.name;
      lt->description = row.description;
      lt->pattern = row.pattern;
      doc->linetypes.push_back(lt);
      Model_Changed(doc);
      return;
    }
}

// ---- Dimension styles --------------------------------------------------------------------------
std::string DimStyle::Name() const {
  auto s = d_.lock();
  return s ? s->name : std::string();
}
int DimStyles::Count() const {
  auto doc = doc_.lock();
  return doc ? static_cast<int>(doc->dimStyles.size()) : 0;
}
DimStyle DimStyles::Item(int index) const {
  auto doc = doc_.lock();
  return doc ? DimStyle(ItemAt(doc->dimStyles, index)) : DimStyle();
}
DimStyle DimStyles::Item(std::string_view name) const {
  auto doc = doc_.lock();
  return doc ? DimStyle(FindByName(doc->dimStyles, name)) : DimStyle();
}

// ---- Selection sets ------------------------------------------------------------------------------
std::string SelectionSet::Name() const {
  auto s = d_.lock();
  return s ? s->name : std::string();
}
// Entities are held weakly, so those deleted from the drawing are first dropped from the list.
// Counting therefore changes the stored list although the method is const, and later entries move
// up.
int SelectionSet::Count() const {
  auto s = d_.lock();
  if (!s) return 0;
  std::erase_if(s->items, [](const auto& w) { return w.expired(); });
  return static_cast<int>(s->items.size());
}
Entity SelectionSet::Item(int index) const {
  auto s = d_.lock();
  // Count() drops the expired entries before the list is indexed. Of three entities with the
  // middle one gone, the limit is 2 and index 1 gives the former third.
  if (!s || index < 0 || index >= Count()) return Entity();
  return Entity(s->items[index]);
}
// Removes the set from its document, not the entities in it. The local pointer keeps the data
// alive until the return; after that, handles to the set answer as empty.
void SelectionSet::Delete() {
  auto s = d_.lock();
  if (!s) return;
  if (auto doc = s->doc.lock()) std::erase(doc->selectionSets, s);
}

int SelectionSets::Count() const {
  auto doc = doc_.lock();
  return doc ? static_cast<int>(doc->selectionSets.size()) : 0;
}
SelectionSet SelectionSets::Item(int index) const {
  auto doc = doc_.lock();
  return doc ? SelectionSet(ItemAt(doc->selectionSets, index)) : SelectionSet();
}
SelectionSet SelectionSets::Item(std::string_view name) const {
  auto doc = doc_.lock();
  return doc ? SelectionSet(FindByName(doc->selectionSets, name)) : SelectionSet();
}
// Unlike Layers::Add, a name already taken gives an empty handle and not the existing set, so
// callers reusing a name must Delete the old set first. Only an empty name is refused; the
// excluded symbol characters are not checked.
SelectionSet SelectionSets::Add(std::string_view name) {
  auto doc = doc_.lock();
  // The CAD refuses a second set of one name.
  if (!doc || name.empty() || FindByName(doc->selectionSets, name)) return SelectionSet();
  auto s = std::make_shared<SelectionSetData>();
  s->name = std::string(name);
  // Delete finds the list to remove the set from through this link.
  s->doc = doc;
  doc->selectionSets.push_back(s);
  return SelectionSet(s);
}

// ---- Utility ---------------------------------------------------------------------------------------
void Utility::CreateTypedArray(PointArray& result, int type, double x, double y, double z) const {
  // The result is emptied on refusal, so a reused array never keeps the point of an earlier call.
  if (doc_.expired() || type != kDoubleArrayType) {
    result.clear();
    return;
  }
  // Replaces whatever the array held; on success it has exactly three values, in the order x, y,
  // z.
  result = {x, y, z};
}

}  // namespace cadapp
