// The far line beyond red's edge where the computer's swords end their flight: against the
// computer, a sword tagged "BlueHand" that enters it is removed and the computer's next
// sword comes shortly after.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/physics2d/collision_listener2d.hpp"

namespace fo::game {

class Level_15;
class Level_15_AI;

class SworDestroyedTrigger : public Component, public CollisionListener2D {
public:
    Handle<Level_15> _script;
    Handle<Level_15_AI> aiController;

    // Removes `sword`, and lets the computer's next one come.
    void respawnAI(GameObject& sword);

    void onTriggerEnter2D(Collider2D& other) override;
    std::string typeName() const override { return "SworDestroyedTrigger"; }
};

}  // namespace fo::game
