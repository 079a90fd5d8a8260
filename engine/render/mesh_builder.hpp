// Vertex and index storage for one SDL_RenderGeometry call, kept between calls so steady
// drawing reuses the same memory instead of allocating per shape.
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/rect_filler.hpp"

namespace fo {

inline SDL_Color toSdlColor(Color c) {
    auto channel = [](float v) { return Uint8(mathf::clamp01(v) * 255.0f + 0.5f); };
    return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

class MeshBuilder {
  public:
    void clear() {
        vertices_.clear();
        indices_.clear();
        longQuads_.clear();
        translucent_ = false;
    }
    bool empty() const { return indices_.empty() && longQuads_.empty(); }
    int vertexCount() const { return int(vertices_.size()); }
    int indexCount() const { return int(indices_.size()); }
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    // Positions are in the painter's local units until submit() maps them to pixels.
    int vertex(Vec2 p, SDL_Color c, Vec2 uv = {}) {
        translucent_ = translucent_ || c.a != 255;
        vertices_.push_back(SDL_Vertex{{p.x, p.y}, c, {uv.x, uv.y}});
        return int(vertices_.size()) - 1;
    }
    void triangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    // a, b, c, d in order around the quad.
    void quad(int a, int b, int c, int d) {
        // SDL's software renderer recognises an axis-aligned quad split along a-c and fills
        // it as a rectangle. That measured about 30% faster than its triangle filler when
        // blending, but two to three times slower when opaque; so translucent quads split
        // along a-c and opaque ones along b-d. GPU renderers draw either the same.
        if (vertices_[std::size_t(a)].color.a != 255) {
            triangle(a, b, c);
            triangle(a, c, d);
        } else {
            triangle(a, b, d);
            triangle(b, c, d);
        }
    }

    // Fills the convex polygon made of `count` consecutive vertices from `first`, in order
    // around it. A zig-zag across the polygon rather than a fan from one corner: the same
    // count - 2 triangles, but short wide ones whose bounding boxes, which the software
    // rasteriser pays for, add up to about half as much on a large disc.
    void convexPolygon(int first, int count) {
        if (count < 3) return;
        int p0 = 0, p1 = 1, lo = 2, hi = count - 1;
        for (int t = 0; t < count - 2; ++t) {
            const int next = t % 2 == 0 ? hi-- : lo++;
            // Every other triangle is listed the other way round to keep one winding.
            if (t % 2 == 0) {
                triangle(first + p0, first + p1, first + next);
            } else {
                triangle(first + p1, first + p0, first + next);
            }
            p0 = p1;
            p1 = next;
        }
    }

    // Maps every position through `toPixels`, draws, and leaves the builder empty. Opaque
    // untextured meshes are drawn without blending: the software renderer's blended triangle
    // path costs about twice as much.
    void submit(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& toPixels);

    // A quad whose sides a-b and d-c run along its length and touch no other geometry: a
    // stroke's segment, a lone rect. SDL's software rasteriser visits every pixel of a
    // triangle's bounding box, so such a quad lying diagonally on screen (a line across the
    // court, a tilted paddle) costs many times its area. With slicing on, submit() cuts it
    // across its length into pieces that each waste little; its long sides are nobody
    // else's edges, so the extra vertices on them cannot open cracks. Colours and texture
    // coordinates are interpolated, so the picture is the same.
    void longQuad(int a, int b, int c, int d) {
        translucent_ = translucent_ || vertices_[std::size_t(a)].color.a != 255;
        longQuads_.push_back({a, b, c, d});
    }
    // Worth it only for the software renderer; off, long quads are plain quads.
    void setSliceLongQuads(bool on) { sliceLongQuads_ = on; }
    // Also only for the software renderer: untextured two-triangle quads that come out
    // axis-aligned in one colour (backgrounds, panels, bars, the middle of a rounded rect)
    // go to `filler` as rectangles, in their place in the drawing order. Positions at submit
    // are in the rasteriser's pixels, where it truncates, so a quad from x0 to x1 covers
    // the columns floor(x0) up to floor(x1) - 1, as its triangles would. Null turns it off.
    void setRectFiller(RectFiller* filler) { rects_ = filler; }
    // Emits the long quads as triangles, sliced when on and thin on screen; positions must
    // already be in pixels. submit() calls it; public for tests.
    void emitLongQuads();

  private:
    void slice(const std::array<int, 4>& q);
    void drawRun(SDL_Renderer* renderer, SDL_Texture* texture, int firstIndex, int count) const;
    // Whether the two triangles from index `i` are one axis-aligned quad in one colour.
    bool rectQuadAt(std::size_t i, SDL_Rect& rect, SDL_Color& color) const;

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<std::array<int, 4>> longQuads_;
    bool translucent_ = false;
    bool sliceLongQuads_ = false;
    RectFiller* rects_ = nullptr;
};

}  // namespace fo
