// The shape builders of the 3D model: faces, lines and quadrics in immediate-mode
// GL, emitted into whatever display list is being compiled (or drawn at once), in
// the caller's current frame and colour.
//
// Sizes are millimetres; a, b, c are the extents along X, Y, Z of a box centred on
// the origin. Every face goes through Scene3D_DrawQuad, whose normal is the plain
// cross product of its corners (not of unit length; the board enables
// GL_NORMALIZE), so the order of a face's corners sets which way it faces. Call
// them outside any glBegin ... glEnd. Unless said otherwise a builder sets no
// colour, leaves the model-view matrix as it found it and leaves the normal of its
// last face current. No builder checks its sizes: zero or negative sizes give
// degenerate or mirrored faces, drawn as computed.
#pragma once
#include <array>
#include <string_view>

using Scene3DPoint = std::array<double, 3>;  // x, y, z (mm)

// ---- Faces and the box --------------------------------------------------------------
// One GL_QUADS face p1, p2, p3, p4 with the normal (p1 - p3) x (p3 - p4).
void Scene3D_DrawQuad(const Scene3DPoint& p1, const Scene3DPoint& p2, const Scene3DPoint& p3,
                      const Scene3DPoint& p4);
// The six faces of the a x b x c box: bottom, +Y side, top, -Y side, -X end, +X end.
void Scene3D_DrawBox(double a, double b, double c);

// ---- Channels and C sections (open at both ends) ----------------------------------------
// Inverted channel along X: +Y side unless side is "左", the top, -Y side unless side
// is "右" (exact comparison).
void Scene3D_DrawCorbelBeam(double a, double b, double c, std::string_view side);
void Scene3D_DrawOpenTopBox(double a, double b, double c);  // the box without its top
// Lipped C along X: web at -Y, flanges at -Z and +Z, lips of height d at +Y.
void Scene3D_DrawSideCSection(double a, double b, double c, double d);
// Lipped C along X: web at -Z, walls at -Y and +Y, lips of width d in the top plane.
void Scene3D_DrawUpCSection(double a, double b, double c, double d);
// Lipped C along Z: web at -Y, flanges at -X and +X, lips of width lip (truncated
// toward zero to whole millimetres) in the +Y plane.
void Scene3D_DrawUprightCSection(double a, double b, double c, float lip);

// ---- Angles and the tapered rib ---------------------------------------------------------
void Scene3D_DrawAngleTopPosY(double a, double b, double c);     // +Y side (facing -Y), top
void Scene3D_DrawAngleBottomPosY(double a, double b, double c);  // bottom, +Y side (facing -Y)
void Scene3D_DrawAngleTopNegY(double a, double b, double c);     // top, -Y side
void Scene3D_DrawAngleBottomNegY(double a, double b, double c);  // bottom, -Y side
// Closed rib, c high at x = -a/2 and d high at x = +a/2 (its top slopes).
void Scene3D_DrawTaperedRib(double a, double b, double c, double d);

// ---- Cylinder, ring and the tube guardrail ---------------------------------------------
// Capped cylinder of radius r along Z from -h/2 to +h/2, n slices.
void Scene3D_DrawCylinder(double r, double h, int n);
// Flat annulus in the XY plane between radii r1 and r2; m slices, k rings.
void Scene3D_DrawRing(double r1, double r2, int m, int k);
// The red tube frame in the plane z = 0: length A along X (centred), height B along
// Y from y = 0, outer bend radius C of the two top corners, tube diameter D; the
// middle post when postOption is "三柱", the middle rail when railOption is "双梁".
// Leaves the colour red.
void Scene3D_DrawTubeGuardrail(float A, float B, float C, float D, std::string_view postOption,
                               std::string_view railOption);
// The quarter at y >= 0, x <= 0 of the ring of radii R - T to R, cut with clip planes
// 0 and 1, which are disabled afterwards.
void Scene3D_DrawTubeElbow(int R, int T);

// ---- Deck plates --------------------------------------------------------------------------
// Each draws its top edge lines in black, then its faces in (red, green, blue) with
// alpha 1, which stays current; colour parts are fractions 0 to 1.
// Interlocking plate: -Y wall c - d high ending in an inward return of width e; +Y
// wall ending in an outward flange of width f with an upturn of height g.
void Scene3D_DrawSteelDeckPlate(double a, double b, double c, double d, float e, float f, float g, double red,
                                double green, double blue);
