/*
 * Two nested caches share one object's state: entries_ holds the listeners it has, hearers_ the
 * subset able to hear now. The inline methods call these rebuilds when their stamps no longer
 * match.
 */
#include "engine/physics2d/listener_cache2d.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collision_listener2d.hpp"

namespace fo {

size_t ListenerCache2D::lookAgain(const GameObject& object) {
    object_ = &object;
    revision_ = object.componentsRevision();
    // hearers_ was built from the old entries, so it must not pass as current.
    checkedAt_ = kNever;
    entries_.clear();
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.component(i);
        if (auto* l = dynamic_cast<CollisionListener2D*>(c)) entries_.push_back({c, l});
    }
    return entries_.size();
}

std::span<const ListenerCache2D::Hearer> ListenerCache2D::checkAgain(const GameObject& object, uint64_t generation) {
    const size_t n = count(object);
    hearers_.clear();
    for (size_t i = 0; i < n; ++i) {
        const Entry& e = entries_[i];
        if (e.component->enabled() && !e.component->isDestroyed()) hearers_.push_back({e.listener, e.component, i});
    }
    // Stamped last, since count() may have reset it.
    checkedAt_ = generation;
    return hearers_;
}

}  // namespace fo
