#include "engine/physics2d/listener_cache2d.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collision_listener2d.hpp"

namespace fo {

size_t ListenerCache2D::lookAgain(const GameObject& object) {
    object_ = &object;
    revision_ = object.componentsRevision();
    entries_.clear();
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.component(i);
        if (auto* l = dynamic_cast<CollisionListener2D*>(c)) entries_.push_back({c, l});
    }
    return entries_.size();
}

}  // namespace fo
