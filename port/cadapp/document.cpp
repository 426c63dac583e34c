// A drawing: its collections, system variables, command line, saving, and the
// picks of selection sets and of the utility.
#include <algorithm>
#include <cctype>

#include "port/cadapp/model.h"
#include "port/sys/sys.h"

namespace cadapp {

namespace {

// Carries out the drawing-level calls on shared model data: a call that needs the drawing locks
// its weak pointer first and returns quietly when the object has gone. Edits are made in memory
// and reported through Model_Changed, while Save writes the file and sets savePending again if
// that fails. SendCommand cuts its text into words and lets RunDimStyle and RunZoom consume them,
// each returning the index of the next word to read. Picks come from the scripted queue first,
// then from the window, then from a fallback on the model space.
std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The words of a command line: blanks and carriage returns end a word, as at the
// CAD's command prompt; a carriage return is kept as a word of its own.
std::vector<std::string> CommandWords(std::string_view commands) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    // Empty words are dropped, so several blanks in a row count as one.
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (char c : commands) {
    if (c == ' ' || c == '\n') {
      flush();
    } else if (c == '\r') {
      flush();
      // RunDimStyle needs to see where Enter was given: "-DIMSTYLE s A\ry\r" becomes the six words
      // -DIMSTYLE, s, A, Enter, y, Enter.
      words.emplace_back("\r");
    } else {
      word += c;
    }
  }
  flush();
  return words;
}

// Stores the drawing's current DIM variables under the name and makes that style active. When an
// existing style is not to be redefined, nothing changes, not even the active style.
void SaveDimStyle(DocumentData& doc, const std::string& name, bool redefine) {
  auto existing = std::find_if(doc.dimStyles.begin(), doc.dimStyles.end(),
                               [&](const auto& s) { return s->name == name; });
  std::shared_ptr<DimStyleData> style;
  if (existing != doc.dimStyles.end()) {
    if (!redefine) return;  // the question "redefine?" answered other than yes
    style = *existing;
  } else {
    style = std::make_shared<DimStyleData>();
    style->name = name;
    doc.dimStyles.push_back(style);
  }
  // The values are copied, so changing a variable of the drawing later does not alter the saved
  // style.
  for (const auto& row : Model_DimVariables()) style->variables[row.name] = doc.variables[row.name];
  doc.activeDimStyle = name;
  // Keeps the DIMSTYLE variable in step with activeDimStyle; both hold the same name.
  doc.variables["DIMSTYLE"] = Variable{true, 0, name};
}

// "-DIMSTYLE" "S" name then, for an existing style, the answer to the question.
std::size_t RunDimStyle(DocumentData& doc, const std::vector<std::string>& w, std::size_t i) {
  // Reads past the last word as empty text, so a command cut short needs no bounds checks below.
  auto next = [&](std::size_t k) { return k < w.size() ? w[k] : std::string(); };
  std::string option = Upper(next(i + 1));
  // Only the command word is consumed here; SendCommand then looks at the option as a possible
  // command.
  if (option != "S" && option != "SAVE") return i + 1;
  std::string name = next(i + 2);
  if (name.empty() || name == "\r") return i + 2;
  std::size_t k = i + 3;
  if (next(k) == "\r") ++k;
  // The question is asked only for an existing style, so this must be settled before SaveDimStyle
  // creates it. For "-DIMSTYLE s A\ry\r" with A present, k goes from 3 past Enter to 4, past the
  // answer to 5 and past the last Enter to 6, the end of the words.
  bool exists = std::any_of(doc.dimStyles.begin(), doc.dimStyles.end(), [&](const auto& s) { return s->name == name; });
  bool yes = false;
  if (exists) {
    std::string answer = Upper(next(k));
    yes = answer == "Y" || answer == "YES";
    // An Enter alone is an empty answer, which counts as no; it is consumed by the next line.
    if (answer != "\r" && !answer.empty()) ++k;
    if (next(k) == "\r") ++k;
  }
  SaveDimStyle(doc, name, yes);
  return k;
}

// "Z" / "ZOOM" with the option "E" (extents).
std::size_t RunZoom(ApplicationData* app, const std::vector<std::string>& w, std::size_t i) {
  std::string option = i + 1 < w.size() ? Upper(w[i + 1]) : std::string();
  if (option == "E" || option == "EXTENTS") {
    // The application may be gone; the words are consumed all the same.
    if (app) Window_ZoomExtents(*app);
    return i + 2;
  }
  return i + 1;
}

// The picks are weak pointers, so a pick does not keep an entity alive.
void AddAll(const DocumentData& doc, std::vector<std::weak_ptr<EntityData>>& picked) {
  for (const auto& e : doc.modelSpace->entities) picked.push_back(e);
}

// The next scripted pick for a selection, or false when none waits.
bool TakeScriptedSelection(ApplicationData& app, const DocumentData& doc,
                           std::vector<std::weak_ptr<EntityData>>& picked) {
  // The result tells whether a script was waiting, not whether it picked anything. A Cancel
  // returns true with nothing added, which keeps the callers from going on to the window.
  if (app.picks.empty()) return false;
  CadPickScript pick = std::move(app.picks.front());
  // Removed before it is carried out, so each script serves one pick whatever its kind.
  app.picks.pop_front();
  switch (pick.kind) {
    case CadPickScript::Kind::AllModelSpace: AddAll(doc, picked); break;
    case CadPickScript::Kind::Entities:
      for (const auto& e : pick.entities) picked.push_back(e.data());
      break;
    case CadPickScript::Kind::Window:
    case CadPickScript::Kind::Crossing: {
      bool crossing = pick.kind == CadPickScript::Kind::Crossing;
      for (const auto& e : Model_EntitiesInRectangle(doc, pick.x1, pick.y1, pick.x2, pick.y2, crossing))
        picked.push_back(e);
      break;
    }
    case CadPickScript::Kind::Cancel: break;
  }
  return true;
}

}  // namespace

