// The two small rules behind every effect sound: which pool source it goes on, and whether
// it plays (with its pulse) under the player's switches.
#pragma once

#include <functional>
#include <optional>

namespace fo::game {

struct PoolPick {
    int index = 0;      // the source to play on
    int curAudNum = 0;  // the pool position afterwards, kept inside 0..poolSize-1
};

// The current position (modulo the pool size); if that source is still playing, the next
// one, taken without checking whether it is free (a one-shot adds to what a source plays).
// None for an empty pool.
std::optional<PoolPick> pickPoolSource(int curAudNum, int poolSize, const std::function<bool(int)>& isPlaying);

struct SoundDecision {
    bool play = false;
    bool pulse = false;  // a rigid pulse is asked for (it still checks "Vibrate" when it plays)
};
// A pulse that goes with a sound starts inside the sound call, after the sound switch: with
// sound off neither plays, whatever the vibration switch says.
SoundDecision decideSound(bool soundOn, bool withPulse);

}  // namespace fo::game
