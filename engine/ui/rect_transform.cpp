/*
 * Works out where a UI object lies from its anchors, pivot, offset and size, afresh on each call
 * with nothing cached. frame() recurses through the nearest RectTransform above, each level
 * applying frameIn() to its parent's result, until a root canvas supplies the frame or no parent
 * is left. setSize, setWidth and setHeight read the parent's frame, so anchors and ancestors must
 * be in place before they are called. Screen queries add the outermost canvas's mapping to pixels.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace fo {

RectTransform& RectTransform::setStretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // With the pivot in the middle, the offset is half the difference of opposite margins.
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    // The anchors span the whole parent, so the size is the parent's less both margins. In a
    // parent 200 wide, margins of 10 and 30 give a sizeDelta of -40 and an offset of -10: a width
    // of 160 running from 10 to 170.
    sizeDelta = {-(left + right), -(bottom + top)};
    return *this;
}

RectTransform& RectTransform::setCentered(Vec2 size, Vec2 offset) {
    return setAnchored({0.5f, 0.5f}, {0.5f, 0.5f}, offset, size);
}

RectTransform& RectTransform::setAnchored(Vec2 anchor, Vec2 pivotFraction, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    pivot = pivotFraction;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

// frameIn() adds sizeDelta to the span between the anchors, so that span is taken off here. With a
// parent 400 wide and anchors at 0.25 and 0.75, a width of 250 stores 50. The result holds for the
// parent's present size only: with spread anchors, a later resize of the parent changes this rect
// too.
RectTransform& RectTransform::setSize(Vec2 size) {
    const Rect p = parentFrame().rect;
    sizeDelta = {size.x - p.w * (anchorMax.x - anchorMin.x), size.y - p.h * (anchorMax.y - anchorMin.y)};
    return *this;
}

RectTransform& RectTransform::setWidth(float width) {
    const Rect p = parentFrame().rect;
    sizeDelta.x = width - p.w * (anchorMax.x - anchorMin.x);
    return *this;
}

RectTransform& RectTransform::setHeight(float height) {
    const Rect p = parentFrame().rect;
    sizeDelta.y = height - p.h * (anchorMax.y - anchorMin.y);
    return *this;
}

UiFrame RectTransform::frameIn(const UiFrame& parent) const {
    const Rect& p = parent.rect;
    const Vec2 aMin{p.x + p.w * anchorMin.x, p.y + p.h * anchorMin.y};
    const Vec2 aMax{p.x + p.w * anchorMax.x, p.y + p.h * anchorMax.y};
    const Vec2 size = (aMax - aMin) + sizeDelta;
    const Vec2 anchorPoint{mathf::lerp(aMin.x, aMax.x, pivot.x), mathf::lerp(aMin.y, aMax.y, pivot.y)};
    UiFrame f;
    // The local origin is the pivot, so the rect's corner lies at minus the pivot's share of the
    // size, and the rotation and scale in toCanvas turn about the pivot.
    f.rect = Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    f.toCanvas = parent.toCanvas * Affine2::trs(anchorPoint + anchoredPosition, rotation, scale);
    return f;
}

RectTransform* RectTransform::parentRect() const {
    for (GameObject* g = gameObject().parent(); g; g = g->parent())
        if (auto* r = g->getComponent<RectTransform>()) return r;
    return nullptr;
}

UiFrame RectTransform::parentFrame() const {
    const RectTransform* p = parentRect();
    return p ? p->frame() : UiFrame{};
}

UiFrame RectTransform::frame() const {
    // A root canvas ends the recursion and overrides this component's own anchors, offset and
    // size.
    if (const Canvas* c = gameObject().getComponent<Canvas>(); c && c->isRootCanvas()) return c->rootFrame();
    return frameIn(parentFrame());
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    // The outermost canvas decides the mapping to pixels.
    for (GameObject* g = &gameObject(); g; g = g->parent())
        if (auto* c = g->getComponent<Canvas>()) found = c;
    return found;
}

Affine2 RectTransform::localToScreen() const {
    const Canvas* c = canvas();
    const Affine2 toScreen = c ? c->canvasToScreen() : Affine2{};
    return toScreen * frame().toCanvas;
}

Rect RectTransform::screenRect() const {
    if (Canvas* c = canvas()) c->layout();
    const Affine2 m = localToScreen();
    const Rect r = rect();
    // All four corners are mapped, since under rotation any of them may be the extreme one on
    // either axis.
    const Vec2 corners[4] = {m.apply(r.min()), m.apply({r.x + r.w, r.y}), m.apply(r.max()), m.apply({r.x, r.y + r.h})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::screenCenter() const {
    if (Canvas* c = canvas()) c->layout();
    return localToScreen().apply(rect().center());
}

void RectTransform::inspect(Inspector& in) const {
    in.field("anchorMin", anchorMin)
        .field("anchorMax", anchorMax)
        .field("pivot", pivot)
        .field("anchoredPosition", anchoredPosition)
        .field("sizeDelta", sizeDelta)
        .field("rotation", rotation)
        .field("scale", scale);
}

}  // namespace fo
