// The start countdown on its screen: "3" with a tick at 0 s, "2" at 0.5 s, "1" at 1.0 s,
// and the whistle with the end at exactly 1.5 s (countDownTime), when the in-game panel
// comes up and the screen hides itself, lifting the input gate. Each step is timed from
// the moment the screen was shown, so rounding never moves the end past countDownTime.
#pragma once

#include "engine/core/routine.hpp"
#include "engine/ui/label.hpp"
#include "game/feedback/sound_clip.hpp"

namespace fo::game {

class CountDown : public Component {
public:
    SoundClip whisle{"whistle"};
    SoundClip count{"countdown_tick"};
    // The digits, once for each side (the blue side's copy is turned for them).
    Handle<Label> redDigits, blueDigits;
    float stepTime = 0.5f;

    void CoundSound();
    void WhisleSound();
    void CallEvent();

    int shownDigit() const { return digit_; }
    void onEnable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "CountDown"; }

private:
    Routine Run();
    void showDigit(int d);
    int digit_ = 0;
};

}  // namespace fo::game
