// plug_lightload: lights the scene in the GL context that is current during the call,
// and gives it the steel texture that the textured upright webs bind.
// plug_lightsetup: the light settings; after a change the scene is refreshed through
// the module's published callback.
#include <GL/gl.h>

#include "standin.h"

#ifdef STANDIN_LIGHT_LOAD
#include <dlfcn.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The textured webs bind texture object 1 and read their offset and repeat from these
// cells; a layout that leaves a cell empty gets the template's value.
constexpr GLuint kWebTexture = 1;
constexpr const char* kWebTextureFile = "纹理/钢纹.pgm";
constexpr int kLargestTextureSide = 1024;
const struct {
  int row, column;
  const char* text;
} kWebTextureCells[] = {
    {2, 35, "0"},   // horizontal offset
    {35, 30, "0"},  // vertical offset = -(35,30) / (35,29)
    {35, 29, "1"},
    {4, 35, "1"},   // repeats along the sweep
};

struct GreyImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> texels;
};

// The next number of a plain (P2) grey map, comments skipped; -1 when there is none.
long nextNumber(std::istream& in) {
  for (;;) {
    in >> std::ws;
    if (in.peek() != '#') break;
    std::string comment;
    std::getline(in, comment);
  }
  long n = -1;
  if (!(in >> n)) return -1;
  return n;
}

// The image, or an empty one when the file is missing, not a P2 grey map, larger than
// kLargestTextureSide on a side, or short of texels.
GreyImage readGreyMap(const std::string& path) {
  std::ifstream file(path);
  std::string magic;
  if (!(file >> magic) || magic != "P2") return {};
  const long width = nextNumber(file), height = nextNumber(file), top = nextNumber(file);
  if (width < 1 || height < 1 || width > kLargestTextureSide || height > kLargestTextureSide || top < 1 || top > 255)
    return {};
  GreyImage image{static_cast<int>(width), static_cast<int>(height), {}};
  image.texels.reserve(static_cast<std::size_t>(width * height));
  for (long i = 0; i < width * height; ++i) {
    const long v = nextNumber(file);
    if (v < 0 || v > top) return {};
    image.texels.push_back(static_cast<std::uint8_t>(v * 255 / top));
  }
  return image;
}

// The folder this library was loaded from: the run folder of the suite.
std::string ownFolder() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&readGreyMap), &info) || !info.dli_fname) return ".";
  const std::string path = info.dli_fname;
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Texture object 1 of the current context, made once per context from the steel grain
// in the run folder; a context that already has one keeps it.
void makeWebTexture() {
  if (glIsTexture(kWebTexture)) return;
  const GreyImage image = readGreyMap(ownFolder() + "/" + kWebTextureFile);
  if (image.texels.empty()) return;
  GLint bound = 0, alignment = 4;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glBindTexture(GL_TEXTURE_2D, kWebTexture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, image.width, image.height, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
               image.texels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

void fillEmptyWebTextureCells(SettingsTableBlock* table) {
  for (const auto& c : kWebTextureCells)
    if (*SettingsBlock_Read(table, c.row, c.column) == '\0') SettingsBlock_Write(table, c.row, c.column, c.text);
}

}  // namespace

const char* Standin_Run(const char*, const char* argument, int) {
  if (!glGetString(GL_VERSION)) return "没有图形环境";  // no current context: nothing to light
  makeWebTexture();
  if (SettingsTableBlock* table = SettingsBlock_FromAddressText(argument)) fillEmptyWebTextureCells(table);
  const GLfloat position[] = {1.0f, 1.0f, 2.0f, 0.0f};
  const GLfloat diffuse[] = {0.9f, 0.9f, 0.9f, 1.0f};
  const GLfloat ambient[] = {0.3f, 0.3f, 0.3f, 1.0f};
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glEnable(GL_LIGHT0);
  glEnable(GL_LIGHTING);
  glEnable(GL_COLOR_MATERIAL);
  return "灯光已加载";
}
#endif

#ifdef STANDIN_LIGHT_SETUP
const char* Standin_Run(const char*, const char* argument, int) {
  SettingsTableBlock* table = SettingsBlock_FromAddressText(argument);
  if (!table) return "没有设置表";
  if (PluginCallback refresh = SettingsBlock_Callback(table, kCallbackRowRefreshScene)) refresh();
  return "灯光已设置";
}
#endif

STANDIN_ENTRIES(外部接口_短消息)
