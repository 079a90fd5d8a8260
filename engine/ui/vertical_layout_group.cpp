/*
 * Measures and places the child rects of one object as a vertical list. contentHeight adds up the
 * heights, fitHeight writes that sum to the group's own rect, and arrange writes anchors, size and
 * position into each child. All of them go through forEachLaidOutChild, so the measured children
 * are the placed ones.
 */
#include "engine/ui/vertical_layout_group.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace fo {

namespace {

// Tests activeSelf, so a group hidden by one of its parents still counts its children.
template <class Fn>
void forEachLaidOutChild(const GameObject& g, Fn&& fn) {
    for (size_t i = 0; i < g.childCount(); ++i) {
        GameObject* c = g.child(i);
        if (!c->activeSelf()) continue;
        if (auto* r = c->getComponent<RectTransform>()) fn(*r);
    }
}

}  // namespace

float VerticalLayoutGroup::contentHeight() const {
    const RectTransform* self = gameObject().getComponent<RectTransform>();
    if (!self) return padding.top + padding.bottom;
    const UiFrame own = self->frame();
    float total = padding.top + padding.bottom;
    int count = 0;
    forEachLaidOutChild(gameObject(), [&](RectTransform& r) {
        total += childHeight > 0 ? childHeight : r.frameIn(own).rect.h;
        ++count;
    });
    // Spacing lies only between children: three of height 50 with spacing 5 and padding 10 + 10
    // need 20 + 150 + 10 = 180.
    if (count > 1) total += spacing * float(count - 1);
    return total;
}

void VerticalLayoutGroup::fitHeight() {
    if (!fitContentHeight) return;
    if (auto* self = gameObject().getComponent<RectTransform>()) self->setHeight(contentHeight());
}

void VerticalLayoutGroup::arrange() {
    const RectTransform* self = gameObject().getComponent<RectTransform>();
    if (!self) return;
    const UiFrame own = self->frame();
    float cursor = padding.top;  // distance down from the group's top edge
    forEachLaidOutChild(gameObject(), [&](RectTransform& r) {
        const Rect current = r.frameIn(own).rect;
        const float h = childHeight > 0 ? childHeight : current.h;
        // Anchored to the top edge, so the child's place does not depend on the group's
        // height (which may still change as the list grows).
        if (controlChildWidth) {
            r.anchorMin.x = 0;
            r.anchorMax.x = 1;
            r.sizeDelta.x = -(padding.left + padding.right);
            // With padding 10 left and 30 right, pivot 0.5 and a group 200 wide, the child is 160
            // wide and its pivot is at 100 - 10 = 90, so its left edge is at 10.
            r.anchoredPosition.x = padding.left - r.pivot.x * (padding.left + padding.right);
        } else {
            r.anchorMin.x = r.anchorMax.x = 0;
            r.sizeDelta.x = current.w;
            r.anchoredPosition.x = padding.left + r.pivot.x * current.w;
        }
        r.anchorMin.y = r.anchorMax.y = 1;
        r.sizeDelta.y = h;
        r.anchoredPosition.y = -cursor - (1 - r.pivot.y) * h;
        cursor += h + spacing;
    });
}

void VerticalLayoutGroup::inspect(Inspector& in) const {
    in.field("spacing", spacing)
        .field("controlChildWidth", controlChildWidth)
        .field("childHeight", childHeight)
        .field("fitContentHeight", fitContentHeight);
}

}  // namespace fo
