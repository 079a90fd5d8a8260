/*
 * Each activation stamps the decal's shape on its surface at the object's position and z rotation,
 * and keeps how many texels changed owner.
 */
#include "engine/paint/paint_decal.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/paint/paint_surface.hpp"

namespace fo {

void PaintDecal::onEnable() {
    // Zeroed first, so that without a surface an earlier stamp's count does not linger.
    lastPainted_ = 0;
    PaintSurface* s = surface.get();
    if (!s) {
        log().debug("PaintDecal " + gameObject().path() + ": no surface to paint");
        return;
    }
    lastPainted_ = s->paintShape(shape, transform().position2D(), scale, transform().rotationZ(), channel, color);
}

void PaintDecal::inspect(Inspector& out) const {
    out.field("channel", channel).field("scale", scale).field("lastPainted", lastPainted_);
}

}  // namespace fo
