// A nail on a board. It counts the hammer contacts it has had (`colId`); the first drives
// it in (`isNailed`: its standing look goes, the driven-in look shows). When it reaches the
// wall at the end of its board's travel the controller settles it: gone if it was driven
// in, a miss of the hammerer if not; the phase's last nail (number 30) also ends the phase,
// the roles changing a second later through this nail's ChangeTurn, so the change dies with
// the nail should its board go first.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/physics2d/collision_listener2d.hpp"
#include "game/levels/17_rythm_hammer/hammer_rules.hpp"

namespace fo::game {

class Level_17;

class Level_17_Nails : public Component, public CollisionListener2D {
public:
    Handle<Level_17> _script;
    int id = hammer::kNailTemplateId;
    int colId = 0;
    bool isNailed = false;
    // Whose board it is on, and the phase it was placed in.
    bool isRed = true;
    int phase = 0;
    // Settled at the wall: a second contact there does nothing.
    bool atWall = false;
    // The standing nail, and its first child: the nail driven in.
    Handle<GameObject> standing, driven;

    // The first hammer contact: driven in, shown so.
    void Drive();
    // Out of sight in the wall, waiting for the phase change it brings.
    void Hide();
    void ChangeTurn();
    void _ResetCustom();

    void onTriggerEnter2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_17_Nails"; }
};

}  // namespace fo::game
