// The GL calls of the board's drawing as a fuzz harness sees them, on a real
// offscreen context: every glBegin, glEnd and glVertex3d of the program passes
// through here on its way to GL. A glBegin inside a glBegin, a glEnd without one,
// a GL error raised by the calls between a glBegin and its glEnd, and a figure that
// issues more vertices than its cap each break a property at once (an unbounded
// loop is thus caught at its first vertex above the cap, not by a time-out).
//
// glGetError may not be called inside glBegin ... glEnd, so the errors of the calls
// in between are read right after glEnd; an error raised before the glBegin (a line
// width of 0 or less, which GL refuses without harm) is taken off before it.
//
// The definitions below replace GL's own entry points in the program, so this header
// is included by exactly one file of each harness.
#pragma once
#include <dlfcn.h>

#include <cstddef>
#include <string>
#include <vector>

#include "fuzz.h"
#include "port/gl/gl.h"

struct GlWatch {
  bool open = false;                 // inside glBegin ... glEnd
  std::size_t vertices = 0;          // since the last Fuzz_GlStartFigure
  std::size_t cap = 0;               // vertices a figure may issue; 0 for no cap
  std::size_t outsideErrors = 0;     // errors raised outside glBegin ... glEnd
  std::vector<double>* origins = nullptr;  // when set: the x translation of the model-view at each glBegin
};

inline GlWatch& Fuzz_GlWatch() {
  static GlWatch watch;
  return watch;
}

// Starts the count of a figure's vertices.
inline void Fuzz_GlStartFigure(std::size_t cap) {
  Fuzz_GlWatch().vertices = 0;
  Fuzz_GlWatch().cap = cap;
}

inline GLint Fuzz_GlInteger(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

// The model-view matrix is the identity, exactly (a drawing that pops what it pushes
// ends on the matrix it started from).
inline void Fuzz_GlCheckModelViewIdentity() {
  GLdouble m[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, m);
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row) FUZZ_CHECK(m[column * 4 + row] == (row == column ? 1 : 0));
}

// Takes the errors raised so far off the context (outside glBegin ... glEnd only).
inline std::size_t Fuzz_GlDrainErrors() {
  std::size_t n = 0;
  while (glGetError() != GL_NO_ERROR && n < 64) ++n;
  return n;
}

namespace gl_watch_detail {
template <typename Function>
Function real(const char* name) {
  Function f = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
  if (!f) Fuzz_Fail("a GL entry point is missing");
  return f;
}
}  // namespace gl_watch_detail

extern "C" void glBegin(GLenum mode) {
  static auto realBegin = gl_watch_detail::real<void (*)(GLenum)>("glBegin");
  GlWatch& watch = Fuzz_GlWatch();
  if (watch.open) Fuzz_Fail("glBegin inside glBegin ... glEnd");
  watch.outsideErrors += Fuzz_GlDrainErrors();
  if (watch.origins) {
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    watch.origins->push_back(m[12]);
  }
  realBegin(mode);
  watch.open = true;
}

extern "C" void glEnd() {
  static auto realEnd = gl_watch_detail::real<void (*)()>("glEnd");
  GlWatch& watch = Fuzz_GlWatch();
  if (!watch.open) Fuzz_Fail("glEnd without glBegin");
  realEnd();
  watch.open = false;
  if (glGetError() != GL_NO_ERROR) Fuzz_Fail("a GL call between glBegin and glEnd failed");
}

extern "C" void glVertex3d(GLdouble x, GLdouble y, GLdouble z) {
  static auto realVertex = gl_watch_detail::real<void (*)(GLdouble, GLdouble, GLdouble)>("glVertex3d");
  GlWatch& watch = Fuzz_GlWatch();
  if (!watch.open) Fuzz_Fail("a vertex outside glBegin ... glEnd");
  if (watch.cap != 0 && ++watch.vertices > watch.cap) Fuzz_Fail("a figure issues more vertices than its cap");
  realVertex(x, y, z);
}

// A real offscreen context for the whole fuzz process, current from the first call.
inline void Fuzz_GlContext() {
  static GlOffscreenContext* context = [] {
    std::string error;
    GlOffscreenContext* made = Gl_CreateOffscreenContext(16, 16, error);
    if (!made) {
      std::fprintf(stderr, "no offscreen GL context: %s\n", error.c_str());
      Fuzz_Fail("the harness needs a GL context");
    }
    return made;
  }();
  (void)context;
}
