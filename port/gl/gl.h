// The GL context of the drawing board.
//
// Drawing code includes this header and makes plain legacy GL calls (immediate
// mode, display lists, the selection buffer, GLU) on whatever context is current;
// it never creates, selects or checks a context itself.
//
// In the app the board is a QOpenGLWidget. Qt makes the widget's context current
// before it calls initializeGL, resizeGL and paintGL, so the board's handlers call
// the drawing routines from there; work outside those handlers (compiling display
// lists after an edit, picking on a press) first calls makeCurrent() on the widget
// and doneCurrent() afterwards. The widget asks for a compatibility profile with
// the format below (display lists and GL_SELECT need it). QOpenGLWidget has no
// context under the offscreen Qt platform, so a test that shows the board runs
// under Xvfb.
//
// Everywhere else (tests, drawing without a window) an offscreen context stands in:
// an EGL pbuffer on the surfaceless platform, which Mesa's llvmpipe gives as a
// compatibility profile. GL_FEEDBACK and GL_SELECT need a bound surface, hence the
// pbuffer rather than a context without a surface.
#pragma once
#include <GL/gl.h>
#include <GL/glu.h>

#include <string>

// ---- Pixel format of the board -------------------------------------------------
struct GlPixelFormat {
  int colourBits;     // red + green + blue
  int depthBits;
  int stencilBits;
  bool doubleBuffer;
};
// RGBA with 24 colour bits, 32 depth bits, no stencil, double buffered.
inline constexpr GlPixelFormat kGlBoardPixelFormat{24, 32, 0, true};

// ---- Offscreen context -------------------------------------------------------------
struct GlOffscreenContext;  // an EGL display, context and pbuffer surface

// Makes a compatibility-profile context with a pbuffer of width x height pixels
// and makes it current. nullptr with the reason in error when it cannot.
GlOffscreenContext* Gl_CreateOffscreenContext(int width, int height, std::string& error);
// Makes the context (and its pbuffer) current again; false when that fails.
bool Gl_MakeOffscreenCurrent(GlOffscreenContext* context);
// Releases the context; when it is current, no context is current afterwards.
void Gl_DestroyOffscreenContext(GlOffscreenContext* context);
