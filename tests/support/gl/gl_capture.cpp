/*
 * Turns what a drawing function sends to OpenGL into data that tests can compare.
 * Test_CaptureGeometry runs the drawing in feedback mode under a known view, while the glBegin and
 * glEnd defined here add marks to the stream and note GL state in a shared log; parseFeedback then
 * joins both into primitives in world units. Test_PickWorld runs a drawing in selection mode and
 * returns the hits in a small square. Both need a current GL context, and both repeat the drawing
 * with a buffer four times larger when it overflows, so the drawing must give the same result when
 * run again.
 */
#include "support/gl/gl_capture.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Every glBegin of the test program passes through here first: a pass-through token
// carrying the mode goes into the feedback buffer ahead of the primitive, so the
// capture can tell one glBegin ... glEnd from the next (Mesa writes no line reset
// tokens) and knows its mode. Outside feedback mode GL ignores the token. While a
// capture runs, a second token (a negative index) ties the primitive to the state
// noted at its glBegin and glEnd: line width and stipple, the normal and colour.
namespace {
// Separates the two kinds of mark: GL_LINES (1) is sent as 100001, which a float holds exactly,
// while state marks are negative. Values from 0 up to this one are ignored by the parser.
constexpr float kBeginMark = 100000.0f;
using BeginFunction = void (*)(GLenum);
using EndFunction = void (*)();

struct PrimitiveState {
  std::array<double, 3> normal{};
  std::array<double, 4> colour{};
  double lineWidth = 0;
  bool stipple = false;
  GLint stipplePattern = 0, stippleRepeat = 0;
};

// One log serves the whole process. It is replaced at the start of each capture attempt, so its
// indices match the marks in that attempt's buffer.
struct StateLog {
  bool capturing = false;
  std::vector<PrimitiveState> states;
  long open = -1;  // the state of the glBegin in progress, -1 for none
};
StateLog& stateLog() {
  static StateLog log;
  return log;
}

// A glBegin compiled into a display list has no state of its own to note.
bool noting() {
  // GL_LIST_INDEX is nonzero while a list is being compiled. State queries run at once even then,
  // so they would give the state at compile time, not at the time of the call.
  if (!stateLog().capturing) return false;
  GLint list = 0;
  glGetIntegerv(GL_LIST_INDEX, &list);
  return list == 0;
}
}  // namespace

extern "C" void glBegin(GLenum mode) {
  // RTLD_NEXT finds the definition after this one in the search order, the GL library's; asking
  // for the plain name could lead back here.
  static BeginFunction real = reinterpret_cast<BeginFunction>(dlsym(RTLD_NEXT, "glBegin"));
  // Must come before the real glBegin, since GL rejects glPassThrough and state queries between
  // glBegin and glEnd.
  glPassThrough(kBeginMark + static_cast<float>(mode));
  StateLog& log = stateLog();
  log.open = -1;
  if (noting()) {
    PrimitiveState state;
    GLdouble width = 0;
    glGetDoublev(GL_LINE_WIDTH, &width);
    state.lineWidth = width;
    state.stipple = glIsEnabled(GL_LINE_STIPPLE) == GL_TRUE;
    glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &state.stipplePattern);
    glGetIntegerv(GL_LINE_STIPPLE_REPEAT, &state.stippleRepeat);
    log.open = static_cast<long>(log.states.size());
    log.states.push_back(state);
    // One is added because index 0 has no negative: state 0 is sent as -1 and state 4 as -5.
    glPassThrough(-static_cast<float>(log.open + 1));
  }
  real(mode);
}

extern "C" void glEnd() {
  static EndFunction real = reinterpret_cast<EndFunction>(dlsym(RTLD_NEXT, "glEnd"));
  // The primitive must be ended before the queries below are legal. They therefore give the last
  // normal and colour set, not those of the first vertex.
  real();
  StateLog& log = stateLog();
  if (log.open < 0) return;
  PrimitiveState& state = log.states[static_cast<std::size_t>(log.open)];
  glGetDoublev(GL_CURRENT_NORMAL, state.normal.data());
  glGetDoublev(GL_CURRENT_COLOR, state.colour.data());
  log.open = -1;
}

GlTestContext::GlTestContext() {
  std::string error;
  context = Gl_CreateOffscreenContext(64, 64, error);
  if (!context) ADD_FAILURE() << "no offscreen GL context: " << error;
}

