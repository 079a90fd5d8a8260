/*
 * Holds the reference size and match, and works out the scale and pixel mapping on each call, so a
 * changed viewport needs no refresh here. viewport() feeds scale(), and canvasToScreen() uses
 * both.
 */
#include "engine/ui/canvas.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/ui_system.hpp"

namespace fo {

void Canvas::setReferenceResolution(Vec2 reference) {
    // The negated tests make NaN throw too, and a throw leaves the old value in place.
    if (!(reference.x > 0) || !(reference.y > 0))
        throw std::invalid_argument("Canvas::setReferenceResolution: both sides must be positive, got " +
                                    std::to_string(reference.x) + " x " + std::to_string(reference.y));
    reference_ = reference;
}

void Canvas::setMatchWidthOrHeight(float match) {
    if (!(match >= 0 && match <= 1))
        throw std::invalid_argument("Canvas::setMatchWidthOrHeight: must be within 0..1, got " + std::to_string(match));
    match_ = match;
}

Rect Canvas::viewport() const {
    if (const UiSystem* ui = runtime().findSystem<UiSystem>()) return ui->viewport();
    // With the viewport equal to the reference, the scale factor comes out as 1.
    return Rect{0, 0, reference_.x, reference_.y};
}

CanvasScale Canvas::scale() const {
    const Rect v = viewport();
    return computeCanvasScale({v.w, v.h}, reference_, match_);
}

// For a 540 x 960 viewport at the origin and a 1080 x 1920 reference, the factor is 0.5: canvas y
// 0 lands on pixel 960 and y 1920 on pixel 0.
Affine2 Canvas::canvasToScreen() const {
    const Rect v = viewport();
    const CanvasScale s = scale();
    // y up in canvas units, y down in pixels: the canvas's bottom edge is the viewport's.
    return {s.factor, 0, 0, -s.factor, v.x, v.y + s.size.y * s.factor};
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself.
    for (const GameObject* g = gameObject().parent(); g; g = g->parent())
        if (g->getComponent<Canvas>()) return false;
    return true;
}

void Canvas::layout() { layoutSubtree(gameObject()); }

void Canvas::inspect(Inspector& in) const {
    in.field("sortingOrder", sortingOrder)
        .field("referenceResolution", reference_)
        .field("matchWidthOrHeight", match_)
        .field("scaleFactor", scaleFactor())
        .field("size", size());
}

}  // namespace fo
