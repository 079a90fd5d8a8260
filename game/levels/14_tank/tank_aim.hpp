// The angles and speeds of the tank duel, as plain arithmetic. Angles are degrees about the
// screen's normal, counter-clockwise; a stick reads in screen terms (x right, y up).
//
// Red's barrel is drawn along its turret's local +y, blue's along local -y, so one stick
// push turns the two guns to angles half a turn apart and both barrels end up pointing
// where the thumb pushed.
#pragma once

#include "engine/core/math.hpp"

namespace fo::game::tank_aim {

// The hull's heading for a drive push: its local +y along the push.
float hullAngle(Vec2 stick);
// The gun's angle for an aim push, for the red or the blue turret.
float gunAngle(Vec2 stick, bool red);
// The barrel's direction on the screen for a gun turned to `degrees`.
Vec2 barrelDirection(float degrees, bool red);
// The computer's gun (drawn along -y) turned straight at a point `toTarget` away.
float computerGunAngle(Vec2 toTarget);
// The computer's drive: toward the target while farther than `keep`, away from it otherwise.
Vec2 computerVelocity(Vec2 from, Vec2 target, float speed, float keep);

}  // namespace fo::game::tank_aim
