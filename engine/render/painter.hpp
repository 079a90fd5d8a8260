// The one drawing API the game uses: shapes and text in local units, mapped to output pixels
// through the current transform and clipped to the current clip rect.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/line_cap.hpp"
#include "engine/render/quad.hpp"

namespace fo {

class Texture;
class TextCache;
class MeshBuilder;
class RectFiller;
class PolygonTriangulator;
class PolylineStroker;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// Which point of the text box the anchor names: {Center, Middle} centres the text on it.
struct TextAlign {
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
    static constexpr TextAlign centered() { return {HAlign::Center, VAlign::Middle}; }
};

class Painter {
  public:
    // The renderer's side (its SDL renderer, text cache, mesh and rectangle fills), defined
    // inside the render module only: see internal/painter_parts.hpp, whose makePainter()
    // is how Graphics makes one.
    struct Parts;
    explicit Painter(std::unique_ptr<Parts> parts);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Graphics calls this each frame: identity transform, clip to the game viewport, and
    // both stacks emptied so an unbalanced push in one frame cannot leak into the next.
    void reset(Rect baseClipPixels);

    // --- Transform: local units -> output pixels -------------------------------------
    const Affine2& transform() const { return transform_; }
    void setTransform(const Affine2& m) { transform_ = m; }
    // Saves the current transform, then draws through current * local.
    void pushTransform(const Affine2& local);
    // Throws std::logic_error when there is no matching push.
    void popTransform();

    // --- Clip ----------------------------------------------------------------------------
    // Narrows drawing to `local` (mapped through the current transform; a rotated rect clips
    // to its bounding box in pixels) intersected with the clip already in force.
    void pushClip(Rect local);
    // Throws std::logic_error when there is no matching push.
    void popClip();
    // The clip in force, in output pixels.
    Rect clipPixels() const { return clip_; }

    // --- Shapes, in local units ----------------------------------------------------------
    // Angles are degrees from the local +x axis towards local +y: counter-clockwise on screen
    // through a y-up world camera, clockwise through plain pixel coordinates.
    void fillCircle(Vec2 center, float radius, Color color);
    // Outlined circle: everything between the two radii.
    void ring(Vec2 center, float rInner, float rOuter, Color color);
    // Ring sector for radial fills and timers; rInner 0 gives a pie slice. Sweep may be
    // negative and is limited to one turn.
    void arc(Vec2 center, float rInner, float rOuter, float startDeg, float sweepDeg, Color color);
    void fillRect(Rect rect, Color color);
    void fillRoundedRect(Rect rect, float radius, Color color);
    // Outline centred on the rect's edge.
    void strokeRoundedRect(Rect rect, float radius, float width, Color color);
    // Any simple polygon, convex or concave, either winding.
    void fillPolygon(std::span<const Vec2> points, Color color);
    void strokePolyline(std::span<const Vec2> points, float width, bool closed, Color color,
                        LineCap cap = LineCap::Butt);
    void line(Vec2 a, Vec2 b, float width, Color color, LineCap cap = LineCap::Round);
    // Triangle list with a colour per vertex (particles, trails, gradients). `colors` has one
    // entry per vertex, or a single entry for all. Throws std::invalid_argument otherwise,
    // or when the vertex count is not a multiple of 3.
    void fillTriangles(std::span<const Vec2> vertices, std::span<const Color> colors);
    // Maps the `src` texel rect of `texture` onto `dst`, tinted.
    void drawTexture(const Texture& texture, Rect src, const Quad& dst, Color tint = Colors::white);

    // --- Text ----------------------------------------------------------------------------
    // UTF-8, '\n' starts a new line. `fontPx` is the em size in local units; the text is
    // rasterised at its size on screen so scaled text stays sharp. Text is never mirrored:
    // its up is local -y in a y-down frame and local +y in a y-up one, so a camera or a 180
    // degree turn carries it round readably.
    void text(std::string_view utf8, float fontPx, Color color, TextAlign align, Vec2 anchor, bool bold = false);
    // Width and height of the text box in local units, at the current transform's scale.
    Vec2 measureText(std::string_view utf8, float fontPx, bool bold = false);
    TextCache& textCache() { return textCache_; }
    // Drops every cached text raster (memory is short); they are made again as drawn.
    void clearTextCache();

    // Engine internals.
    Parts& parts() { return *parts_; }
    // On by default with the software renderer; off, every quad is drawn as triangles, which
    // is what the rectangle fills must match pixel for pixel.
    void setRectFills(bool on);
    // Output pixels per local unit at the current transform (its largest axis).
    float pixelScale() const;

  private:
    bool clippedAway() const { return clip_.w <= 0 || clip_.h <= 0; }
    void submit(const Texture* texture = nullptr);
    void applyClip();
    struct TextLayout;
    bool layoutText(float fontPx, bool bold, TextLayout& out);
    struct TextLine;  // a cached line of text, as the text cache hands it out
    void drawTextLine(const TextLine& text, Vec2 topLeft, const TextLayout& layout, Color color);
    void reportTextError();

    std::unique_ptr<Parts> parts_;
    // Output pixels are sampled at their centres; SDL's software rasteriser truncates vertex
    // positions instead, so shapes there are nudged by half a pixel to round instead.
    Affine2 rasterBias_{};
    bool softwareRenderer_ = false;
    // Parts of parts_, named as the drawing code has always used them.
    TextCache& textCache_;
    RectFiller& rects_;
    MeshBuilder& mesh_;
    PolygonTriangulator& triangulator_;
    PolylineStroker& stroker_;
    Affine2 transform_{};
    std::vector<Affine2> transformStack_;
    Rect clip_{};
    std::vector<Rect> clipStack_;
    std::string reportedTextError_;
};

}  // namespace fo