// C plate: both walls with inward bottom lips of width d.
void Scene3D_DrawCDeckPlate(double a, double b, double c, float d, double red, double green, double blue);
// Edge plate: the top and the -Y wall with an inward bottom lip of width d.
void Scene3D_DrawEdgeDeckPlate(double a, double b, double c, float d, double red, double green, double blue);

// ---- Claws, shelf and plate shells (each saves and restores the model-view) ---------------
void Scene3D_DrawCantileverClaw(double a, double b, double c);  // -Y side and -X end
void Scene3D_DrawLeftClaw(double a, double b, double c);        // -Y side and +X end
void Scene3D_DrawRightClaw(double a, double b, double c);       // -Y side and -X end
// Tray: top, four sides and a bottom rim of width d (15 when |d| <= 1e-7).
void Scene3D_DrawShelf(double a, double b, double c, float d);
void Scene3D_DrawClosingBoard(double a, double b, double c);  // the box without its +Y side
// L-shaped guard at the corner x = +a/2, y = -b/2, standing from 3 mm above the
// bottom, free ends cut at 45 degrees, foot flanges of width d.
void Scene3D_DrawFootGuard(double a, double b, double c, double d);

// ---- Lines: wire mesh and selection box ---------------------------------------------------
// A grid of wires in the plane y = -b/2, horizontal every e, vertical every d, from
// the bottom and the -X edge, and the +X and top edges as border. A pitch below 1 mm
// (zero and negative included) draws no wire of its family.
void Scene3D_DrawWireMesh(double a, double b, double c, float d, float e);
// The dashed (0x0F0F) a x b box from z = -c/10 to 0.9 c as four outlines; leaves
// line stippling off.
void Scene3D_DrawSelectionBox(double a, double b, double c);

// ---- Upright section profiles (each saves and restores the model-view) -------------------
// Open profiles in the XZ plane swept along +Y from y = 0 to y = l, the web in the
// plane z = 0 and the section towards -z; the ends stay open.
// The Ω section: web half width h, depth d, flanges from depth e, sides s deep,
// flanges at x = +-w; seven faces, the web (the fourth) through
// Scene3D_DrawTexturedQuad.
void Scene3D_DrawOmegaSection(double l, double h, double d, double e, double s, double w);
// One half of the double Ω: as the Ω section with lips at depth d out to x = +-u and
// a groove in the web (bottom half width g, mouth half width k, depth t); thirteen
// faces, the left lip run from Q2 to Q1.
void Scene3D_DrawDoubleOmegaHalf(double l, double h, double d, double e, double s, double w, double u, double g,
                                 double k, double t);
// One GL_QUADS face with texture coordinates (0, 0), (1, 0), (1, r), (0, r) and the
// scene's texture object 1 bound (kBoardSceneTexture; none when the board's context
// found the name taken); the texture matrix is loaded with the translation
// (ox, -a / b, 0) (ox, a, b, r: settings cells (2,35), (35,30), (35,29), (4,35); a
// vertical offset of 0 when b is 0). Leaves the texture matrix and the texture
// coordinate (0, r) as set, no texture bound, and the model-view matrix current.
void Scene3D_DrawTexturedQuad(const Scene3DPoint& p1, const Scene3DPoint& p2, const Scene3DPoint& p3,
                              const Scene3DPoint& p4);

// ---- Beam sections (along X, centred; the profile ones save and restore the model-view) ----
// Trapezoid channel: bottom narrower by e on each side than the top, inturned lips of
// width d in the top plane, the middle of the top open.
void Scene3D_DrawTrapezoidChannel(double a, double b, double c, double d, float e);
// Closed b x c tube whose Z faces carry edge strips of width d, 45 degree bevels of e
// and a middle band recessed by e.
void Scene3D_DrawWeldedBoxBeam(double a, double b, double c, double d, double e);
// Box with a step d deep cut along its top edge at +Y, the top kept as a strip of
// width e along -Y.
void Scene3D_DrawStepBeam(double a, double b, double c, float d, float e);
// I section of height a (Z), flange width b (Y) and length c (X): web, two flanges
// (10 mm) and two end plates (4 mm), five boxes; the frame is moved and moved back.
void Scene3D_DrawIBeam(double a, double b, double c);
