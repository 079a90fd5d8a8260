/*
 * Turns a moving object into a continuous stroke: each physics step paints from the last
 * remembered position to the present one, which then becomes the next start.
 */
#include "engine/paint/sphere_brush.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/paint/paint_surface.hpp"

namespace fo {

void SphereBrush::fixedUpdate() {
    PaintSurface* s = surface.get();
    if (!s) {
        if (!reportedMissing_) log().debug("SphereBrush " + gameObject().path() + ": no surface to paint");
        reportedMissing_ = true;
        return;
    }
    const Vec2 at = transform().position2D();
    // The first step of a stroke has no earlier point, so both ends coincide and it paints a disc.
    s->paintCapsule(hasLast_ ? last_ : at, at, paintRadius(), channel, color);
    last_ = at;
    hasLast_ = true;
}

void SphereBrush::inspect(Inspector& out) const {
    out.field("channel", channel).field("radius", radius).field("scale", scale).field("stroking", hasLast_);
}

}  // namespace fo
