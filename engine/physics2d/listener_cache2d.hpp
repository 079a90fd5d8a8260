// The collision listeners among one object's components, found once and kept until the
// object's component list changes, so a contact never searches an object's components.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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
    // A listener that was enabled and alive when the hearers were last checked, with its
    // place among all the entries.
    struct Hearer {
        CollisionListener2D* listener;
        Component* component;
        size_t index;
    };

    // How many listeners `object` holds, looked up again when it is not the object last
    // asked about or its components changed since. Components only ever join the end of an
    // object's list while callbacks run (removal waits for the frame's end), so an index
    // stays valid across a refresh made in the middle of delivering.
    size_t count(const GameObject& object) {
        if (object_ == &object && revision_ == object.componentsRevision()) return entries_.size();
        return lookAgain(object);
    }
    const Entry& operator[](size_t i) const { return entries_[i]; }

    // The listeners that are enabled and alive, in component order, as of the runtime's
    // structure `generation`: while it stands still no component can have been added,
    // enabled, disabled or destroyed, so the list needs no look at the object or at any
    // component's flags. Asked for every side of every touching pair each step, hence
    // inline; only a change anywhere in the scene makes it look again, once.
    std::span<const Hearer> hearers(const GameObject& object, uint64_t generation) {
        if (checkedAt_ == generation && object_ == &object) return hearers_;
        return checkAgain(object, generation);
    }

    // Forces the next look (the collider moved to another body).
    void forget() {
        object_ = nullptr;
        checkedAt_ = kNever;
    }

private:
    static constexpr uint64_t kNever = ~uint64_t{0};
    size_t lookAgain(const GameObject& object);
    std::span<const Hearer> checkAgain(const GameObject& object, uint64_t generation);
    const GameObject* object_ = nullptr;
    uint64_t revision_ = 0;
    uint64_t checkedAt_ = kNever;
    std::vector<Entry> entries_;
    std::vector<Hearer> hearers_;
};

}  // namespace fo