std::vector<std::shared_ptr<EntityData>> Model_EntitiesInRectangle(const DocumentData& d, double x1, double y1,
                                                                   double x2, double y2, bool crossing) {
  std::vector<std::shared_ptr<EntityData>> out;
  // The corners may be given in any order; sorting them lets the tests below rely on low and high
  // sides.
  double lx = std::min(x1, x2), hx = std::max(x1, x2), ly = std::min(y1, y2), hy = std::max(y1, y2);
  for (const auto& e : d.modelSpace->entities) {
    auto ext = Geometry_EntityExtents(d, *e);
    // An entity without extents has no place in the drawing to compare, so it is not picked.
    if (ext.empty) continue;
    // The tests compare the entity's extents box with the rectangle, edges included. With the same
    // height range, a box from x 0 to 10 against a rectangle from 5 to 20 is not inside, but it
    // does touch and is taken by a crossing.
    bool inside = ext.x1 >= lx && ext.x2 <= hx && ext.y1 >= ly && ext.y2 <= hy;
    bool touching = ext.x1 <= hx && ext.x2 >= lx && ext.y1 <= hy && ext.y2 >= ly;
    if (inside || (crossing && touching)) out.push_back(e);
  }
  return out;
}

// Compares which object the handles share rather than its content, and so still works after the
// drawing has closed. Two empty handles are equal.
bool Document::operator==(const Document& other) const {
  return !d_.owner_before(other.d_) && !other.d_.owner_before(d_);
}
std::string Document::Name() const {
  auto d = d_.lock();
  // The stored name has no extension; ".dwg" is added for the caller although FullName gives the
  // actual path.
  return d ? d->name + ".dwg" : std::string();
}
std::string Document::FullName() const {
  auto d = d_.lock();
  return d ? d->path : std::string();
}
Block Document::ModelSpace() const {
  auto d = d_.lock();
  return d ? Block(d->modelSpace) : Block();
}
::cadapp::Blocks Document::Blocks() const { return ::cadapp::Blocks(d_); }
::cadapp::Layers Document::Layers() const { return ::cadapp::Layers(d_); }
::cadapp::TextStyles Document::TextStyles() const { return ::cadapp::TextStyles(d_); }
::cadapp::Linetypes Document::Linetypes() const { return ::cadapp::Linetypes(d_); }
::cadapp::DimStyles Document::DimStyles() const { return ::cadapp::DimStyles(d_); }
::cadapp::SelectionSets Document::SelectionSets() const { return ::cadapp::SelectionSets(d_); }
::cadapp::Utility Document::Utility() const { return ::cadapp::Utility(d_); }

Layer Document::ActiveLayer() const {
  auto d = d_.lock();
  // The active layer is kept by name, so it is looked up again on each call.
  return d ? Layer(Model_FindLayer(*d, d->activeLayer)) : Layer();
}
void Document::ActiveLayer(const Layer& layer) {
  auto d = d_.lock();
  auto l = layer.data().lock();
  // The search compares pointers, so a layer of another drawing is refused even when its name
  // matches one here.
  if (!d || !l || std::find(d->layers.begin(), d->layers.end(), l) == d->layers.end()) return;
  d->activeLayer = l->name;
  Model_Changed(d);
}
TextStyle Document::ActiveTextStyle() const {
  auto d = d_.lock();
  return d ? TextStyle(Model_FindTextStyle(*d, d->activeTextStyle)) : TextStyle();
}
void Document::ActiveTextStyle(const TextStyle& style) {
  auto d = d_.lock();
  auto s = style.data().lock();
  // Refuses styles of other drawings by identity, as ActiveLayer does for layers.
  if (!d || !s || std::find(d->textStyles.begin(), d->textStyles.end(), s) == d->textStyles.end()) return;
  d->activeTextStyle = s->name;
  Model_Changed(d);
}
DimStyle Document::ActiveDimStyle() const {
  auto d = d_.lock();
  return d ? DimStyles().Item(d->activeDimStyle) : DimStyle();
}

