/*
 * Plays a haptic pulse from a routine after a short gap, and repeats it by starting the routine
 * again. The type and loop flag are shared fields, so the latest request decides what waiting
 * pulses play.
 */
#include "game/feedback/vibration_manager.hpp"

#include "engine/harness/services.hpp"
#include "game/base/pref_keys.hpp"

namespace fo::game {

float VibrationManager::patternSeconds(vibType type) {
    switch (type) {
        case vibType::rigid: return 0.05f;
        case vibType::success: return 0.15f;
        case vibType::selection: return 0.02f;
        case vibType::failure: return 0.25f;
        case vibType::warning: return 0.2f;
    }
    return 0.05f;
}

// A new request does not stop routines already waiting; passing false for the loop also ends a
// running loop after its next pulse.
void VibrationManager::Vibrate(vibType type, bool isLoop) {
    curVibType = type;
    isVibContinued = isLoop;
    startRoutine(Pulse());
}

Routine VibrationManager::Pulse() {
    co_await wait(gapTime);
    Services& s = Services::of(runtime());
    // Checked for each pulse, so switching vibration off ends a loop, and switching it on again
    // does not resume it.
    if (!switchOn(s.prefs, keys::kVibrate)) co_return;
    // The pattern is read now, when the pulse plays, not when it was asked for.
    s.vibrate(runtime(), vibTypeName(curVibType), patternSeconds(curVibType));
    if (isVibContinued) startRoutine(Pulse());
}

void VibrationManager::inspect(Inspector& out) const {
    out.field("curVibType", curVibType).field("gapTime", gapTime).field("isVibContinued", isVibContinued);
}

}  // namespace fo::game
