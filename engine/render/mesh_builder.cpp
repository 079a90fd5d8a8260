/*
 * Turns the collected vertices and indices into SDL draw calls, doing extra work to keep the
 * software rasteriser cheap. submit() maps positions to pixels, emits the queued long quads as
 * triangles, then walks the index list and sends plain rectangles to the filler and everything
 * between them to SDL_RenderGeometry. The order matters: slicing and rectangle detection both
 * measure in pixels. Positions are overwritten in place, so the mesh is cleared afterwards and
 * cannot be submitted twice.
 */
#include "engine/render/mesh_builder.hpp"

#include <algorithm>
#include <cmath>

namespace fo {

namespace {

// A long quad is sliced when its bounding box is both big and mostly empty; below ~800 pixels
// of box the extra triangles' fixed cost outweighs the pixels saved.
constexpr float kSliceMinBoxPx = 800.0f;
constexpr float kSliceWasteRatio = 2.5f;  // box area over quad area
constexpr float kSliceBoxPx = 400.0f;     // aimed-for box of each slice
// Reached at a box of 400 * 64 * 64 = 1,638,400 pixels; beyond that the slices grow instead of
// multiplying.
constexpr int kMaxSlices = 64;

Vec2 at(const SDL_Vertex& v) { return {v.position.x, v.position.y}; }

// For t from 0 to 1. Adding 0.5 before the cast rounds channels to nearest: halfway from 0 to 255
// is 127.5, stored as 128.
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
        const int count = int(indices_.size());
        int runStart = 0;
        if (rects_ && !texture) {
            SDL_Rect rect{};
            SDL_Color color{};
            // `runStart` marks the first index not yet drawn. For a triangle, a rectangle quad and
            // two more triangles (15 indices), i = 0 fails, i = 3 matches: indices 0-2 are drawn,
            // the rectangle is filled, and 9-14 go out in the final run.
            for (int i = 0; i + 6 <= count;) {
                if (rectQuadAt(std::size_t(i), rect, color)) {
                    // Everything listed before the rectangle is drawn first, so overlapping shapes
                    // keep their order.
                    drawRun(renderer, texture, runStart, i - runStart);
                    rects_->fill(rect, color);
                    i += 6;
                    runStart = i;
                } else {
                    // Moves on by one triangle, not two, because a quad may begin at any triangle.
                    i += 3;
                }
            }
        }
        drawRun(renderer, texture, runStart, count - runStart);
    }
    clear();
}

void MeshBuilder::drawRun(SDL_Renderer* renderer, SDL_Texture* texture, int firstIndex, int count) const {
    if (count <= 0) return;
    // Set every time: the rectangle filler may have changed it in between.
    if (!texture) SDL_SetRenderDrawBlendMode(renderer, translucent_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, texture, vertices_.data(), int(vertices_.size()), indices_.data() + firstIndex, count);
}

// Accepts either split made by quad(): corners 0, 1, 2, 3 give triangles 0-1-2 and 0-2-3 sharing 0
// and 2, or 0-1-3 and 1-2-3 sharing 1 and 3. The outputs are written only on success.
bool MeshBuilder::rectQuadAt(std::size_t i, SDL_Rect& rect, SDL_Color& color) const {
    const int* t = indices_.data() + i;
    // The two triangles share exactly one pair of vertices, the quad's diagonal.
    int shared[2], sharedCount = 0, own1 = -1, own2 = -1;
    for (int a = 0; a < 3; ++a) {
        bool inSecond = t[a] == t[3] || t[a] == t[4] || t[a] == t[5];
        if (inSecond) {
            if (sharedCount == 2) return false;
            shared[sharedCount++] = t[a];
        } else {
            if (own1 >= 0) return false;
            own1 = t[a];
        }
    }
    if (sharedCount != 2 || own1 < 0) return false;
    for (int b = 3; b < 6; ++b) {
        if (t[b] != shared[0] && t[b] != shared[1]) own2 = t[b];
    }
    if (own2 < 0 || own2 == own1) return false;
    const SDL_Vertex& s0 = vertices_[std::size_t(shared[0])];
    const SDL_Vertex& s1 = vertices_[std::size_t(shared[1])];
    const SDL_Vertex& o1 = vertices_[std::size_t(own1)];
    const SDL_Vertex& o2 = vertices_[std::size_t(own2)];
    auto sameColor = [&](const SDL_Vertex& v) {
        return v.color.r == s0.color.r && v.color.g == s0.color.g && v.color.b == s0.color.b && v.color.a == s0.color.a;
    };
    if (!sameColor(s1) || !sameColor(o1) || !sameColor(o2)) return false;
    constexpr float kEps = 1e-3f;
    auto near = [](float a, float b) { return std::fabs(a - b) <= kEps; };
    const float x0 = s0.position.x, y0 = s0.position.y, x1 = s1.position.x, y1 = s1.position.y;
    if (near(x0, x1) || near(y0, y1)) return false;  // shared side, not a diagonal
    // The other two corners are (x0, y1) and (x1, y0), in either order.
    auto corner = [&](const SDL_Vertex& v, float x, float y) { return near(v.position.x, x) && near(v.position.y, y); };
    const bool crossed = (corner(o1, x0, y1) && corner(o2, x1, y0)) || (corner(o1, x1, y0) && corner(o2, x0, y1));
    if (!crossed) return false;
    // Flooring both edges follows the rasteriser's truncation: x from 10.0 to 13.7 gives columns
    // 10 to 12, and from 10.2 to 10.9 a width of 0.
    const int ix0 = int(std::floor(std::min(x0, x1))), ix1 = int(std::floor(std::max(x0, x1)));
    const int iy0 = int(std::floor(std::min(y0, y1))), iy1 = int(std::floor(std::max(y0, y1)));
    rect = SDL_Rect{ix0, iy0, ix1 - ix0, iy1 - iy0};
    color = s0.color;
    return true;
}

// Long quads are appended after the ordinary triangles, so within one mesh they are painted last,
// whenever they were queued.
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
    // Half the cross product of the diagonals is the quad's area, whatever its tilt.
    const float area = 0.5f * std::fabs(Vec2::cross(p[2] - p[0], p[3] - p[1]));
    if (box < kSliceMinBoxPx || box < kSliceWasteRatio * area) {
        quad(q[0], q[1], q[2], q[3]);
        return;
    }
    const int slices = std::clamp(int(std::ceil(std::sqrt(box / kSliceBoxPx))), 2, kMaxSlices);
    int prevP = q[0], prevQ = q[3];
    for (int i = 1; i <= slices; ++i) {
        // The last slice ends on the quad's own corners, so no rounding creeps in there.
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
        // Neighbouring slices share the two vertices of their common cut, which leaves no gap
        // between them.
        quad(prevP, pi, qi, prevQ);
        prevP = pi;
        prevQ = qi;
    }
}

}  // namespace fo
