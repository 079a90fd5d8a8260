/*
 * Turns shape calls in local units into meshes and sends them to SDL under a current transform and
 * clip. Each drawing call leaves early if the clip hides everything, otherwise fills the shared
 * mesh and ends in submit(), which maps it to pixels and empties it for the next shape. Transforms
 * and clips are nested with push and pop, and reset() starts both afresh for a frame. On SDL's
 * software renderer the constructor also turns on a half-pixel shift, sliced long quads and direct
 * rectangle fills.
 */
#include "engine/render/painter.hpp"

#include <stdexcept>
#include <string>

#include "engine/render/internal/painter_parts.hpp"
#include "engine/render/tessellation.hpp"

namespace fo {

namespace {

// Rects that do not overlap give zero size, never a negative one: spans 0 to 10 and 20 to 30 give
// x0 = 20 and x1 = 10, and the width -10 is raised to 0.
Rect intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

std::unique_ptr<Painter> makePainter(SDL_Renderer* renderer, FontLibrary& fonts, TextCache::Settings textSettings) {
    return std::make_unique<Painter>(std::make_unique<Painter::Parts>(renderer, fonts, textSettings));
}

// The references bind to objects inside *parts_, so parts_ has to be initialised before them. The
// parameter is empty after the move; the body therefore reads the renderer through parts_.
Painter::Painter(std::unique_ptr<Parts> parts)
    : parts_(std::move(parts)),
      textCache_(parts_->textCache),
      rects_(parts_->rects),
      mesh_(parts_->mesh),
      triangulator_(parts_->triangulator),
      stroker_(parts_->stroker) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(parts_->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        softwareRenderer_ = true;
        // This rasteriser truncates positions, so adding half a pixel makes edges round to the
        // nearest one: 9.6 becomes 10.1 and lands on 10, while 9.4 becomes 9.9 and lands on 9.
        rasterBias_ = Affine2::translate({0.5f, 0.5f});
        mesh_.setSliceLongQuads(true);
        mesh_.setRectFiller(&rects_);
    }
    transformStack_.reserve(16);
    clipStack_.reserve(8);
}

Painter::~Painter() = default;

// On any other renderer the filler stays off even when `on` is true.
void Painter::setRectFills(bool on) { mesh_.setRectFiller(on && softwareRenderer_ ? &rects_ : nullptr); }

void Painter::clearTextCache() { textCache_.clear(); }

// Drops pushes that were never popped, so an unbalanced frame cannot leak into the next. The base
// clip is an outer limit: pushClip() can only shrink it.
void Painter::reset(Rect baseClipPixels) {
    transform_ = {};
    transformStack_.clear();
    clipStack_.clear();
    clip_ = baseClipPixels;
    applyClip();
}

// The new transform applies before the ones already in force. Under a scale of 2, pushing a
// translation by 10 moves the local origin 20 pixels.
void Painter::pushTransform(const Affine2& local) {
    transformStack_.push_back(transform_);
    transform_ = transform_ * local;
}

void Painter::popTransform() {
    if (transformStack_.empty()) throw std::logic_error("Painter::popTransform: no matching pushTransform");
    transform_ = transformStack_.back();
    transformStack_.pop_back();
}

// SDL clips to upright rectangles only, so a rotated rect is replaced by the bounding box of its
// four transformed corners. The result is kept in pixels, and later transform changes do not move
// it.
void Painter::pushClip(Rect local) {
    const Quad q = Quad::fromRect(local);
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 c : q.corners) {
        const Vec2 p = transform_.apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Whole pixels: a pixel is drawn when any part of it is inside the rect.
    const Rect pixels{std::floor(lo.x), std::floor(lo.y), std::ceil(hi.x) - std::floor(lo.x),
                      std::ceil(hi.y) - std::floor(lo.y)};
    clipStack_.push_back(clip_);
    // An empty rect needs its own case because rounding outward would give it a pixel: at x = 10.2
    // with no width, floor gives 10 and ceil 11. Zero size hides everything until popClip().
    clip_ = local.w > 0 && local.h > 0 ? intersect(clip_, pixels) : Rect{clip_.x, clip_.y, 0, 0};
    applyClip();
}

void Painter::popClip() {
    if (clipStack_.empty()) throw std::logic_error("Painter::popClip: no matching pushClip");
    clip_ = clipStack_.back();
    clipStack_.pop_back();
    applyClip();
}

// Direct fills bypass SDL's clipping, so the rectangle filler must get the same clip at the same
// time, or its rectangles would spill past it.
void Painter::applyClip() {
    const SDL_Rect r{int(std::floor(clip_.x)), int(std::floor(clip_.y)), int(std::ceil(clip_.w)),
                     int(std::ceil(clip_.h))};
    SDL_RenderSetClipRect(parts_->renderer, &r);
    rects_.setClip(r);
}

float Painter::pixelScale() const { return tess::maxScale(transform_); }

// Read right to left: local units go to pixels first, then the bias is added, so it stays half a
// pixel at any scale. A null texture means plain vertex colours.
void Painter::submit(const Texture* texture) {
    mesh_.submit(parts_->renderer, texture ? texture->get() : nullptr, rasterBias_ * transform_);
}

void Painter::fillCircle(Vec2 center, float radius, Color color) {
    if (clippedAway()) return;
    tess::circle(mesh_, center, radius, toSdlColor(color), pixelScale());
    submit();
}

// A ring is an arc swept through the full turn, in radians here.
void Painter::ring(Vec2 center, float rInner, float rOuter, Color color) {
    if (clippedAway()) return;
    tess::ringSector(mesh_, center, rInner, rOuter, 0.0f, 2.0f * kPi, toSdlColor(color), pixelScale());
    submit();
}

void Painter::arc(Vec2 center, float rInner, float rOuter, float startDeg, float sweepDeg, Color color) {
    if (clippedAway()) return;
    tess::ringSector(mesh_, center, rInner, rOuter, startDeg * kDeg2Rad, sweepDeg * kDeg2Rad, toSdlColor(color),
                     pixelScale());
    submit();
}

void Painter::fillRect(Rect rect, Color color) {
    if (clippedAway()) return;
    tess::rect(mesh_, rect, toSdlColor(color));
    submit();
}

void Painter::fillRoundedRect(Rect rect, float radius, Color color) {
    if (clippedAway()) return;
    tess::roundedRect(mesh_, rect, radius, toSdlColor(color), pixelScale());
    submit();
}

void Painter::strokeRoundedRect(Rect rect, float radius, float width, Color color) {
    if (clippedAway()) return;
    tess::roundedRectStroke(mesh_, rect, radius, width, toSdlColor(color), pixelScale());
    submit();
}

void Painter::fillPolygon(std::span<const Vec2> points, Color color) {
    if (clippedAway()) return;
    triangulator_.fill(mesh_, points, toSdlColor(color));
    submit();
}

void Painter::strokePolyline(std::span<const Vec2> points, float width, bool closed, Color color, LineCap cap) {
    if (clippedAway()) return;
    stroker_.stroke(mesh_, points, width, closed, cap, toSdlColor(color), pixelScale());
    submit();
}

// An open polyline of two points, which leaves the clip test and submission to strokePolyline().
void Painter::line(Vec2 a, Vec2 b, float width, Color color, LineCap cap) {
    const Vec2 ends[2] = {a, b};
    strokePolyline(ends, width, false, color, cap);
}

// The counts are checked before the clip test, so a wrong call throws even when nothing would be
// visible.
void Painter::fillTriangles(std::span<const Vec2> vertices, std::span<const Color> colors) {
    if (vertices.size() % 3 != 0) {
        throw std::invalid_argument("Painter::fillTriangles: " + std::to_string(vertices.size()) +
                                    " vertices is not a whole number of triangles");
    }
    if (colors.size() != vertices.size() && colors.size() != 1) {
        throw std::invalid_argument("Painter::fillTriangles: " + std::to_string(colors.size()) + " colours for " +
                                    std::to_string(vertices.size()) + " vertices (need one each, or one for all)");
    }
    if (clippedAway() || vertices.empty()) return;
    // colors[0] exists here: there is at least one vertex, and the check above then requires one
    // colour or as many as there are vertices.
    const SDL_Color shared = toSdlColor(colors[0]);
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const int a = mesh_.vertex(vertices[i], colors.size() == 1 ? shared : toSdlColor(colors[i]));
        const int b = mesh_.vertex(vertices[i + 1], colors.size() == 1 ? shared : toSdlColor(colors[i + 1]));
        const int c = mesh_.vertex(vertices[i + 2], colors.size() == 1 ? shared : toSdlColor(colors[i + 2]));
        mesh_.triangle(a, b, c);
    }
    submit();
}

