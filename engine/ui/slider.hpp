// A horizontal slider (volume, rounds to win). The handle is a child image whose centre
// runs from the slider rect's left edge (min) to its right edge (max); an optional fill
// child stretches from the left edge to the handle. Pressing the handle drags it from
// where it was grabbed; pressing the track jumps the handle to the finger first. The
// slider works along its own axis, so a rotated slider is dragged the way it points.
#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_event.hpp"

namespace fo {

class Slider : public Component {
public:
    Handle<RectTransform> handleRect;
    Handle<RectTransform> fillRect;
    UiEvent<float> onValueChanged;
    bool interactable = true;
    // How far one arrow key moves a focused slider; 0: a tenth of the range (one for
    // whole-number sliders). A slider that snaps to a few rest positions sets their gap.
    float keyStep = 0;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Throws std::invalid_argument when min > max or either is not finite. The value is
    // clamped into the new range (notifying if that changes it).
    void setRange(float min, float max);
    bool wholeNumbers() const { return whole_; }
    // Whole-number sliders step in ones; their limits are rounded too.
    void setWholeNumbers(bool whole);

    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); notifies only when the value changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    // Moves `steps` key steps (negative towards min), notifying as setValue does; nothing
    // when not interactable or while a finger holds it.
    void stepBy(int steps);
    void setNormalizedValue(float t);

    bool isPressed() const { return pointer_ >= 0; }

    bool handlesPointerEvents() const override { return true; }
    void onPointerDown(const PointerEventData& e) override;
    void onPointerDrag(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;
    void awake() override { placeHandle(); }
    void onDisable() override { pointer_ = -1; }

    void inspect(Inspector& in) const override;
    std::string typeName() const override { return "Slider"; }

private:
    float constrain(float v) const;
    void set(float v, bool notify);
    void placeHandle();
    float fractionAt(Vec2 screen) const;

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    int pointer_ = -1;
    float grabOffset_ = 0;  // handle centre minus the finger, as a fraction of the track
};

}  // namespace fo
