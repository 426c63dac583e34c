// plug_rackmedium, plug_racksubheavy, plug_rackheavy: compile the 3D models of one
// rack file into the current GL context: list N the main frame, N + 1 the sub frame,
// N + 2 the goods of a frame. The stand-ins draw plain boxes of their class's frame
// height; the rack file only has to exist.
#include <GL/gl.h>
#include <sys/stat.h>

#include "standin.h"

namespace {

constexpr float kDepth = 1000, kUpright = 80, kBay = 2300;

// An axis-parallel box from (x0, y0, z0) to (x1, y1, z1) as six quads.
void box(float x0, float y0, float z0, float x1, float y1, float z1) {
  const float v[8][3] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                         {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
  const int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 3, 7, 4}, {1, 2, 6, 5}};
  glBegin(GL_QUADS);
  for (const auto& f : faces)
    for (int i : f) glVertex3fv(v[i]);
  glEnd();
}

void frame(float height) {
  box(0, 0, 0, kUpright, kDepth, height);
  box(kBay - kUpright, 0, 0, kBay, kDepth, height);
}

}  // namespace

const char* Standin_Run(const char*, const char* argument, int value) {
  struct stat info {};
  if (!argument || stat(argument, &info) != 0) return "找不到货架文件";
  const float height = STANDIN_FRAME_HEIGHT;
  glNewList(static_cast<GLuint>(value), GL_COMPILE);
  frame(height);
  glEndList();
  glNewList(static_cast<GLuint>(value + 1), GL_COMPILE);
  box(kBay - kUpright, 0, 0, kBay, kDepth, height);  // a sub frame shares one upright pair with its neighbour
  glEndList();
  glNewList(static_cast<GLuint>(value + 2), GL_COMPILE);
  box(kUpright, 50, 0, kBay - kUpright, kDepth - 50, height * 0.3f);
  glEndList();
  return "模型已生成";
}

STANDIN_ENTRIES(外部接口_生成列表)
