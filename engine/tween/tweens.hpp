// Everything a game needs to animate: include this one header.
//     auto h = tween::moveTo(piece, {1, 2, 0}, 0.3f).setEase(Ease::OutBack).onComplete([this] { land(); });
//     tween::sequence(card).append(tween::scaleTo(card, 1.2f, 0.1f)).append(tween::scaleTo(card, 1.0f, 0.1f));
#pragma once

#include <cstddef>

#include "engine/tween/ease.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/tween/tween_target.hpp"
#include "engine/tween/value_tweens.hpp"

namespace fo {
class Runtime;
}

namespace fo::tween {

// A sequence bound to a target (it dies with it).
SequenceHandle sequence(const TweenTarget& target);
// An unbound sequence: it dies only when killed or completed.
SequenceHandle sequence(Runtime& rt);

// See TweenSystem::killTweensOf. 0 when the target is already gone.
size_t killTweensOf(const TweenTarget& target, bool complete = false);
// Live tweens bound to the target, inside sequences too.
size_t liveCountOf(const TweenTarget& target);
inline bool isTweening(const TweenTarget& target) { return liveCountOf(target) > 0; }

}  // namespace fo::tween
