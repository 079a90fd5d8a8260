#include "engine/render/mesh_builder.hpp"

namespace fo {

namespace {

// A long quad is sliced when its bounding box is both big and mostly empty; below ~800 pixels
// of box the extra triangles' fixed cost outweighs the pixels saved.
constexpr float kSliceMinBoxPx = 800.0f;
constexpr float kSliceWasteRatio = 2.5f;  // box area over quad area
constexpr float kSliceBoxPx = 400.0f;     // aimed-for box of each slice
constexpr int kMaxSlices = 64;

Vec2 at(const SDL_Vertex& v) { return {v.position.x, v.position.y}; }

SDL_Vertex lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto channel = [t](Uint8 x, Uint8 y) { return Uint8(float(x) + (float(y) - float(x)) * t + 0.5f); };
    return SDL_Vertex{{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
                      {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
                       channel(a.color.a, b.color.a)},
                      {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                       a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

}  // namespace

void MeshBuilder::submit(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& toPixels) {
    if (!empty()) {
        for (SDL_Vertex& v : vertices_) {
            const Vec2 p = toPixels.apply(at(v));
            v.position = {p.x, p.y};
        }
        emitLongQuads();
        if (!texture) SDL_SetRenderDrawBlendMode(renderer, translucent_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
    }
    clear();
}

void MeshBuilder::emitLongQuads() {
    for (const std::array<int, 4>& q : longQuads_) {
        if (sliceLongQuads_) {
            slice(q);
        } else {
            quad(q[0], q[1], q[2], q[3]);
        }
    }
    longQuads_.clear();
}

void MeshBuilder::slice(const std::array<int, 4>& q) {
    const Vec2 p[4] = {at(vertices_[std::size_t(q[0])]), at(vertices_[std::size_t(q[1])]),
                       at(vertices_[std::size_t(q[2])]), at(vertices_[std::size_t(q[3])])};
    const float boxW = std::max({p[0].x, p[1].x, p[2].x, p[3].x}) - std::min({p[0].x, p[1].x, p[2].x, p[3].x});
    const float boxH = std::max({p[0].y, p[1].y, p[2].y, p[3].y}) - std::min({p[0].y, p[1].y, p[2].y, p[3].y});
    const float box = boxW * boxH;
    const float area = 0.5f * std::fabs(Vec2::cross(p[2] - p[0], p[3] - p[1]));
    if (box < kSliceMinBoxPx || box < kSliceWasteRatio * area) {
        quad(q[0], q[1], q[2], q[3]);
        return;
    }
    const int slices = std::clamp(int(std::ceil(std::sqrt(box / kSliceBoxPx))), 2, kMaxSlices);
    int prevP = q[0], prevQ = q[3];
    for (int i = 1; i <= slices; ++i) {
        int pi = q[1], qi = q[2];
        if (i < slices) {
            const float t = float(i) / float(slices);
            // Built before pushing: push_back may move the vertices being read.
            const SDL_Vertex along = lerp(vertices_[std::size_t(q[0])], vertices_[std::size_t(q[1])], t);
            const SDL_Vertex across = lerp(vertices_[std::size_t(q[3])], vertices_[std::size_t(q[2])], t);
            vertices_.push_back(along);
            vertices_.push_back(across);
            pi = int(vertices_.size()) - 2;
            qi = pi + 1;
        }
        quad(prevP, pi, qi, prevQ);
        prevP = pi;
        prevQ = qi;
    }
}

}  // namespace fo
