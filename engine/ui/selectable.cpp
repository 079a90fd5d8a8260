/*
 * Follows one finger from press to lift and decides whether it ends as a click, a list drag or
 * nothing. Drags either update whether the finger is over the rect or go to the enclosing scroll
 * view. The lift stores a verdict that the click event then uses up, so the lift must arrive
 * before the click.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"

namespace fo {

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    refreshTint();
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().getComponent<Image>();
}

void Selectable::refreshTint() {
    Graphic* g = graphic();
    if (!g) return;
    if (!interactable_) g->setTint(disabledColor);
    else if (isPressed()) g->setTint(pressedColor);
    else g->setTint(normalColor);
}

float Selectable::referenceUnits(Vec2 screenDelta) const {
    const RectTransform* r = gameObject().getComponent<RectTransform>();
    const Canvas* c = r ? r->canvas() : nullptr;
    // At a scale factor of 2, a 30-pixel move is 15 units and passes the threshold of 12; 20
    // pixels is 10 and does not.
    const float factor = c ? c->scaleFactor() : 1.0f;
    return screenDelta.length() / factor;
}

ScrollView* Selectable::enclosingScrollView() const {
    for (GameObject* g = gameObject().parent(); g; g = g->parent())
        if (auto* s = g->getComponent<ScrollView>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

void Selectable::onPointerDown(const PointerEventData& e) {
    if (pointer_ >= 0) return;  // another finger already holds it
    pointer_ = e.pointerId;
    // Drops a lift whose click never came, so it cannot fire during this press.
    liftedPointer_ = -1;
    over_ = true;
    handedOff_ = false;
    refreshTint();
}

void Selectable::onPointerDrag(const PointerEventData& e) {
    if (e.pointerId != pointer_) return;
    if (handedOff_) {
        if (ScrollView* s = enclosingScrollView()) s->dragTo(e.pointerId, e.screenPosition);
        return;
    }
    if (ScrollView* s = enclosingScrollView();
        s && referenceUnits(e.screenPosition - e.pressScreenPosition) > kScrollDragThreshold) {
        handedOff_ = true;
        // Starting from the original press point lets the list catch up with the whole move, not
        // just the part past the threshold.
        s->beginDrag(e.pointerId, e.pressScreenPosition);
        s->dragTo(e.pointerId, e.screenPosition);
        refreshTint();
        return;
    }
    const RectTransform* r = gameObject().getComponent<RectTransform>();
    over_ = r && r->containsScreenPoint(e.screenPosition);
    refreshTint();
}

void Selectable::onPointerUp(const PointerEventData& e) {
    if (e.pointerId != pointer_) return;
    if (handedOff_)
        if (ScrollView* s = enclosingScrollView()) s->endDrag(e.pointerId);
    liftedPointer_ = pointer_;
    // Stored now because handedOff_ is reset below, before the click event reads the result.
    liftedClickable_ = !handedOff_ && !e.cancelled;
    pointer_ = -1;
    handedOff_ = false;
    over_ = false;
    refreshTint();
}

void Selectable::onPointerClick(const PointerEventData& e) {
    if (e.pointerId != liftedPointer_) return;
    const bool clickable = liftedClickable_;
    // Cleared before handleClick runs, so one lift gives at most one click.
    liftedPointer_ = -1;
    liftedClickable_ = false;
    if (clickable && interactable_ && isActiveAndEnabled()) handleClick();
}

void Selectable::press() {
    if (interactable_ && isActiveAndEnabled()) handleClick();
}

void Selectable::onEnable() { refreshTint(); }

void Selectable::onDisable() {
    // A finger that was holding it lets go silently: no click when the widget returns.
    if (handedOff_)
        if (ScrollView* s = enclosingScrollView()) s->endDrag(pointer_);
    // Cleared only after endDrag, which ignores any id but the one that began the drag.
    pointer_ = liftedPointer_ = -1;
    handedOff_ = over_ = false;
    refreshTint();
}

}  // namespace fo
