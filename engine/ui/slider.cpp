/*
 * Every change of value ends in set(), whether it comes from a finger, a key step or a new range:
 * it constrains the number, places the handle and fill, then notifies if asked and if the value
 * moved. Pointer events turn a screen point into a fraction of the track in the slider's own local
 * space. One finger owns the drag, from its press until its release or until the component is
 * disabled.
 */
#include "engine/ui/slider.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.hpp"

namespace fo {

void Slider::setRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max) || min > max)
        throw std::invalid_argument("Slider::setRange: needs finite min <= max, got " + std::to_string(min) + " .. " +
                                    std::to_string(max));
    min_ = whole_ ? std::round(min) : min;
    max_ = whole_ ? std::round(max) : max;
    set(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    whole_ = whole;
    if (whole) {
        min_ = std::round(min_);
        max_ = std::round(max_);
    }
    set(value_, true);
}

float Slider::constrain(float v) const {
    // std::clamp would let a NaN through, and NaN differs from itself, so set() would see a change
    // on each call.
    if (std::isnan(v)) return min_;
    v = std::clamp(v, min_, max_);
    return whole_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    const float next = constrain(v);
    const bool changed = next != value_;
    value_ = next;
    // Runs even when the value stays: widening 0..10 to 0..20 keeps 5 but moves the handle from
    // 0.5 to 0.25.
    placeHandle();
    if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float v) { set(v, true); }

void Slider::stepBy(int steps) {
    if (!interactable || isPressed() || !isActiveAndEnabled()) return;
    const float step = keyStep > 0 ? keyStep : whole_ ? 1.0f : (max_ - min_) / 10.0f;
    setValue(value_ + float(steps) * step);
}
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::setNormalizedValue(float t) { setValue(mathf::lerp(min_, max_, mathf::clamp01(t))); }

void Slider::placeHandle() {
    const float t = normalizedValue();
    if (RectTransform* h = handleRect.get()) {
        h->anchorMin.x = h->anchorMax.x = t;
        h->anchoredPosition.x = 0;
    }
    if (RectTransform* f = fillRect.get()) {
        f->anchorMin.x = 0;
        f->anchorMax.x = t;
        f->sizeDelta.x = 0;
        f->anchoredPosition.x = 0;
    }
}

float Slider::fractionAt(Vec2 screen) const {
    const RectTransform* r = gameObject().getComponent<RectTransform>();
    if (!r) return 0;
    const Rect box = r->rect();
    // Written as a negation so that a NaN width is refused as well as a zero or negative one.
    if (!(box.w > 0)) return 0;
    return (r->screenToLocal(screen).x - box.x) / box.w;
}

void Slider::onPointerDown(const PointerEventData& e) {
    if (pointer_ >= 0 || !interactable) return;
    pointer_ = e.pointerId;
    grabOffset_ = 0;
    const RectTransform* h = handleRect.get();
    if (h && h->gameObject().activeInHierarchy() && h->containsScreenPoint(e.screenPosition)) {
        // A handle at 0.50 grabbed at 0.53 stores -0.03, which onPointerDrag() adds back, so the
        // press itself changes nothing and the handle does not jump.
        grabOffset_ = normalizedValue() - fractionAt(e.screenPosition);
        return;
    }
    setNormalizedValue(fractionAt(e.screenPosition));
}

void Slider::onPointerDrag(const PointerEventData& e) {
    if (e.pointerId != pointer_ || !interactable) return;
    setNormalizedValue(fractionAt(e.screenPosition) + grabOffset_);
}

void Slider::onPointerUp(const PointerEventData& e) {
    if (e.pointerId == pointer_) pointer_ = -1;
}

void Slider::inspect(Inspector& in) const {
    in.field("value", value_).field("min", min_).field("max", max_).field("wholeNumbers", whole_).field("pressed",
                                                                                                    isPressed());
}

}  // namespace fo
