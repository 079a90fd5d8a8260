/*
 * Gives blue's answers to the events Level_08_Car passes on: a traffic crash, meeting the other
 * car and the first touch of water. Crashes and meetings each start a timer that ends their lock.
 */
#include "game/levels/08_traffic_jam/level_08_blue_car.hpp"

#include "engine/core/game_object.hpp"
#include "game/levels/08_traffic_jam/car_parts.hpp"
#include "game/levels/08_traffic_jam/level_08.hpp"

namespace fo::game {

void Level_08_BlueCar::onTrafficCrash() {
    // Tested before the increment, so only the hit that finds zero counts. Hits at 0, 0.03 and
    // 0.07 s bring colBlue to 3 but cost health once, and the later ones do not lengthen the lock.
    const bool counted = colBlue == 0;
    ++colBlue;
    if (!counted) return;
    invoke("resetCol", kCrashLock, [this] { resetCol(); });
    car_parts::stopExhaust(gameObject());
    countCrash();
}

void Level_08_BlueCar::resetCol() { colBlue = 0; }

bool Level_08_BlueCar::firstWaterEntry() {
    if (sunk_) return false;
    sunk_ = true;
    return true;
}

void Level_08_BlueCar::onOtherCar(const Collision2D&) {
    Level_08* g = game();
    if (!g) return;
    g->isColided = true;
    invoke("meetOver", kMeetLock, [this] {
        if (Level_08* l = game()) l->isColided = false;
    });
}

void Level_08_BlueCar::inspect(Inspector& out) const {
    Level_08_Car::inspect(out);
    out.field("colBlue", colBlue);
}

}  // namespace fo::game
