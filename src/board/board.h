// Drawing board: the plan shapes of the object kinds, the slab, stairs and
// dimension figures, and the board's stroke font.
//
// Every routine here draws in immediate-mode GL on the current context, in the
// object's local frame (origin at the object's position, x along its length, y
// along its width, counter-clockwise seen from +z). They draw geometry only: the
// colour, line width, matrix stack and pick names are the caller's. Lengths are
// millimetres. A point is an array of three doubles (x, y, z) that the caller owns;
// routines given a shorter array draw nothing.
#pragma once
#include <span>
#include <string_view>

using BoardPoint = std::span<const double>;

// ---- Vertices, normals and circles ----------------------------------------------
void Board_EmitVertex(BoardPoint point);  // glVertex3d
void Board_SetNormal(BoardPoint vector);  // glNormal3d
// Normal (p1 - p2) x (p2 - p3), not normalised: +z with twice the triangle's area
// for three counter-clockwise points in a plane of constant z.
void Board_SetNormalFromPoints(BoardPoint p1, BoardPoint p2, BoardPoint p3);
// 36 vertices at 0, 10, ..., 350 degrees; GL_POLYGON when fill and fillEnable are
// both non-zero, else GL_LINE_LOOP. 0 (nothing drawn) for a radius below -1e-7.
int Board_DrawPlanCircle(BoardPoint centre, double radius, int fill, int fillEnable);
// Triangle p1 p2 p3 with its normal; GL_TRIANGLES when fill and fillEnable are both
// non-zero, else GL_LINE_LOOP. 0 (nothing drawn) when two points coincide.
int Board_DrawTriangle(BoardPoint p1, BoardPoint p2, BoardPoint p3, int fill, int fillEnable);
// Rectangle with one corner at point and sides sizeX, sizeY along +x, +y; 0
// (nothing drawn) unless both sizes exceed 1e-7.
int Board_DrawPlanCornerRect(BoardPoint corner, double sizeX, double sizeY, int fill, int fillEnable);

// ---- Outline of four points ---------------------------------------------------------------
// One GL_LINE_LOOP through p1, p2, p3, p4 in this order, after setting the line width
// to settings cell (6,15), which stays set. The drag preview's rectangles and the 3D
// model's selection boxes; Scene3D_DrawQuadOutline is another name for it.
void Scene3D_DrawOutlineQuad(BoardPoint p1, BoardPoint p2, BoardPoint p3, BoardPoint p4);

// ---- Plan shapes of the object kinds --------------------------------------------------
// L, W: the row's length and width; z: height offset (callers pass 0), every
// vertex lies at z = -z/2.
void Board_DrawPlanRect(float L, float W, float z, int filled);
void Board_DrawPlanBeam(float L, float W, float z);            // the rectangle's outline
void Board_DrawPlanCornerRight(float L, float W, float z);     // bottom and right edges
void Board_DrawPlanCornerLeft(float L, float W, float z);      // bottom and left edges
void Board_DrawPlanAngleSection(float L, float W, float z);    // as the left corner
void Board_DrawPlanOmegaSection(float L, float W, float z);
void Board_DrawPlanHSection(float L, float W, float z);
void Board_DrawPlanRoundEndedBar(float L, float W, float z);   // two sides and two end circles
void Board_DrawPlanLippedChannel(float L, float W, float z, float lip);
// Three sides, open towards +y; dashed unless solid is non-zero.
void Board_DrawPlanOpenBox(float L, float W, float z, int solid);
void Board_DrawPlanMeshPanel(float L, float W, float z, int ignored);  // always dashed
void Board_DrawPlanArrow(float ignoredLength, float W, float z);      // length W along +y
void Board_DrawPlanHeightMark(float W);                                // (0,0,0) to (-W,0,0)

// ---- Deck slab and stairs ------------------------------------------------------------
// The slab outline and, when joints is 1, the deck panel joints across the width;
// slabDeckList is the slab's "/"-joined parameter list (field 0 the panel width,
// field 8 the minimum filler width).
void Board_DrawPlanDeckSlab(float L, float W, float z, std::string_view slabDeckList, int joints);
// Stairs plan: width B, length A, height H, stringer inset u, treadCount n (n + 1
// tread lines), tread pitch s, slab overlap v, first-tread offset d.
void Board_DrawPlanStairs(float B, float A, float H, float unused, float u, int treadCount, float s, float v,
                          float d);

// ---- Settings the font reads --------------------------------------------------------------
// Values of settings cells, filled by the caller from the settings table.
struct BoardFontCells {
  float cell2_11 = 0;  // cell (2,11): moves a number's row right by 0.35 x its value; 0 when not a number
};

// ---- Dimension --------------------------------------------------------------------------
// Extension lines, dimension line with open arrowheads and the length written above,
// for the measured length L, figure size W and extension g. textScale and flag are
// passed by callers (0.6 and 1) and not read.
void Board_DrawDimension(float L, float W, float textScale, int flag, float g, const BoardFontCells& cells);

// ---- Stroke font: text layout --------------------------------------------------------------
// Each byte of a text's GB18030 form is one cell, 0.7 x size wide; letters (either
// case) draw the capital's glyph at size, digits at 0.8 x size; other cells stay
// empty. The row is centred on the current origin with its baseline on it, and the
// model-view matrix ends where it began.
void Font_DrawText(std::string_view utf8Text, int size);
// The value's decimal text drawn with the digit and point glyphs at size; the third
// argument is not used.
void Font_DrawNumber(float value, int size, BoardPoint unused, const BoardFontCells& cells);
// One character at the current origin: a letter at size, a digit at 0.8 x size.
void Font_DrawGlyph(char character, int size);
// One of "0" to "9" and "." at size at the current origin.
void Font_DrawDigit(char character, int size);

// ---- Stroke font: glyphs ------------------------------------------------------------------
// The glyph of "A" to "Z", "0" to "9" or "." with its cell's baseline centre at
// origin and glyph size s. False when nothing was drawn: no such glyph, an origin of
// fewer than three coordinates, or the "1" and the "." below size 1.
bool Font_Glyph(char glyph, BoardPoint origin, double size);
// The F on its own, as the rack frame outlines draw it after their label.
bool Font_GlyphF(BoardPoint origin, double size);
// Circular arc from start to end degrees (counter-clockwise, 0 .. 360) in segments
// steps of whole degrees; flag 0 means 18 segments. 0 when refused (radius not above
// 1e-7, start = end, a full circle, no segments, or a step below one degree).
int Font_DrawArc(BoardPoint centre, double radius, int start, int end, int segments, int flag);
// Current normal a - b.
void Font_SetNormalBetween(BoardPoint a, BoardPoint b);

// ---- The board: context, scene, plan, frame outlines, camera, layout page ---------------------
#include "board/board_widget.h"    // 画板1 and the controls of the layout page
#include "board/camera.h"          // CameraState, named views, 3D switches, zoom, wheel
#include "board/frame_outlines.h"  // rack frame outline lists and the rack file numbers
#include "board/layout_page.h"     // 布局 and 模型, the A4 fit, frame bars and panels
#include "board/plan_drawing.h"    // the 2D plan of 物体库, grips, pick names
#include "board/projection.h"      // GL context, projection, last frame, Board_Pick
#include "board/scene.h"           // render pass, refreshes, DisplayListIds
#include "board/summary_texts.h"   // the production summary over the frame
