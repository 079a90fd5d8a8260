/*
 * Holds no state: the caller stores the returned position and passes it into the next pick.
 */
#include "game/feedback/sound_rules.hpp"

#include "engine/core/math.hpp"

namespace fo::game {

std::optional<PoolPick> pickPoolSource(int curAudNum, int poolSize, const std::function<bool(int)>& isPlaying) {
    if (poolSize <= 0) return std::nullopt;
    int pos = mathf::mod(curAudNum, poolSize);
    // In a pool of 3 at position 2, a busy source gives 3 mod 3, so source 0.
    if (isPlaying && isPlaying(pos)) pos = mathf::mod(pos + 1, poolSize);
    return PoolPick{pos, pos};
}

SoundDecision decideSound(bool soundOn, bool withPulse) { return {soundOn, soundOn && withPulse}; }

}  // namespace fo::game
