// Both sides' keys and pads. The shooter turns its aim with left and right along the aim
// points (a marker shows where) and kicks when it lets go of its button; the keeper dives
// with left or right together with its button. Left and right are the player's own, as the
// screen shows them: the view is turned half a circle for blue's kicks. The computer's side
// takes no keys.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_12;
class Level_12_Swipe;

class Level_12_Keys : public Component {
public:
    Handle<Level_12> level;
    Handle<Level_12_Swipe> _Swipe;
    Handle<GameObject> aimMarker;  // shown at the aim point the keys point at
    int aimIndex = 0;              // the aim point the shooter's keys point at

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_12_Keys"; }

private:
    void shoot(SideKeys& keys, float screenToWorldX);
    void keep(SideKeys& keys, float screenToWorldX);
    void showAim(bool shown);

    SideKeys red_{true}, blue_{false};
    bool aiming_ = false;
};

}  // namespace fo::game
