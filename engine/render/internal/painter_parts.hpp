// Inside the render module only: the SDL side of a Painter, and how one is made.
#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "engine/render/font_library.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/polygon_triangulator.hpp"
#include "engine/render/polyline_stroker.hpp"
#include "engine/render/rect_filler.hpp"
#include "engine/render/text_cache.hpp"
#include "engine/render/texture.hpp"

namespace fo {

struct Painter::Parts {
    Parts(SDL_Renderer* r, FontLibrary& fonts, TextCache::Settings textSettings)
        : renderer(r), textCache(r, fonts, textSettings), rects(r) {}
    SDL_Renderer* renderer;
    TextCache textCache;
    RectFiller rects;
    MeshBuilder mesh;
    PolygonTriangulator triangulator;
    PolylineStroker stroker;
};

struct Painter::TextLine {
    const TextCache::Line& line;
};

std::unique_ptr<Painter> makePainter(SDL_Renderer* renderer, FontLibrary& fonts,
                                     TextCache::Settings textSettings = {});

inline SDL_Renderer* rendererOf(Painter& p) { return p.parts().renderer; }
// The software surface the renderer draws into, when it is ours to write directly
// (offscreen): one-colour rectangles are then filled in place. See RectFiller.
inline void setDirectTarget(Painter& p, SDL_Surface* surface) { p.parts().rects.setDirectTarget(surface); }

}  // namespace fo
