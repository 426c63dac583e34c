/*
 * Builds a windowless desktop GL context step by step: a surfaceless display, a configuration, a
 * context, then a pbuffer, which are made current together. The handles live in one object that
 * starts out with EGL's "none" values, so the destroy function can take it at whatever stage
 * creation stopped. Creation relies on this: a failing step records its reason and hands the
 * half-built object to the same destroy function that callers use.
 */
#include "port/gl/gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

struct GlOffscreenContext {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
};

namespace {

// The entry point is an extension, so its address is fetched at run time. A missing entry point
// gives EGL_NO_DISPLAY, so the caller needs one test only.
EGLDisplay surfacelessDisplay() {
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return EGL_NO_DISPLAY;
  return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

// eglGetError reports on the latest EGL call of the thread and resets the code, so this has to run
// directly after the failed step.
std::string eglFailure(const char* step) {
  char code[16];
  snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
  return std::string(step) + " failed (EGL error " + code + ")";
}

// The board's format; the depth request falls back to 24 bits where the driver
// offers no 32-bit depth buffer (Mesa's pbuffers stop at 24).
bool chooseConfig(EGLDisplay display, EGLConfig& config) {
  // The depth is a minimum: 32 is tried first, then 24.
  for (int depth : {kGlBoardPixelFormat.depthBits, 24}) {
    const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                                 EGL_DEPTH_SIZE, depth,
                                 EGL_STENCIL_SIZE, kGlBoardPixelFormat.stencilBits,
                                 EGL_NONE};
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, with a count of 0, so both are tested.
    if (eglChooseConfig(display, attributes, &config, 1, &count) && count > 0) return true;
  }
  return false;
}

}  // namespace

GlOffscreenContext* Gl_CreateOffscreenContext(int width, int height, std::string& error) {
  auto* result = new GlOffscreenContext;
  // The reason arrives as a finished string, so eglGetError has been read before the clean-up
  // makes further EGL calls.
  auto fail = [&](std::string why) {
    error = std::move(why);
    Gl_DestroyOffscreenContext(result);
    return nullptr;
  };
  if (width < 1 || height < 1) return fail("the pbuffer needs at least one pixel");
  result->display = surfacelessDisplay();
  if (result->display == EGL_NO_DISPLAY) return fail("no surfaceless EGL display (Mesa's EGL is needed)");
  EGLint major = 0, minor = 0;
  if (!eglInitialize(result->display, &major, &minor)) return fail(eglFailure("eglInitialize"));
  // EGL's default API is OpenGL ES; without this call eglCreateContext would not make a desktop GL
  // context.
  if (!eglBindAPI(EGL_OPENGL_API)) return fail(eglFailure("eglBindAPI"));
  EGLConfig config;
  if (!chooseConfig(result->display, config)) return fail("no EGL configuration with a pbuffer for desktop GL");
  const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                      EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
  result->context = eglCreateContext(result->display, config, EGL_NO_CONTEXT, contextAttributes);
  if (result->context == EGL_NO_CONTEXT) return fail(eglFailure("eglCreateContext"));
  const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  result->surface = eglCreatePbufferSurface(result->display, config, surfaceAttributes);
  if (result->surface == EGL_NO_SURFACE) return fail(eglFailure("eglCreatePbufferSurface"));
  if (!Gl_MakeOffscreenCurrent(result)) return fail(eglFailure("eglMakeCurrent"));
  return result;
}

bool Gl_MakeOffscreenCurrent(GlOffscreenContext* context) {
  if (!context) return false;
  return eglMakeCurrent(context->display, context->surface, context->surface, context->context) == EGL_TRUE;
}

void Gl_DestroyOffscreenContext(GlOffscreenContext* context) {
  if (!context) return;
  if (context->display != EGL_NO_DISPLAY) {
    // EGL puts off destroying a context that is still current, so it is released first. A
    // different current context is left alone.
    if (context->context != EGL_NO_CONTEXT && eglGetCurrentContext() == context->context)
      eglMakeCurrent(context->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context->surface != EGL_NO_SURFACE) eglDestroySurface(context->display, context->surface);
    if (context->context != EGL_NO_CONTEXT) eglDestroyContext(context->display, context->context);
  }
  delete context;
}
