// The three-position difficulty slider of the mode-choice panel. The slider's own handle is
// hidden and a larger one is placed by code; while no finger holds the slider it eases to
// the nearest rest position (0 Easy, 0.5 Medium, 1 Hard), and reaching one sets the
// difficulty: UIManager.diffIndex directly, and the shared dropdown to match. (The
// dropdown alone is not enough: setting it to the value it already shows tells no one.)
//
// At rest the slider also shows whatever the dropdown shows, if the dropdown is set some
// other way (a test, a tournament start), so the two faces of the setting never disagree.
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

    void start() override;
    void update() override;
    void onDisable() override { release(); }
    bool handlesPointerEvents() const override { return true; }
    void onPointerDown(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "CustomSliderHandle"; }

private:
    void setDifficulty(int index);
    // The dropdown's index, Medium when there is none.
    int shownIndex();
    UIManager* ui();
    void release();

    int pointer_ = -1;
};

}  // namespace fo::game
