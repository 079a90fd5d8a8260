// The collision listeners among one object's components, found once and kept until the
// object's component list changes, so a contact never searches an object's components.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/game_object.hpp"

namespace fo {

class CollisionListener2D;

class ListenerCache2D {
public:
    struct Entry {
        Component* component;
        CollisionListener2D* listener;
    };

    // How many listeners `object` holds, looked up again when it is not the object last
    // asked about or its components changed since. Components only ever join the end of an
    // object's list while callbacks run (removal waits for the frame's end), so an index
    // stays valid across a refresh made in the middle of delivering.
    // Asked for every side of every touching pair each step, hence inline.
    size_t count(const GameObject& object) {
        if (object_ == &object && revision_ == object.componentsRevision()) return entries_.size();
        return lookAgain(object);
    }
    const Entry& operator[](size_t i) const { return entries_[i]; }
    // Forces the next count() to look again (the collider moved to another body).
    void forget() { object_ = nullptr; }

private:
    size_t lookAgain(const GameObject& object);
    const GameObject* object_ = nullptr;
    uint64_t revision_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace fo