GlTestContext::~GlTestContext() { Gl_DestroyOffscreenContext(context); }

// Polygons take precedence over segments and give their distinct vertices in order of first
// appearance, compared exactly: a quad split into (v0, v1, v3), (v1, v2, v3) gives v0, v1, v3, v2.
std::vector<GlPoint> GlPrimitive::points() const {
  std::vector<GlPoint> result;
  auto same = [](const GlPoint& a, const GlPoint& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  if (!polygons.empty()) {
    for (const auto& polygon : polygons)
      for (const GlPoint& p : polygon)
        if (std::none_of(result.begin(), result.end(), [&](const GlPoint& q) { return same(p, q); }))
          result.push_back(p);
    return result;
  }
  for (const auto& segment : segments) {
    // GL_LINES segments are independent and keep both ends. Other modes share ends, so a loop over
    // A, B, C gives A, B, C, A.
    if (mode == GL_LINES || result.empty()) result.push_back(segment[0]);
    result.push_back(segment[1]);
  }
  return result;
}

std::vector<GlPoint> GlPrimitive::quadCorners() const {
  std::vector<GlPoint> corners;
  auto same = [](const GlPoint& a, const GlPoint& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  if (polygons.size() % 2 != 0) ADD_FAILURE() << "a quad primitive of " << polygons.size() << " triangles";
  for (std::size_t i = 0; i + 1 < polygons.size(); i += 2) {
    const auto& first = polygons[i];
    const auto& second = polygons[i + 1];
    // Both triangles must share the diagonal v1-v3 at these positions, or the corners below would
    // come out in the wrong order.
    if (first.size() != 3 || second.size() != 3 || !same(first[1], second[0]) || !same(first[2], second[2])) {
      ADD_FAILURE() << "a quad split other than (v0, v1, v3), (v1, v2, v3)";
      return {};
    }
    corners.insert(corners.end(), {first[0], first[1], second[1], first[2]});
  }
  return corners;
}

namespace {

// Saves what the capture and the pick change; restores it on destruction.
struct SavedView {
  SavedView() {
    glPushAttrib(GL_VIEWPORT_BIT | GL_TRANSFORM_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
  }
  ~SavedView() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    // Comes last because the pops above switch the matrix mode, which this restores together with
    // the viewport.
    glPopAttrib();
  }
};

// Half the widest viewport GL allows, at most 8192: window coordinates then stay
// exact in single precision.
double viewportHalf() {
  GLint dims[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
  // A limit of 16384 gives 8192, and one of 4096 gives 2048.
  return std::min(8192, std::min(dims[0], dims[1]) / 2);
}

struct FeedbackReader {
  const std::vector<GLfloat>& buffer;
  std::size_t at = 0;
  double scale;    // world units per window unit
  double extent;
  GlPoint vertex() {
    // The viewport is centred on 0, so x and y need only scaling. Depth runs from 0 to 1 and is
    // mapped back to -extent..extent: with extent 1000, a depth of 0.75 is z = 500.
    GlPoint p{buffer[at] * scale, buffer[at + 1] * scale, (2.0 * buffer[at + 2] - 1.0) * extent};
    at += 3;
    return p;
  }
};

void noteState(GlPrimitive& primitive, std::size_t index) {
  const auto& states = stateLog().states;
  if (index >= states.size()) {
    ADD_FAILURE() << "a state mark without its state";
    return;
  }
  const PrimitiveState& state = states[index];
  primitive.hasState = true;
  primitive.normal = state.normal;
  primitive.colour = state.colour;
  primitive.lineWidth = state.lineWidth;
  primitive.stipple = state.stipple;
  primitive.stipplePattern = state.stipplePattern;
  primitive.stippleRepeat = state.stippleRepeat;
}

std::vector<GlPrimitive> parseFeedback(const std::vector<GLfloat>& buffer, std::size_t count, double scale,
                                       double extent) {
  std::vector<GlPrimitive> primitives;
  FeedbackReader reader{buffer, 0, scale, extent};
  auto current = [&]() -> GlPrimitive& {
    // Output that precedes any glBegin mark, such as a bitmap, still needs a primitive to hold it,
    // so one with mode 0 is made.
    if (primitives.empty()) primitives.push_back(GlPrimitive{0, {}, {}});
    return primitives.back();
  };
  while (reader.at < count) {
    const auto token = static_cast<GLenum>(buffer[reader.at++]);
    if (token == GL_PASS_THROUGH_TOKEN) {
      const float value = buffer[reader.at++];
      if (value >= kBeginMark) primitives.push_back(GlPrimitive{static_cast<GLenum>(value - kBeginMark), {}, {}});
      // glBegin sends the mode mark first, so the state belongs to the primitive just opened.
      if (value < 0) noteState(current(), static_cast<std::size_t>(-value) - 1);
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      GlPoint a = reader.vertex();
      GlPoint b = reader.vertex();
      current().segments.push_back({a, b});
    } else if (token == GL_POLYGON_TOKEN) {
      const auto n = static_cast<std::size_t>(buffer[reader.at++]);
      std::vector<GlPoint> polygon;
      for (std::size_t i = 0; i < n; ++i) polygon.push_back(reader.vertex());
      current().polygons.push_back(std::move(polygon));
    } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
               token == GL_COPY_PIXEL_TOKEN) {
      // Points, bitmaps and pixel rectangles carry one vertex and are kept as polygons of one
      // point.
      current().polygons.push_back({reader.vertex()});
    } else {
      ADD_FAILURE() << "unknown feedback token " << token;
      // The length of an unknown token's data is not known, so the rest of the buffer cannot be
      // read in step.
      break;
    }
  }
  return primitives;
}

}  // namespace

std::vector<GlPrimitive> Test_CaptureGeometry(const std::function<void()>& draw, double extent) {
  SavedView saved;
  const double half = viewportHalf();
  const auto h = static_cast<GLint>(half);
  glViewport(-h, -h, 2 * h, 2 * h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Fits -extent..extent into GL's clip volume. Geometry beyond it is clipped before feedback, so
  // extent must cover the whole drawing.
  glScaled(1.0 / extent, 1.0 / extent, 1.0 / extent);
  for (std::size_t size = 1 << 16;; size *= 4) {
    std::vector<GLfloat> buffer(size);
    // GL requires the buffer to be set before feedback mode is entered.
    glFeedbackBuffer(static_cast<GLsizei>(size), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    stateLog() = StateLog{true, {}, -1};
    glPushMatrix();
    draw();
    glPopMatrix();
    stateLog().capturing = false;
    // Leaving feedback mode returns the number of values written, or a negative number when the
    // buffer overflowed.
    const GLint count = glRenderMode(GL_RENDER);
    if (count >= 0) return parseFeedback(buffer, static_cast<std::size_t>(count), extent / half, extent);
    // Checked after a failed attempt, so sizes run from 2^16 to 2^28 values before giving up.
    if (size > (1u << 26)) {
      ADD_FAILURE() << "the feedback of the drawing does not fit in " << size << " values";
      return {};
    }
  }
}

std::vector<GlHit> Test_PickWorld(const std::function<void()>& draw, double x, double y, double halfSize) {
  SavedView saved;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(x - halfSize, x + halfSize, y - halfSize, y + halfSize, -1e6, 1e6);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  for (std::size_t size = 1 << 12;; size *= 4) {
    std::vector<GLuint> buffer(size);
    glSelectBuffer(static_cast<GLsizei>(size), buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    // glLoadName is an error on an empty name stack, so a first entry is pushed for the drawing to
    // replace.
    glPushName(0);
    glPushMatrix();
    draw();
    glPopMatrix();
    const GLint hits = glRenderMode(GL_RENDER);
    if (hits >= 0) {
      std::vector<GlHit> result;
      std::size_t at = 0;
      for (GLint i = 0; i < hits; ++i) {
        // A hit record holds the name count, the nearest and farthest depth as fractions of 2^32 -
        // 1, then the names; with two names it takes five values.
        const GLuint names = buffer[at];
        GlHit hit{{}, buffer[at + 1] / 4294967295.0, buffer[at + 2] / 4294967295.0};
        hit.names.assign(buffer.begin() + static_cast<long>(at) + 3, buffer.begin() + static_cast<long>(at + 3 + names));
        at += 3 + names;
        result.push_back(std::move(hit));
      }
      return result;
    }
    if (size > (1u << 24)) {
      ADD_FAILURE() << "the hits of the drawing do not fit in " << size << " values";
      return {};
    }
  }
}
