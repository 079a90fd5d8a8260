// The one clock. Scaled time drives gameplay, physics and most waits; unscaled time keeps
// running while timeScale is 0 (an advertisement pause).
#pragma once

#include <cstdint>

namespace fo {

struct Time {
    static constexpr float kFixedDeltaTime = 0.02f;
    // A long stall runs at most this many physics steps in one frame, so it never spirals.
    static constexpr int kMaxFixedStepsPerFrame = 8;
    // A single frame never advances the clock by more than this (a debugger pause, a hitch).
    static constexpr float kMaxDeltaTime = 0.25f;

    float time = 0;               // scaled seconds since the runtime started
    float unscaledTime = 0;       // real seconds since the runtime started
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    float fixedDeltaTime = kFixedDeltaTime;
    float fixedTime = 0;          // scaled time of the last fixed step
    float timeScale = 1;
    uint64_t frameCount = 0;
    bool inFixedStep = false;     // true while fixedUpdate runs: deltaTime reads the fixed step
};

}  // namespace fo
