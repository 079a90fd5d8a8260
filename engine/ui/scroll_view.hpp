// A vertically scrolling list (the game picker, the settings page). This object's rect is
// the viewport (add a RectMask to clip to it); `content` is a child anchored to the
// viewport's top, usually with a VerticalLayoutGroup that fits its height. Dragging glues
// the content to the finger, rubber-banding past the ends; on release it coasts and
// decelerates, and springs back if it was left past an end. Scrolling follows the view's
// own axis, so a list rotated for the top player scrolls the right way for them.
#pragma once

#include <deque>

#include "engine/core/component.hpp"
#include "engine/ui/rect_transform.hpp"

namespace fo {

class ScrollView : public Component {
public:
    Handle<RectTransform> content;
    bool inertia = true;
    // Fraction of the speed kept after one second of coasting.
    float decelerationRate = 0.135f;
    // Seconds the spring takes, roughly, to bring an overscrolled list back.
    float elasticity = 0.1f;

    // How far the content is scrolled down from the top, in local units; 0 at the top,
    // maxScroll() at the bottom, beyond them only while rubber-banding.
    float scrollPosition() const;
    // Jumps there (clamped to the ends) and stops any coasting.
    void setScrollPosition(float position);
    float maxScroll() const;
    float velocity() const { return velocity_; }
    bool isDragging() const { return dragPointer_ >= 0; }
    // Keyboard and wheel scrolling: by `distance` local units down the list (negative up),
    // clamped to the ends; nothing while a finger drags it.
    void scrollBy(float distance);
    // What Page Down moves: the viewport less a strip, so the last row seen stays in view.
    float pageSize() const;
    // Scrolls the least distance that brings `item` (a rect inside the content) wholly
    // into view, or its top into view when it is taller than the viewport.
    void scrollToShow(const RectTransform& item);

    // Drags handed over by a widget inside the list (or started on the list itself). Only
    // the finger that began the drag moves it.
    void beginDrag(int pointerId, Vec2 pressScreen);
    void dragTo(int pointerId, Vec2 screen);
    void endDrag(int pointerId);

    bool handlesPointerEvents() const override { return true; }
    void onPointerDown(const PointerEventData& e) override { beginDrag(e.pointerId, e.screenPosition); }
    void onPointerDrag(const PointerEventData& e) override { dragTo(e.pointerId, e.screenPosition); }
    void onPointerUp(const PointerEventData& e) override { endDrag(e.pointerId); }
    void lateUpdate() override;
    void onDisable() override;

    void inspect(Inspector& in) const override;
    std::string typeName() const override { return "ScrollView"; }

private:
    float localY(Vec2 screen) const;
    float viewportHeight() const;
    void place(float position);
    float rubberBand(float raw) const;

    struct Sample {
        float time;
        float position;
    };
    int dragPointer_ = -1;
    float dragStartLocal_ = 0;
    float dragStartPosition_ = 0;
    float velocity_ = 0;
    std::deque<Sample> samples_;  // recent drag positions, for the release speed
};

}  // namespace fo