void Painter::drawTexture(const Texture& texture, Rect src, const Quad& dst, Color tint) {
    if (clippedAway() || !texture) return;
    // Source pixels become texture coordinates from 0 to 1: in a texture 64 wide, src.x = 16 and
    // src.w = 32 give 0.25 to 0.75. The order runs around the rect from its x, y corner and must
    // match that of dst.corners.
    const float iw = 1.0f / float(texture.width()), ih = 1.0f / float(texture.height());
    const Vec2 uv[4] = {{src.x * iw, src.y * ih},
                        {(src.x + src.w) * iw, src.y * ih},
                        {(src.x + src.w) * iw, (src.y + src.h) * ih},
                        {src.x * iw, (src.y + src.h) * ih}};
    const SDL_Color c = toSdlColor(tint);
    const int first = mesh_.vertexCount();
    for (int i = 0; i < 4; ++i) mesh_.vertex(dst.corners[i], c, uv[i]);
    // Split along the first diagonal so the software renderer can recognise an unrotated
    // quad and blit it, which beats sampling it triangle by triangle.
    mesh_.triangle(first, first + 1, first + 2);
    // MeshBuilder::quad() would not do here, since it splits opaque quads along the other
    // diagonal.
    mesh_.triangle(first, first + 2, first + 3);
    submit(&texture);
}

}  // namespace fo
