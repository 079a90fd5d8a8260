// Vertex and index storage for one SDL_RenderGeometry call, kept between calls so steady
// drawing reuses the same memory instead of allocating per shape.
#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/math.hpp"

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
        translucent_ = false;
    }
    bool empty() const { return indices_.empty(); }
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
        // Split along b-d: SDL's software renderer recognises the a-c split of an axis-aligned
        // quad and turns it into a rectangle fill, which measured two to three times slower
        // than its triangle filler for the sizes the game draws.
        triangle(a, b, d);
        triangle(b, c, d);
    }

    // Maps every position through `toPixels`, draws, and leaves the builder empty. Opaque
    // untextured meshes are drawn without blending: the software renderer's blended triangle
    // path costs about twice as much.
    void submit(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& toPixels);

  private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool translucent_ = false;
};

}  // namespace fo
