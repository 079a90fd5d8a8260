// A paintable rectangle in the world: `size` units wide and tall, centred on its object's
// world position and lying square to the world axes (the object's rotation and scale are
// not part of it). Its texels (about `texelsPerUnit` a unit) remember which channel
// painted them last, apart from the colours they show; brushes and decals paint it, and
// `share` says how much of it a channel owns.
//
// Drawn as one texture in its sorting order, under the pieces above it; only the texels
// that changed since the last frame are uploaded. Without a screen (headless, no drawing)
// it paints and counts all the same. Its texture belongs to the painter that drew it, and
// like every texture must go before that painter does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/renderer2d.hpp"
#include "engine/paint/paint_canvas.hpp"

namespace fo {

class DecalShape;
class Texture;

class PaintSurface : public Renderer2D {
public:
    PaintSurface();
    ~PaintSurface() override;

    // Read when the size is set.
    float texelsPerUnit = 50;

    // Covers `size` units, everything unpainted. A size that is not positive gives a
    // surface with no texels, which paints and shows nothing.
    void setSize(Vec2 size);
    Vec2 size() const { return canvas_.size(); }
    // The world position of its centre.
    Vec2 centre() const;
    // Shown or not; painting and counting go on either way.
    void setShown(bool shown) { shown_ = shown; }
    bool shown() const { return shown_; }
    // Everything unpainted again.
    void clear() { canvas_.clear(); }
    // What unpainted texels show.
    void setBaseColor(Color c) { canvas_.setBaseColor(c); }

    // World positions. Each returns how many texels changed channel; see PaintCanvas.
    int paintCapsule(Vec2 from, Vec2 to, float radius, PaintChannel channel, Color color);
    int paintShape(const DecalShape& shape, Vec2 at, float scale, float degrees, PaintChannel channel, Color color);

    // The channel that last painted the texel under a world point (None outside).
    PaintChannel ownerAt(Vec2 world) const;
    // The channel's share of all texels, 0..1.
    double share(PaintChannel channel) const { return canvas_.share(channel); }
    const PaintCanvas& canvas() const { return canvas_; }

    void draw(Painter& painter) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "PaintSurface"; }

private:
    bool uploadTo(Painter& painter);

    PaintCanvas canvas_;
    bool shown_ = true;
    std::unique_ptr<Texture> texture_;
    std::vector<std::uint8_t> row_;
    const Painter* texturePainter_ = nullptr;
    bool reportedDrawError_ = false;
};

}  // namespace fo
