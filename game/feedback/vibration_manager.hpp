// Haptic pulses. Each call starts its own pulse routine: wait gapTime, give up if the
// player switched vibration off, play the pattern current at that moment, and go again
// while the pulse is set to repeat. Runs on game time, so an ad pause holds it.
#pragma once

#include "engine/core/routine.hpp"
#include "game/base/enums.hpp"
#include "game/base/scene_singleton.hpp"

namespace fo::game {

class VibrationManager : public AbstractSingleton<VibrationManager> {
public:
    static constexpr const char* kSingletonName = "VibrationManager";

    vibType curVibType = vibType::rigid;
    float gapTime = 0.08f;
    bool isVibContinued = false;

    void Vibrate(vibType type, bool isLoop);
    void StopVibration() { isVibContinued = false; }

    // How long each pattern plays on the device.
    static float patternSeconds(vibType type);

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "VibrationManager"; }

private:
    Routine Pulse();
};

}  // namespace fo::game
