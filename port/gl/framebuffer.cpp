// Framebuffer objects are core since GL 3.0; Mesa's libGL exports their entry points.
#define GL_GLEXT_PROTOTYPES 1
#include "port/gl/framebuffer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

// Framebuffer objects are not shared between contexts, so reading and destroying need the context
// that was current at creation.
struct GlFramebuffer {
  GLuint framebuffer = 0;
  GLuint colour = 0;
  GLuint depth = 0;
  GLint previous = 0;  // the framebuffer bound before this one
  int width = 0;
  int height = 0;
};

GlFramebuffer* Gl_CreateFramebuffer(int width, int height, std::string& error) {
  GLint limit = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limit);
  // A refused size leaves before anything is allocated or bound. With a limit of 16384, a side of
  // 16384 passes and 16385 fails.
  if (width < 1 || height < 1 || width > limit || height > limit) {
    error = "framebuffer size " + std::to_string(width) + " x " + std::to_string(height) + " outside 1 .. " +
            std::to_string(limit);
    return nullptr;
  }
  auto* result = new GlFramebuffer;
  result->width = width;
  result->height = height;
  // Read before the new framebuffer is bound; afterwards the query would give the new name, and
  // destroying could not return to the earlier target.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &result->previous);
  glGenFramebuffers(1, &result->framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, result->framebuffer);
  glGenRenderbuffers(1, &result->colour);
  glBindRenderbuffer(GL_RENDERBUFFER, result->colour);
  // Storage goes to the renderbuffer bound at the moment, so each buffer is bound before it is
  // sized.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, result->colour);
  glGenRenderbuffers(1, &result->depth);
  glBindRenderbuffer(GL_RENDERBUFFER, result->depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, result->depth);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    error = "the framebuffer is not complete";
    // Destroying also rebinds the previous framebuffer, so a failed creation leaves drawing where
    // it went before.
    Gl_DestroyFramebuffer(result);
    return nullptr;
  }
  return result;
}

int Gl_FramebufferWidth(const GlFramebuffer* framebuffer) { return framebuffer ? framebuffer->width : 0; }
int Gl_FramebufferHeight(const GlFramebuffer* framebuffer) { return framebuffer ? framebuffer->height : 0; }

std::vector<std::uint8_t> Gl_ReadFramebuffer(const GlFramebuffer* framebuffer) {
  if (!framebuffer) return {};
  // Four bytes a pixel, counted in size_t: 20000 x 30000 pixels take 2,400,000,000 bytes, more
  // than an int holds.
  const std::size_t row = static_cast<std::size_t>(framebuffer->width) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(framebuffer->height));
  GLint bound = 0;
  // Only the read binding is switched and put back, so the target of drawing stays the same.
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer->framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, framebuffer->width, framebuffer->height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
  std::vector<std::uint8_t> topDown(bottomUp.size());
  // GL's row 0 is the bottom one. With height 3, y = 0 copies row 2, y = 1 row 1 and y = 2 row 0.
  for (int y = 0; y < framebuffer->height; ++y)
    std::memcpy(topDown.data() + row * static_cast<std::size_t>(y),
                bottomUp.data() + row * static_cast<std::size_t>(framebuffer->height - 1 - y), row);
  return topDown;
}

void Gl_DestroyFramebuffer(GlFramebuffer* framebuffer) {
  if (!framebuffer) return;
  // This binds the framebuffer noted at creation, whatever is bound now. Nested framebuffers
  // therefore have to be destroyed in reverse order of creation.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer->previous));
  glDeleteRenderbuffers(1, &framebuffer->colour);
  glDeleteRenderbuffers(1, &framebuffer->depth);
  glDeleteFramebuffers(1, &framebuffer->framebuffer);
  delete framebuffer;
}
