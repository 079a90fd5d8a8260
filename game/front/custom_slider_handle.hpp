// The three-position difficulty slider of the mode-choice panel. The slider's own handle is
// hidden and a larger one is placed by code; while no finger holds the slider it eases to
// the nearest rest position (0 Easy, 0.5 Medium, 1 Hard), and reaching one chooses that
// difficulty through UIManager's SetDifficulty, every time (a rest on the value already
// chosen still chooses it: something may have set the value behind the faces' backs).
//
// It is only a face of UIManager's diffIndex: a choice made another way (the dropdown, a
// tournament start) is shown on it by SetDifficulty calling ShowDifficulty.
//
// isPressed follows the finger on the slider; it is cleared when that finger lifts, when
// its touch is cancelled, and when the slider is hidden (the other player started the
// match under the finger), so the slider never stays "held" with no finger on it.
#pragma once

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "game/front/slider_animation.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game {

class CustomSliderHandle : public Component {
public:
    Handle<Slider> slider;
    Handle<RectTransform> customHandle;
    Handle<SliderAnimation> animator;
    Handle<UIManager> uIManager;
    bool isPressed = false;

    // Every value change: places the handle, scrubs the look, and at a rest position sets
    // the difficulty.
    void OnValueChanged(float v);
    // Moves to the rest position of `index` without choosing anything; a finger holding
    // the slider keeps it, and its release chooses where it comes to rest.
    void ShowDifficulty(int index);

    void start() override;
    void update() override;
    void onDisable() override { release(); }
    bool handlesPointerEvents() const override { return true; }
    void onPointerDown(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "CustomSliderHandle"; }

private:
    // Places the handle and scrubs the look for the value `v`.
    void showValue(float v);
    UIManager* ui();
    void release();

    int pointer_ = -1;
};

}  // namespace fo::game