// Variables: a name the drawing knows keeps its kind (a number variable takes a
// number; a text given to it is read as a number, as the command line reads it).
void Document::SetVariable(std::string_view name, double value) {
  auto d = d_.lock();
  if (!d || name.empty()) return;
  if (!CadApp_ValidNumber(value)) return;  // refused: the variable keeps its value
  // operator[] adds a name the drawing does not know, so the value is checked beforehand and a
  // refused one leaves no entry behind.
  auto& v = d->variables[Upper(name)];
  if (v.isText) return;  // the CAD refuses a number for a text variable
  v.number = value;
  Model_Changed(d);
}
void Document::SetVariable(std::string_view name, std::string_view value) {
  auto d = d_.lock();
  if (!d || name.empty()) return;
  auto key = Upper(name);
  auto it = d->variables.find(key);
  if (it != d->variables.end() && !it->second.isText) {
    std::string text(value);
    char* end = nullptr;
    double number = std::strtod(text.c_str(), &end);
    // strtod reads the leading number and leaves end at the start when there is none: "2.5mm" sets
    // 2.5, "abc" is refused.
    if (end == text.c_str() || !CadApp_ValidNumber(number)) return;  // refused, the value stays
    it->second.number = number;
  } else {
    // An unknown name becomes a new text variable; a known text variable is replaced.
    d->variables[key] = Variable{true, 0, std::string(value)};
  }
  Model_Changed(d);
}
double Document::GetVariable(std::string_view name) const {
  auto d = d_.lock();
  if (!d) return 0;
  // find is used rather than operator[], so asking for an unknown name does not create it.
  auto it = d->variables.find(Upper(name));
  return it == d->variables.end() || it->second.isText ? 0 : it->second.number;
}
std::string Document::GetVariableText(std::string_view name) const {
  auto d = d_.lock();
  if (!d) return {};
  auto it = d->variables.find(Upper(name));
  return it == d->variables.end() || !it->second.isText ? std::string() : it->second.text;
}

void Document::SendCommand(std::string_view commands) {
  auto d = d_.lock();
  if (!d) return;
  auto app = d->app.lock();
  auto words = CommandWords(commands);
  // The loop has no step of its own: each branch must move i on by at least one word, or the loop
  // would not end.
  for (std::size_t i = 0; i < words.size();) {
    std::string command = Upper(words[i]);
    if (command == "-DIMSTYLE" || command == "DIMSTYLE") {
      i = RunDimStyle(*d, words, i);
    } else if (command == "Z" || command == "ZOOM") {
      i = RunZoom(app.get(), words, i);
    } else {
      ++i;  // any other text is not a command of this application
    }
  }
  Model_Changed(d);
}

void Document::Regen(int) {
  auto d = d_.lock();
  if (!d) return;
  if (auto app = d->app.lock()) Window_Refresh(*app);
}

bool Document::Save() {
  auto d = d_.lock();
  if (!d) return false;
  // Cleared before writing and set again at the end if the write fails.
  d->savePending = false;
  auto slash = d->path.find_last_of('/');
  // A path without a folder part is written in the current folder, given as ".".
  std::string folder = slash == std::string::npos ? std::string(".") : d->path.substr(0, slash);
  Sys_MakeFolders(folder);
  // A file that appeared under a new drawing's name since it was named (another
  // program's drawing) is left alone: the drawing takes the next free name.
  if (!d->ownsFile && Sys_FileExists(d->path)) Model_NameNewDrawing(*d, folder);
  // The writer returns error text, empty on success. Once written, the file belongs to this
  // drawing, so later saves overwrite it instead of taking a new name.
  if (Dxf_WriteDrawing(*d, d->path).empty()) {
    d->ownsFile = true;
    return true;
  }
  d->savePending = true;  // written again at the next moment
  return false;
}

