#include "engine/ui/scroll_view.hpp"

#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace fo {

namespace {

// The release speed is measured over the last stretch of the drag, not its whole length.
constexpr float kVelocityWindow = 0.1f;
// Below this speed (local units a second) coasting stops.
constexpr float kRestSpeed = 1.0f;

// A critically damped spring towards `target` taking about `smoothTime` seconds.
float springTowards(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

}  // namespace

float ScrollView::viewportHeight() const {
    const RectTransform* r = gameObject().getComponent<RectTransform>();
    return r ? r->rect().h : 0;
}

float ScrollView::maxScroll() const {
    const RectTransform* c = content.get();
    return c ? std::max(0.0f, c->rect().h - viewportHeight()) : 0.0f;
}

float ScrollView::scrollPosition() const {
    const RectTransform* c = content.get();
    return c ? c->anchoredPosition.y : 0.0f;
}

void ScrollView::place(float position) {
    if (RectTransform* c = content.get()) c->anchoredPosition.y = position;
}

void ScrollView::setScrollPosition(float position) {
    place(std::clamp(position, 0.0f, maxScroll()));
    velocity_ = 0;
}

void ScrollView::scrollBy(float distance) {
    if (isDragging() || !std::isfinite(distance)) return;
    setScrollPosition(scrollPosition() + distance);
}

float ScrollView::pageSize() const { return viewportHeight() * 0.85f; }

void ScrollView::scrollToShow(const RectTransform& item) {
    const RectTransform* r = gameObject().getComponent<RectTransform>();
    if (!r || !content) return;
    // The item's extent along this view's own axis, in this view's local units.
    const Affine2 toView = r->localToScreen().inverse() * item.localToScreen();
    const Rect box = item.rect();
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (Vec2 corner : {Vec2{box.x, box.y}, Vec2{box.x + box.w, box.y}, Vec2{box.x, box.y + box.h},
                        Vec2{box.x + box.w, box.y + box.h}}) {
        const float y = toView.apply(corner).y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    const Rect view = r->rect();
    const float top = view.y + view.h, bottom = view.y;
    // Scrolling down by d moves the content, and the item, up by d.
    if (hi - lo > view.h || hi > top) scrollBy(top - hi);
    else if (lo < bottom) scrollBy(bottom - lo);
}

float ScrollView::localY(Vec2 screen) const {
    const RectTransform* r = gameObject().getComponent<RectTransform>();
    return r ? r->screenToLocal(screen).y : 0.0f;
}

float ScrollView::rubberBand(float raw) const {
    // Past an end the list follows the finger less and less, never more than a viewport.
    const float h = std::max(1.0f, viewportHeight());
    auto stretch = [h](float over) { return (1.0f - 1.0f / (over * 0.55f / h + 1.0f)) * h; };
    const float top = 0, bottom = maxScroll();
    if (raw < top) return top - stretch(top - raw);
    if (raw > bottom) return bottom + stretch(raw - bottom);
    return raw;
}

void ScrollView::beginDrag(int pointerId, Vec2 pressScreen) {
    if (dragPointer_ >= 0 || !content) return;
    dragPointer_ = pointerId;
    dragStartLocal_ = localY(pressScreen);
    dragStartPosition_ = scrollPosition();
    velocity_ = 0;
    samples_.clear();
    samples_.push_back({time().unscaledTime, dragStartPosition_});
}

void ScrollView::dragTo(int pointerId, Vec2 screen) {
    if (pointerId != dragPointer_) return;
    // Content moves with the finger: a finger moving up (local +y) scrolls further down.
    const float raw = dragStartPosition_ + (localY(screen) - dragStartLocal_);
    // Rubber-banding works on where the content would be if the ends were not there, so
    // pulling back from an overscroll retraces the same path.
    place(rubberBand(raw));
    const float now = time().unscaledTime;
    samples_.push_back({now, scrollPosition()});
    while (samples_.size() > 2 && samples_[1].time <= now - kVelocityWindow) samples_.pop_front();
}

void ScrollView::endDrag(int pointerId) {
    if (pointerId != dragPointer_) return;
    dragPointer_ = -1;
    velocity_ = 0;
    if (samples_.size() >= 2) {
        const Sample& a = samples_.front();
        const Sample& b = samples_.back();
        if (b.time - a.time > 1e-4f) velocity_ = (b.position - a.position) / (b.time - a.time);
    }
    samples_.clear();
    if (!inertia) velocity_ = 0;
}

void ScrollView::lateUpdate() {
    if (isDragging() || !content) return;
    const float dt = time().unscaledDeltaTime;
    if (!(dt > 0)) return;
    float pos = scrollPosition();
    const float lo = 0, hi = maxScroll();
    if (pos < lo || pos > hi) {
        const float target = pos < lo ? lo : hi;
        pos = springTowards(pos, target, velocity_, elasticity, dt);
        if (std::fabs(pos - target) < 0.01f) {
            pos = target;
            velocity_ = 0;
        }
        place(pos);
        return;
    }
    if (velocity_ == 0) return;
    velocity_ *= std::pow(mathf::clamp01(decelerationRate), dt);
    if (std::fabs(velocity_) < kRestSpeed) velocity_ = 0;
    place(pos + velocity_ * dt);
}

void ScrollView::onDisable() {
    dragPointer_ = -1;
    samples_.clear();
    setScrollPosition(scrollPosition());
}

void ScrollView::inspect(Inspector& in) const {
    in.field("scrollPosition", scrollPosition())
        .field("maxScroll", maxScroll())
        .field("velocity", velocity_)
        .field("dragging", isDragging());
}

}  // namespace fo
