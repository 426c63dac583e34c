// The application, its drawings and the registry of running applications.
#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>

#include "port/cadapp/model.h"
#include "port/sys/sys.h"

namespace {

struct Registration {
  std::string className;
  std::weak_ptr<cadapp::ApplicationData> app;
};
std::vector<Registration>& Registry() {
  static std::vector<Registration> registry;
  return registry;
}

// True when a drawing of a running application is kept in that file, written yet or not.
bool PathOfOpenDrawing(const std::string& path) {
  for (const auto& r : Registry())
    if (auto app = r.app.lock())
      for (const auto& doc : app->documents)
        if (doc->path == path) return true;
  return false;
}

}  // namespace

namespace cadapp {

// The first name "Drawing<N>" whose file is neither in the drawing folder nor the
// file of an open drawing: a new drawing never takes the file of another one.
void Model_NameNewDrawing(DocumentData& doc, const std::string& folder) {
  for (int number = 1;; ++number) {
    std::string name = "Drawing" + std::to_string(number);
    std::string path = folder + "/" + name + ".dxf";
    if (Sys_FileExists(path) || PathOfOpenDrawing(path) || path == doc.path) continue;
    doc.name = name;
    doc.path = path;
    return;
  }
}

std::shared_ptr<DocumentData> Model_NewDocument(const std::shared_ptr<ApplicationData>& app) {
  auto doc = std::make_shared<DocumentData>();
  doc->app = app;
  Model_NameNewDrawing(*doc, app->settings.drawingFolder);
  Model_AddDefaults(*doc);
  Model_Adopt(doc);
  return doc;
}

void Model_Adopt(const std::shared_ptr<DocumentData>& doc) {
  for (auto& l : doc->layers) l->doc = doc;
  auto adoptBlock = [&doc](BlockData& b) {
    b.doc = doc;
    for (auto& e : b.entities) e->doc = doc;
  };
  adoptBlock(*doc->modelSpace);
  for (auto& b : doc->blocks) adoptBlock(*b);
}

// A drawing is not rewritten at every change: a change only marks it, and the
// marked drawing is written at the next of these moments, whichever comes first:
// the next idle moment of the event loop (a zero timer, where a QCoreApplication
// exists), its Save, the activation of a drawing, its Close, the quitting of the
// application, and the end of the process (for a host that runs no event loop).
void Model_Changed(const std::shared_ptr<DocumentData>& doc) {
  if (doc->savePending) return;
  doc->savePending = true;
  if (QCoreApplication::instance() == nullptr) return;
  std::weak_ptr<DocumentData> weak = doc;
  QTimer::singleShot(0, QCoreApplication::instance(), [weak] {
    auto d = weak.lock();
    if (!d || !Model_WriteChanged(d)) return;
    if (auto a = d->app.lock()) Window_Refresh(*a);
  });
}

bool Model_WriteChanged(const std::shared_ptr<DocumentData>& doc) {
  if (!doc->savePending) return false;
  Document(doc).Save();
  return true;
}

void Model_WriteChangedDrawings(ApplicationData& app) {
  for (auto& doc : app.documents) Model_WriteChanged(doc);
}

void Model_Activate(ApplicationData& app, const std::shared_ptr<DocumentData>& doc) {
  if (app.active.lock() != doc) Model_WriteChangedDrawings(app);
  app.active = doc;
  Window_ZoomExtents(app);
}

// ---- Application ----------------------------------------------------------------------
bool Application::operator==(const Application& other) const {
  return !d_.owner_before(other.d_) && !other.d_.owner_before(d_);
}
bool Application::visible() const {
  auto a = d_.lock();
  return a && a->visible;
}
void Application::visible(bool shown) {
  if (auto a = d_.lock()) {
    a->visible = shown;
    Window_Show(*a, shown);
  }
}
Documents Application::Documents() const { return ::cadapp::Documents(d_); }
Document Application::ActiveDocument() const {
  auto a = d_.lock();
  return a ? Document(a->active) : Document();
}
void Application::ActiveDocument(const Document& document) {
  auto a = d_.lock();
  auto doc = document.data().lock();
  if (!a || !doc || doc->app.lock() != a) return;
  Model_Activate(*a, doc);
}
std::string Application::DrawingFolder() const {
  auto a = d_.lock();
  return a ? a->settings.drawingFolder : std::string();
}

// ---- Documents --------------------------------------------------------------------------
int Documents::Count() const {
  auto a = app_.lock();
  return a ? static_cast<int>(a->documents.size()) : 0;
}
Document Documents::Item(int index) const {
  auto a = app_.lock();
  if (!a || index < 0 || index >= static_cast<int>(a->documents.size())) return Document();
  return Document(a->documents[index]);
}
Document Documents::add() {
  auto a = app_.lock();
  if (!a) return Document();
  auto doc = Model_NewDocument(a);
  a->documents.push_back(doc);
  Model_Activate(*a, doc);
  Model_Changed(doc);
  return Document(doc);
}

}  // namespace cadapp

// ---- Settings and registry ----------------------------------------------------------------------
std::string CadApp_DefaultDrawingFolder(std::string_view workingFolder) {
  std::string base(workingFolder);
  if (base.empty()) {
    const char* home = std::getenv("HOME");
    base = home ? home : ".";
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/CAD图纸";
}

namespace {

// At the end of the process the drawings of the applications still running are
// written: a host without an event loop that never quits its application loses nothing.
void WriteChangedDrawingsAtExit() {
  for (const auto& r : Registry())
    if (auto app = r.app.lock()) cadapp::Model_WriteChangedDrawings(*app);
}

}  // namespace

CadRunningApplication::CadRunningApplication(std::string_view className, CadAppSettings settings)
    : app_(std::make_shared<cadapp::ApplicationData>()) {
  if (settings.drawingFolder.empty()) settings.drawingFolder = CadApp_DefaultDrawingFolder("");
  if (settings.templateFolder.empty()) settings.templateFolder = Sys_RunPath("模板");
  Sys_MakeFolders(settings.drawingFolder);
  // The registry is made before the exit handler is registered, so it outlives the handler.
  Registry();
  static const bool writesAtExit = std::atexit(WriteChangedDrawingsAtExit) == 0;
  (void)writesAtExit;
  app_->self = app_;
  app_->settings = std::move(settings);
  if (app_->settings.openFirstDrawing) application().Documents().add();
  Registry().push_back({std::string(className), app_});
}

CadRunningApplication::~CadRunningApplication() { Close(); }

cadapp::Application CadRunningApplication::application() const { return cadapp::Application(app_); }

void CadRunningApplication::Close() {
  if (!app_) return;
  auto& registry = Registry();
  std::erase_if(registry, [this](const Registration& r) { return r.app.lock() == app_ || r.app.expired(); });
  // Drawings still waiting for their write are written before the application goes.
  cadapp::Model_WriteChangedDrawings(*app_);
  cadapp::Window_Destroy(*app_);
  app_.reset();
}

cadapp::Application CadApp_GetRunning(std::string_view className) {
  for (const auto& r : Registry())
    if (r.className == className && !r.app.expired()) return cadapp::Application(r.app);
  return cadapp::Application();
}

void CadApp_ScriptPick(const cadapp::Application& app, CadPickScript pick) {
  if (auto a = app.data().lock()) a->picks.push_back(std::move(pick));
}
