// One thing that comes through a lane: a hurdle group (a pattern of coins, or of obstacles)
// or a rocket. It knows whether it is coins, and the colliders among its children, which the
// computer works through one by one as they pass its rider. A hurdle group rides with its
// lane's scenery and goes once it has scrolled past the far edge; a rocket is taken away by
// the spawner when its flight has carried it past that edge.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics2d/collider2d.hpp"

namespace fo::game {

class Level_21_SpawnOb : public Component {
public:
    // A coin group (true) or obstacles (false).
    bool canCollect = true;
    // The colliders among its children, as FillColliders found them.
    std::vector<Handle<Collider2D>> collider2Ds;

    // Set by the spawner when it places the thing: its lane, and the x of the lane's far edge.
    bool isRed = true;
    float farEdgeX = 0;
    // A hurdle group goes this far past the far edge (its whole pattern out of view).
    bool leavesPastFarEdge = false;
    static constexpr float kGoneBeyond = 2.0f;

    // Every collider of its children, switched off ones included.
    void FillColliders();
    // Past the far edge of its lane by `beyond`: out of play and out of view.
    bool PastFarEdge(float beyond = 0) const;

    void lateUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_21_SpawnOb"; }
};

// Makes one thing under `parent`; the spawner places it.
using SpawnObTemplate = std::function<Level_21_SpawnOb&(GameObject& parent)>;

}  // namespace fo::game
