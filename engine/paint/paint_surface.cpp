/*
 * Places a texel canvas in the world: callers paint and query in world positions, which are
 * shifted by the object's position into the canvas's centred units. Drawing first brings a texture
 * up to date with the texels that changed, then draws it on a quad that cancels the object's
 * rotation and scale. Painting needs no painter, so ownership and shares hold even if nothing is
 * drawn.
 */
#include "engine/paint/paint_surface.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/paint/decal_shape.hpp"
#include "engine/render/texture.hpp"

namespace fo {

// Constructor and destructor are defined here because the header only forward-declares Texture,
// and unique_ptr needs the complete type to delete it.
PaintSurface::PaintSurface() = default;
PaintSurface::~PaintSurface() = default;

void PaintSurface::setSize(Vec2 size) { canvas_.resize(size, texelsPerUnit); }

Vec2 PaintSurface::centre() const { return transform().position2D(); }

int PaintSurface::paintCapsule(Vec2 from, Vec2 to, float radius, PaintChannel channel, Color color) {
    const Vec2 c = centre();
    return canvas_.paintCapsule(from - c, to - c, radius, channel, color);
}

int PaintSurface::paintShape(const DecalShape& shape, Vec2 at, float scale, float degrees, PaintChannel channel,
                             Color color) {
    return canvas_.paintShape(shape, at - centre(), scale, degrees, channel, color);
}

PaintChannel PaintSurface::ownerAt(Vec2 world) const {
    int x = 0, y = 0;
    return canvas_.texelAt(world - centre(), x, y) ? canvas_.owner(x, y) : PaintChannel::None;
}

bool PaintSurface::uploadTo(Painter& painter) {
    const int w = canvas_.width(), h = canvas_.height();
    std::string error;
    TexelBlock block = canvas_.takeDirty();
    // A texture fits one painter and one grid size, so a change of either needs a new one.
    if (!texture_ || texturePainter_ != &painter || texture_->width() != w || texture_->height() != h) {
        auto made = std::make_unique<Texture>(Texture::blank(painter, w, h, &error));
        // The old texture goes before the result is checked. After a failure texture_ is therefore
        // null, and the next draw tries a full rebuild, which needs no dirty block.
        texture_.reset();
        texturePainter_ = nullptr;
        if (!*made) {
            // Both failures share this flag and nothing resets it, so a surface logs at most one
            // draw error.
            if (!reportedDrawError_) log().error("PaintSurface " + gameObject().path() + ": " + error);
            reportedDrawError_ = true;
            return false;
        }
        texture_ = std::move(made);
        texturePainter_ = &painter;
        // A new texture holds none of the canvas yet, so the whole grid is sent whatever was
        // dirty.
        block = {0, 0, w, h};
    }
    if (block.empty()) return true;
    // Row by row through one row's worth of colours: the surface keeps no picture of its own.
    row_.resize(std::size_t(block.w) * 4);
    for (int y = block.y; y < block.y + block.h; ++y) {
        canvas_.rowRgba(y, block.x, block.w, row_.data());
        if (!texture_->update(block.x, y, block.w, 1, row_.data(), block.w * 4, &error)) {
            if (!reportedDrawError_) log().error("PaintSurface " + gameObject().path() + ": " + error);
            reportedDrawError_ = true;
            return false;
        }
    }
    return true;
}

void PaintSurface::draw(Painter& painter) {
    // The upload comes last in the test: a hidden surface skips it, and its dirty block keeps
    // growing until it is shown again.
    if (!shown_ || canvas_.texelCount() == 0 || !uploadTo(painter)) return;
    // The painter draws in the object's units; the rectangle is square to the world.
    const Vec2 c = centre(), half = size() * 0.5f;
    const float z = transform().position().z;
    // World corners go through the inverse matrix so that the object's own transform puts them
    // back where they were. With a scale of 2 and no rotation, a corner 3 units right of the
    // object becomes 1.5 in local x.
    const Mat34 toLocal = transform().worldMatrix().inverse();
    auto local = [&](float x, float y) { return toLocal.point(Vec3{x, y, z}).xy(); };
    // Corners run clockwise from the top left, where texel (0, 0) lies.
    const Quad quad{{local(c.x - half.x, c.y + half.y), local(c.x + half.x, c.y + half.y),
                     local(c.x + half.x, c.y - half.y), local(c.x - half.x, c.y - half.y)}};
    painter.drawTexture(*texture_, texture_->bounds(), quad, color);
}

void PaintSurface::inspect(Inspector& out) const {
    out.field("size", size())
        .field("texels", Vec2{float(canvas_.width()), float(canvas_.height())})
        .field("shown", shown_)
        .field("redShare", share(PaintChannel::Red))
        .field("blueShare", share(PaintChannel::Blue));
}

}  // namespace fo
