/*
 * Drives the blue car along a waypoint loop when the computer plays it. MakeMove raises driving_
 * after a delay, and from then on every fixedUpdate goes through _MakeMove, which checks the
 * level's state and picks the loop and speed for currentDifficulty. MoveTowardWayPoint does the
 * moving, carrying currentWaypointIndex and tilt_ from one physics step to the next. awake must
 * have taken the player's component off the car, or two drivers would set its position and lean.
 */
#include "game/levels/08_traffic_jam/level_08_ai_new.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/levels/08_traffic_jam/drive_rules.hpp"
#include "game/levels/08_traffic_jam/level_08.hpp"
#include "game/levels/08_traffic_jam/level_08_blue_car.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

void Level_08_Ai_new::awake() {
    // Only the computer drives its car: the player's steering comes off it.
    GameObject* car = AiCar.get();
    if (!car) return;
    // A body handle already set by the builder is kept; the lookup only fills an empty one.
    if (!rb) rb = Handle<Rigidbody2D>(car->getComponent<Rigidbody2D>());
    if (Level_08_BlueCar* player = car->getComponent<Level_08_BlueCar>()) scene().destroy(*player);
}

float Level_08_Ai_new::speedFor(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return kEasySpeed;
        case Difficulty::Medium: return kMediumSpeed;
        case Difficulty::Hard: return kHardSpeed;
    }
    // Reached only by a value outside the three cases, which then gets the easy speed.
    return kEasySpeed;
}

const std::vector<Vec2>& Level_08_Ai_new::waypointsFor(Difficulty d) const {
    switch (d) {
        case Difficulty::Medium: return waypointsMedium;
        case Difficulty::Hard: return waypointsHard;
        case Difficulty::Easy: break;
    }
    return waypointsEasy;
}

// Without a GameManager the countdown counts as 1.5 s, so the car sets off after 1.5 + 0.5 = 2 s.
// The scheduled call only raises the flag; the driving itself stays in fixedUpdate.
void Level_08_Ai_new::MakeMove() {
    float wait = 1.5f;
    if (GameManager* gm = GameManager::Instance(runtime())) wait = gm->countDownTime;
    schedule("_MakeMove", wait + kStartAfterCountdown, [this] { driving_ = true; });
}

// Asked again on every physics step, so a stop or a decided match halts the car at the next step
// while driving_ stays true. An empty level handle also means no driving.
bool Level_08_Ai_new::mayDrive() const {
    const Level_08* g = _script.get();
    return g && g->startAi && !g->stopAi && g->currentState != GameState::GameOver;
}

void Level_08_Ai_new::fixedUpdate() {
    if (driving_) _MakeMove();
}

void Level_08_Ai_new::_MakeMove() {
    if (!mayDrive()) return;
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

void Level_08_Ai_new::MakeRandomMove() { MoveTowardWayPoint(waypointsEasy, kEasySpeed); }
void Level_08_Ai_new::MakeMediumMove() { MoveTowardWayPoint(waypointsMedium, kMediumSpeed); }
void Level_08_Ai_new::MakeHardMove() { MoveTowardWayPoint(waypointsHard, kHardSpeed); }

void Level_08_Ai_new::MoveTowardWayPoint(const std::vector<Vec2>& waypoints, float speed) {
    GameObject* car = AiCar.get();
    if (!car || waypoints.empty()) return;
    const Vec2 from = car->transform().position2D();
    // The last argument is the distance for this step: at speed 3 a step of 0.02 s allows 0.06
    // units. Starting from the car's actual position means a car pushed off its line heads back
    // from where it ended up.
    const drive_rules::WaypointStep next =
        drive_rules::towardWaypoint(from, waypoints, currentWaypointIndex, time().fixedDeltaTime * speed);
    currentWaypointIndex = next.index;
    car->transform().setPosition(next.position);
    // The body leans the way it heads, as a player's car leans the way its stick pushes.
    const Vec2 heading = next.position - from;
    const float l = heading.length();
    // Dividing by the length leaves only the direction, so speed does not change the lean. A step
    // of almost no length passes a zero vector instead, which avoids dividing by zero.
    tilt_ = drive_rules::tiltToward(tilt_, drive_rules::tiltTarget(l > kEpsilon ? heading / l : Vec2{}),
                                    time().fixedDeltaTime);
    car->transform().setLocalRotationZ(tilt_);
}

bool Level_08_Ai_new::takeWater() {
    if (inWater_) return false;
    inWater_ = true;
    return true;
}

void Level_08_Ai_new::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("health", health)
        .field("currentWaypointIndex", currentWaypointIndex)
        .field("driving", driving_)
        .field("alph", alph);
}

}  // namespace fo::game
