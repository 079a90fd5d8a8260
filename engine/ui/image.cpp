/*
 * Turns an image's shape, fill and colour into painter calls. draw() has short paths for sprites
 * and for whole plain or rounded rects. The rest, whole ellipses and rings included, goes through
 * drawPartial(), which cuts convex outlines by the fill's regions and sends the painter one batch
 * of triangles. The fill setters reject bad input before storing it, so drawing does not check it
 * again.
 */
#include "engine/ui/image.hpp"

#include <stdexcept>
#include <string>

#include "engine/render/tessellation.hpp"

namespace fo {

namespace {

const char* methodName(FillMethod m) {
    switch (m) {
        case FillMethod::None: return "none";
        case FillMethod::Horizontal: return "horizontal";
        case FillMethod::Vertical: return "vertical";
        case FillMethod::Radial360: return "radial";
    }
    return "?";
}

const char* originName(FillOrigin o) {
    switch (o) {
        case FillOrigin::Left: return "left";
        case FillOrigin::Right: return "right";
        case FillOrigin::Bottom: return "bottom";
        case FillOrigin::Top: return "top";
    }
    return "?";
}

// A band thicker than half a side stops at 0: a 100 by 60 rect with thickness 40 gives inner radii
// 10 and 0.
Vec2 ringInnerRadii(const Rect& r, float thickness) {
    return {std::max(0.0f, r.w * 0.5f - thickness), std::max(0.0f, r.h * 0.5f - thickness)};
}

}  // namespace

void Image::setFill(FillMethod method, FillOrigin origin, bool clockwise) {
    const bool sideways = origin == FillOrigin::Left || origin == FillOrigin::Right;
    // Only the two straight fills restrict their origin; a radial fill accepts all four. The check
    // precedes the assignments, so a throw leaves the previous fill as it was.
    if ((method == FillMethod::Horizontal && !sideways) || (method == FillMethod::Vertical && sideways))
        throw std::invalid_argument(std::string("Image::setFill: a ") + methodName(method) +
                                    " fill cannot start from the " + originName(origin));
    fillMethod_ = method;
    fillOrigin_ = origin;
    fillClockwise_ = clockwise;
}

void Image::setFillAmount(float amount) {
    // Tested before clamping, because NaN fails every comparison and a clamp cannot be relied on
    // to remove it.
    if (std::isnan(amount)) throw std::invalid_argument("Image::setFillAmount: the amount is NaN");
    fillAmount_ = mathf::clamp01(amount);
}

bool Image::hitTest(const Rect& rect, Vec2 local) const {
    // The fill amount plays no part in hits, and a ring's hole counts as hit too.
    if (shape != ImageShape::Ellipse && shape != ImageShape::Ring) return rect.contains(local);
    const Vec2 c = rect.center(), half{rect.w * 0.5f, rect.h * 0.5f};
    if (!(half.x > 0) || !(half.y > 0)) return false;
    // Dividing by the half sides turns the ellipse into a unit circle. In a 200 by 100 rect, a
    // point 50 across and 40 up gives 0.25 + 0.64 = 0.89, a hit; 80 across gives 1.28, a miss
    // although it is inside the rect.
    const Vec2 d{(local.x - c.x) / half.x, (local.y - c.y) / half.y};
    return d.sqrLength() <= 1.0f;
}

void Image::draw(Painter& painter, const Rect& rect) {
    const Color c = drawColor();
    // Written as negated comparisons so that NaN sizes or alpha are rejected as well.
    if (!(c.a > 0) || !(rect.w > 0) || !(rect.h > 0)) return;
    if (shape == ImageShape::Sprite) {
        const Rect b = sprite.geometryBounds();
        // Only a sprite without any extent is dropped; a flat one, with a single zero side, still
        // draws.
        if (!(b.w > 0) && !(b.h > 0)) return;
        // The smaller ratio wins: 2 by 1 bounds in a 100 by 100 rect give min(50, 100) = 50. A
        // zero side gets a huge ratio so the other side decides.
        const float fit = std::min(b.w > 0 ? rect.w / b.w : 1e9f, b.h > 0 ? rect.h / b.h : 1e9f);
        // Recipes are drawn y up, like the world they were made for.
        const Affine2 place = Affine2::translate(rect.center()) * Affine2::scale({fit, -fit}) *
                              Affine2::translate(-b.center());
        drawSprite(painter, sprite, place, c);
        return;
    }
    const bool whole = fillMethod_ == FillMethod::None || fillAmount_ >= 1;
    if (whole && shape == ImageShape::Rect) return painter.fillRect(rect, c);
    if (whole && shape == ImageShape::RoundedRect) return painter.fillRoundedRect(rect, cornerRadius, c);
    // The rect arrives in the draw frame and is mirrored back to local units: y -20 with height 50
    // becomes y -30.
    drawPartial(painter, mirrorY(rect), c);
}

// Fills are worked out in local units (y up, so "from the bottom" and "clockwise" mean what
// they say) and mirrored into the draw frame at the end.
void Image::drawPartial(Painter& painter, const Rect& rect, Color c) {
    const std::vector<ConvexRegion> regions = fillRegions(rect, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_);
    if (regions.empty()) return;
    triangles_.clear();
    // Output pixels per unit, used to choose segment counts, so curves get their detail from their
    // size on screen.
    const float px = painter.pixelScale();
    const Vec2 center = rect.center(), outer{rect.w * 0.5f, rect.h * 0.5f};
    switch (shape) {
        case ImageShape::Rect: {
            const Vec2 quad[4] = {rect.min(), {rect.x + rect.w, rect.y}, rect.max(), {rect.x, rect.y + rect.h}};
            appendFilled(quad, regions, triangles_);
            break;
        }
        case ImageShape::RoundedRect: {
            // In a 200 by 40 rect a radius of 24 is cut to 20, where the short ends become half
            // circles.
            const float r = std::clamp(cornerRadius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
            const auto outline = roundedRectOutline(rect, r, tess::arcSegments(r * px, kPi * 0.5f));
            appendFilled(outline, regions, triangles_);
            break;
        }
        case ImageShape::Ellipse: {
            const int n = tess::arcSegments(std::max(outer.x, outer.y) * px, 2 * kPi);
            appendFilled(ellipseOutline(center, outer, n), regions, triangles_);
            break;
        }
        case ImageShape::Ring: {
            // A ring is not convex; its band is cut into quads, which are.
            const int n = tess::arcSegments(std::max(outer.x, outer.y) * px, 2 * kPi);
            const auto out = ellipseOutline(center, outer, n);
            // Uses the same n as the outer outline, so equal indices pair up into quads. With
            // inner radii of 0 the points meet in the centre and the ring becomes a solid ellipse.
            const auto in = ellipseOutline(center, ringInnerRadii(rect, ringThickness), n);
            for (int i = 0; i < n; ++i) {
                // Wraps the last quad round to the first point, closing the band.
                const int j = (i + 1) % n;
                const Vec2 quad[4] = {out[size_t(i)], out[size_t(j)], in[size_t(j)], in[size_t(i)]};
                appendFilled(quad, regions, triangles_);
            }
            break;
        }
        // draw() returns before this for sprites; the case only completes the switch.
        case ImageShape::Sprite: break;
    }
    if (triangles_.empty()) return;
    for (Vec2& v : triangles_) v = mirrorY(v);
    const Color colors[1] = {c};
    painter.fillTriangles(triangles_, colors);
}

void Image::inspect(Inspector& in) const {
    in.field("shape", shape)
        .field("color", color)
        .field("raycastTarget", raycastTarget)
        .field("fillMethod", fillMethod_)
        .field("fillAmount", fillAmount_);
}

}  // namespace fo
