/*
 * Turns input into movement and contacts into damage for a player's car. update stores the axes in
 * move and leans the body, and fixedUpdate shifts the car by that stored value. Collisions and
 * triggers are sorted by tag and handed to the subclass hooks, which apply their own locks before
 * countCrash or enterWater changes the health and asks the level for a win check.
 */
#include "game/levels/08_traffic_jam/level_08_car.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/08_traffic_jam/car_parts.hpp"
#include "game/levels/08_traffic_jam/drive_rules.hpp"
#include "game/levels/08_traffic_jam/level_08.hpp"

namespace fo::game {

Level_08* Level_08_Car::game() const { return _script.get(); }

// A car without a level counts as decided, so the contact handlers ignore it.
bool Level_08_Car::decided() const {
    const Level_08* g = game();
    return !g || g->currentState == GameState::GameOver;
}

bool Level_08_Car::isOut() const { return drive_rules::isOut(carHealth); }

void Level_08_Car::awake() {
    if (!rb) rb = Handle<Rigidbody2D>(gameObject().getComponent<Rigidbody2D>());
}

Vec2 Level_08_Car::readAxes() {
    // The keys are asked every frame, so one held through the countdown never drives.
    const Vec2 keys = keys_.direction(runtime());
    Vec2 a = readStick(_joystick, runtime());
    // The stick wins whenever it reads anything but zero; keys are the fallback. A diagonal of (1,
    // 1) has squared length 2 and is scaled to about (0.71, 0.71), while a half-pushed stick keeps
    // its smaller value.
    if (a.sqrLength() == 0) a = keys;
    // Two keys at once lean no further than one.
    if (a.sqrLength() > 1) a = a.normalized();
    return a;
}

void Level_08_Car::update() {
    // Read before the canMoveCar check, so move is current on the first step after the road
    // starts.
    move = readAxes();
    Level_08* g = game();
    if (!g || !g->canMoveCar) return;
    tilt_ = drive_rules::tiltToward(tilt_, drive_rules::tiltTarget(move), time().deltaTime);
    transform().setLocalRotationZ(tilt_);
}

void Level_08_Car::fixedUpdate() {
    Level_08* g = game();
    // isColided holds back the steps from input while a ram's impulse moves the bodies; update
    // does not check it, so the lean still follows the stick.
    if (!g || !g->canMoveCar || g->isColided) return;
    const Vec2 by = drive_rules::stepOffset(move, speed, time().fixedDeltaTime);
    if (by.sqrLength() == 0) return;
    transform().setPosition(transform().position2D() + by);
}

void Level_08_Car::onCollisionEnter2D(const Collision2D& collision) {
    if (!collision.gameObject || decided()) return;
    const std::string& tag = collision.gameObject->tag;
    if (tag == car_parts::kTrafficTag) onTrafficCrash();
    else if (tag == (red_ ? car_parts::kBlueCarTag : car_parts::kRedCarTag)) onOtherCar(collision);
}

void Level_08_Car::onTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().tag != car_parts::kWaterTag || decided()) return;
    enterWater();
}

void Level_08_Car::countCrash() {
    Level_08* g = game();
    if (!g) return;
    g->PlayClip(g->carCrash);
    // Health must drop before isOut is asked, and the win check comes last so that it sees the new
    // value. At 25 a crash, 100 lasts for four.
    carHealth = drive_rules::hurt(carHealth, kCrashDamage);
    car_parts::playEffect(colParticle);
    if (isOut()) {
        g->PlayClip(g->carDestroy);
        car_parts::stopEffect(colParticle);
        car_parts::playEffect(carDestroyParticle);
    }
    alph += car_parts::kDamageStep;
    // Takes the running total in alph, not the single step, so each crash darkens the overlay
    // further.
    car_parts::showDamage(gameObject(), alph);
    g->CheckWinCondition();
}

void Level_08_Car::enterWater() {
    Level_08* g = game();
    if (!g) return;
    g->PlayClip(g->waterSplash);
    // A car sinks once; its body leaving and touching the water again while it goes under
    // ends nothing twice.
    if (!firstWaterEntry()) return;
    carHealth = 0;
    // The height picks the direction: entering near y -5.5 is below 0.35 and passes true, near 5.5
    // passes false.
    car_parts::sink(gameObject(), transform().position().y < kSinkDownBelow);
    car_parts::stopExhaust(gameObject());
    g->CheckWinCondition();
}

void Level_08_Car::inspect(Inspector& out) const {
    out.field("carHealth", carHealth)
        .field("move", move)
        .field("tilt", tilt_)
        .field("alph", alph)
        .field("inWater", inWater());
}

}  // namespace fo::game
