// An offscreen framebuffer on the current GL context: colour and depth buffers of
// a given size that drawing goes to while it is bound, for pictures larger than the
// board (the enlarged page image renders tile by tile into one of these).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct GlFramebuffer;  // a framebuffer object with its two render buffers

// Makes a framebuffer of width x height pixels (RGBA 8 bits, depth 24 bits) on the
// current context and binds it; the binding that was current before is kept.
// nullptr with the reason in error when the context cannot.
GlFramebuffer* Gl_CreateFramebuffer(int width, int height, std::string& error);
int Gl_FramebufferWidth(const GlFramebuffer* framebuffer);
int Gl_FramebufferHeight(const GlFramebuffer* framebuffer);
// The pixels, RGBA, rows from the top down (GL's rows turned over).
std::vector<std::uint8_t> Gl_ReadFramebuffer(const GlFramebuffer* framebuffer);
// Deletes the framebuffer on the current context and binds the one kept at creation.
void Gl_DestroyFramebuffer(GlFramebuffer* framebuffer);
