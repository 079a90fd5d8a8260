// Turns the painter's round and rectangular shapes into triangles, in local units. Curves
// get as many segments as their size on screen needs: `pixelScale` is output pixels per
// local unit, so a 4-pixel dot stays a handful of triangles and a full-screen disc is smooth.
#pragma once

#include <SDL2/SDL.h>

#include "engine/core/math.hpp"
#include "engine/render/mesh_builder.hpp"

namespace fo::tess {

// Largest gap, in output pixels, allowed between a true curve and its polygon.
inline constexpr float kCurveTolerancePx = 0.5f;
inline constexpr int kMaxCurveSegments = 256;

// Segments for an arc of `sweepRad` radians whose radius is `radiusPx` on screen. A whole
// circle never gets fewer than 6, and any arc at least 1.
int arcSegments(float radiusPx, float sweepRad);

void rect(MeshBuilder& mesh, Rect r, SDL_Color color);
void circle(MeshBuilder& mesh, Vec2 center, float radius, SDL_Color color, float pixelScale);
// Annulus sector from `startRad` through `sweepRad` (either sign; clamped to one turn).
// rInner <= 0 gives a pie slice.
void ringSector(MeshBuilder& mesh, Vec2 center, float rInner, float rOuter, float startRad, float sweepRad,
                SDL_Color color, float pixelScale);
void roundedRect(MeshBuilder& mesh, Rect r, float radius, SDL_Color color, float pixelScale);
// Outline centred on the rounded rect's edge, `width` wide.
void roundedRectStroke(MeshBuilder& mesh, Rect r, float radius, float width, SDL_Color color, float pixelScale);

// The largest length a unit vector can take through the map; segment counts use it so a
// squashed circle is tessellated for its long axis.
float maxScale(const Affine2& m);

}  // namespace fo::tess
