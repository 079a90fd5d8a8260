/*
 * Plays the countdown as one routine, started each time the component is enabled. The digits and
 * sounds come first, and the last step opens the in-game panel and hides this object.
 */
#include "game/match/count_down.hpp"

#include "engine/core/scheduler.hpp"
#include "engine/core/runtime.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game {

void CountDown::onEnable() {
    // Enabling again starts over from 3, with no older run left to end the countdown early.
    stopAllRoutines();
    startRoutine(Run());
}

void CountDown::showDigit(int d) {
    digit_ = d;
    std::string text = d > 0 ? std::to_string(d) : "";
    setText(redDigits, text);
    setText(blueDigits, text);
}

Routine CountDown::Run() {
    double start = runtime().scheduler().scaledClock();
    // Waits only for what is left until a due time counted from the start: if step 1 resumes at
    // 0.52 s, the next wait is 0.48 s, not 0.5.
    auto until = [&](int step) {
        double due = start + step * double(stepTime);
        return wait(static_cast<float>(due - runtime().scheduler().scaledClock()));
    };
    showDigit(3);
    CoundSound();
    co_await until(1);
    showDigit(2);
    CoundSound();
    co_await until(2);
    showDigit(1);
    CoundSound();
    co_await until(3);
    showDigit(0);
    WhisleSound();
    CallEvent();
}

void CountDown::CoundSound() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(count, true);
}

void CountDown::WhisleSound() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(whisle, true);
}

void CountDown::CallEvent() {
    if (UIManager* u = UIManager::Instance(runtime())) setActive(u->inGamePanel, true);
    gameObject().setActive(false);
}

void CountDown::inspect(Inspector& out) const { out.field("digit", digit_); }

}  // namespace fo::game