// Writes pending changes first, then removes the drawing from the application's list. The local
// shared pointer d keeps the data alive to the end of the call, so the active drawing can still be
// compared after the removal.
void Document::Close() {
  auto d = d_.lock();
  if (!d) return;
  // A drawing whose changes cannot be written stays open: nothing is lost.
  if (Model_WriteChanged(d) && d->savePending) return;
  auto app = d->app.lock();
  if (!app) return;
  std::erase(app->documents, d);
  if (app->active.lock() == d) {
    // The last drawing in the list takes over, and the view is fitted to it; with none left, the
    // active pointer is emptied.
    app->active = app->documents.empty() ? std::weak_ptr<DocumentData>() : app->documents.back();
    Window_ZoomExtents(*app);
  }
}

// ---- Picks -------------------------------------------------------------------------------------
void SelectionSet::SelectOnScreen() {
  auto s = d_.lock();
  auto doc = s ? s->doc.lock() : nullptr;
  auto app = doc ? doc->app.lock() : nullptr;
  if (!app) return;
  std::vector<std::weak_ptr<EntityData>> picked;
  // The order matters: a waiting script wins, then the window is asked, and only when neither took
  // the pick is the whole model space added.
  if (!TakeScriptedSelection(*app, *doc, picked) && !Window_SelectOnScreen(*app, picked)) AddAll(*doc, picked);
  for (const auto& w : picked) {
    auto e = w.lock();
    if (!e) continue;
    // The set keeps its items from earlier calls, so an entity picked again is not added twice.
    bool present = std::any_of(s->items.begin(), s->items.end(), [&](const auto& x) { return x.lock() == e; });
    if (!present) s->items.push_back(e);
  }
}

void Utility::GetEntity(Entity& entity, PointArray& pickedPoint, std::string_view) const {
  // Both results are cleared first, so a pick that finds nothing cannot leave the caller with the
  // values of an earlier one.
  entity = Entity();
  pickedPoint.clear();
  auto doc = doc_.lock();
  auto app = doc ? doc->app.lock() : nullptr;
  if (!app) return;
  std::vector<std::weak_ptr<EntityData>> picked;
  std::weak_ptr<EntityData> one;
  Vec3 point;
  if (TakeScriptedSelection(*app, *doc, picked)) {
    // A script may pick several entities, but this call returns one, the first in the script's
    // order.
    if (!picked.empty()) one = picked.front();
  } else if (!Window_GetEntity(*app, one, point)) {
    // Without a screen the last entity drawn is the one the user would see on top.
    if (!doc->modelSpace->entities.empty()) one = doc->modelSpace->entities.back();
  }
  if (auto e = one.lock()) {
    entity = Entity(e);
    // Scripted picks and the fallback bring no point of their own, so the middle of the extents
    // stands in: x 0 to 10 and y 20 to 40 give (5, 30, 0).
    if (point.x == 0 && point.y == 0 && point.z == 0) {
      auto ext = Geometry_EntityExtents(*doc, *e);
      if (!ext.empty) point = {(ext.x1 + ext.x2) / 2, (ext.y1 + ext.y2) / 2, 0};
    }
    pickedPoint = {point.x, point.y, point.z};
  }
}

}  // namespace cadapp

std::vector<cadapp::Entity> CadApp_EntitiesInRectangle(const cadapp::Document& doc, double x1, double y1, double x2,
                                                       double y2, bool crossing) {
  std::vector<cadapp::Entity> out;
  auto d = doc.data().lock();
  // A closed drawing gives an empty list, the same result as a rectangle with nothing in it.
  if (!d) return out;
  for (const auto& e : cadapp::Model_EntitiesInRectangle(*d, x1, y1, x2, y2, crossing)) out.emplace_back(e);
  return out;
}

CadReadResult CadApp_OpenDrawing(const cadapp::Application& app, std::string_view path) {
  CadReadResult result;
  auto a = app.data().lock();
  if (!a) {
    result.error = "CAD程序未运行";
    return result;
  }
  // The drawing is built apart from the application and joins its list only after reading
  // succeeds, so a damaged file leaves the open drawings unchanged.
  auto doc = std::make_shared<cadapp::DocumentData>();
  doc->app = a;
  std::string file(path);
  result.error = cadapp::Dxf_ReadDrawing(file, *doc);
  if (!result.error.empty()) return result;
  auto slash = file.find_last_of('/');
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  // Drops a four-character extension: "plan.dxf" becomes "plan". A name of four characters or
  // fewer is kept whole.
  if (name.size() > 4) name = name.substr(0, name.size() - 4);
  doc->name = name;
  doc->path = file;
  // Marks the file as this drawing's own, so Save writes back to it instead of choosing a free
  // name.
  doc->ownsFile = true;
  cadapp::Model_Adopt(doc);
  // The list holds the shared pointer that keeps the drawing alive; the handle returned below is
  // weak and would go stale at the end of this call without it.
  a->documents.push_back(doc);
  cadapp::Model_Activate(*a, doc);
  result.document = cadapp::Document(doc);
  return result;
}
