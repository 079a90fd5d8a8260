// Which colliders touch, step by step: the pairs found in Bullet's contact manifolds after
// each step are compared with the step before, and the differences become enters and
// exits. A collider that leaves the world takes its pairs with it; its partners hear their
// exits after the next step. Pairs are kept sorted by the colliders' serials, so callbacks
// come in the same order on every run.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

class btDispatcher;

namespace fo {

class Collider3D;
class Runtime;

struct Touch3D {
    uint64_t first = 0, second = 0;  // the serials, lower first
    Collider3D* a = nullptr;         // the collider with the lower serial
    Collider3D* b = nullptr;
    Vec3 point;
    Vec3 normalIntoA;  // from b into a

    bool sameKey(const Touch3D& o) const { return first == o.first && second == o.second; }
    bool before(const Touch3D& o) const { return first != o.first ? first < o.first : second < o.second; }
};

class ContactBook3D {
public:
    // Reads the touching pairs out of the dispatcher's manifolds after a step.
    void collect(btDispatcher& dispatcher);
    // Calls the listeners of both sides of every change since the last delivery.
    void deliver();
    // The collider left the world: its pairs end, and the partners hear it.
    void leave(const Collider3D& c);
    // The collider is going away for good: nothing mentions it any more.
    void forget(const Collider3D& c);
    void clear();
    size_t touching() const { return touching_.size(); }

private:
    std::vector<Touch3D> touching_, found_, enters_, exits_;
    std::vector<Touch3D> delivering_;
};

}  // namespace fo
