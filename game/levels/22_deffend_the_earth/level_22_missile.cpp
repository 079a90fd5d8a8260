/*
 * Flies a missile to the origin by velocity and ends the flight by clock. The launch reads its
 * direction from the current position, so the missile must be placed first; each fixed step then
 * adds to the time flown.
 */
#include "game/levels/22_deffend_the_earth/level_22_missile.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "game/levels/22_deffend_the_earth/planet_rules.hpp"

namespace fo::game {

void Level_22_Missile::launch(float distance, float speed) {
    flightTime = defence::flightTime(distance, speed);
    flown = 0;
    flying_ = true;
    const Vec2 at = transform().position2D();
    const float length = at.length();
    // At (0, 4.5) with speed 3 the velocity is (0, -3). The length test avoids dividing by zero at
    // the origin.
    if (Rigidbody2D* b = body.get(); b && length > 0) b->setVelocity(at * (-speed / length));
}

void Level_22_Missile::stopFlight() {
    flying_ = false;
    if (Rigidbody2D* b = body.get()) b->setVelocity({0, 0});
}

void Level_22_Missile::fixedUpdate() {
    if (!flying_) return;
    flown += time().fixedDeltaTime;
    // At the centre it stops; the planet has met it on the way.
    if (flown >= flightTime) {
        stopFlight();
        transform().setPosition(Vec2{0, 0});
    }
}

void Level_22_Missile::inspect(Inspector& out) const {
    out.field("flying", flying_).field("flown", flown).field("flightTime", flightTime);
}

}  // namespace fo::game
