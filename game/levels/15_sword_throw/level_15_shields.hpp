// A target strip along one edge. When it starts it waits two frames (the camera is fitted
// by then; counted in its own updates, so a match starting meanwhile does not cut the wait
// short) and moves out with the view: its height scaled by the fitted camera's size over
// the controller's camSize, so it sits at its edge on a taller screen too.
//
// Red's strip also counts the computer's swords: against the computer, a sword tagged
// "BlueHand" entering it scores for blue. (Blue's and red's own swords score through
// their Sword.)
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/physics2d/collision_listener2d.hpp"

namespace fo::game {

class Level_15;

class Level_15_Shields : public Component, public CollisionListener2D {
public:
    Handle<Level_15> _script;
    // Red's strip: the computer's swords score here.
    bool countsComputerHits = false;

    void start() override;
    void update() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_15_Shields"; }

    bool placed() const { return placed_; }

private:
    void placeAtEdge();
    bool placed_ = false;
    int framesWaited_ = 0;
};

}  // namespace fo::game
