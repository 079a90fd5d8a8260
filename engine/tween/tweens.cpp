/*
 * Free functions that find the tween system for a target or runtime and forward to it, with an
 * empty handle or 0 when there is none.
 */
#include "engine/tween/tweens.hpp"

#include "engine/core/runtime.hpp"

namespace fo::tween {

SequenceHandle sequence(const TweenTarget& target) {
    TweenSystem* s = systemFor(target);
    return s ? s->sequence(target) : SequenceHandle{};
}

SequenceHandle sequence(Runtime& rt) {
    TweenSystem* s = TweenSystem::of(rt);
    return s ? s->sequence() : SequenceHandle{};
}

size_t killTweensOf(const TweenTarget& target, bool complete) {
    Runtime* rt = target.runtime();
    // Asks findSystem() rather than systemFor(), which would print an error for an unbound target.
    TweenSystem* s = rt ? rt->findSystem<TweenSystem>() : nullptr;
    return s ? s->killTweensOf(target, complete) : 0;
}

size_t liveCountOf(const TweenTarget& target) {
    Runtime* rt = target.runtime();
    TweenSystem* s = rt ? rt->findSystem<TweenSystem>() : nullptr;
    return s ? s->liveCountOf(target) : 0;
}

}  // namespace fo::tween
