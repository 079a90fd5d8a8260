/*
 * Sends hurdles and rockets into both lanes while a match runs. SetEnable starts two chains of
 * timed calls, one for each kind, and every link checks that spawning is on and the match
 * undecided before it makes anything and books the next. Hurdles hang under the lanes' scrolling
 * parents and are carried by them; rockets hang under this object and fly by a tween of their own.
 * That split is also how the two kinds are found again for stopping and clearing.
 */
#include "game/levels/21_space_kill/level_21_spawn_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/21_space_kill/jetpack_rules.hpp"
#include "game/levels/21_space_kill/level_21.hpp"

namespace fo::game {

using namespace jetpack;

// Keeps the pace the scene was built with, since ChangeOverTime overwrites the live values and
// Clear has to bring these back.
void Level_21_SpawnController::awake() {
    sceneSpawnTime_ = spawnTime;
    sceneRocketSpeedDiv_ = rocketSpeedDiv;
}

// A missing level counts as over, so nothing spawns without one.
bool Level_21_SpawnController::over() const {
    const Level_21* l = level.get();
    return !l || l->gameOver();
}

// Switching on sends the first hurdles at once and the first rockets after kFirstRocketAfter.
// Switching off drops the calls still waiting but leaves what is already in the lanes.
void Level_21_SpawnController::SetEnable(bool on) {
    canGenerate = on;
    if (!on) {
        cancelInvoke("SpawnHurdle");
        cancelInvoke("SpawnRocket");
        return;
    }
    SpawnHurdle();
    invoke("SpawnRocket", kFirstRocketAfter, [this] { SpawnRocket(); });
}

// The new pace takes hold from the next booking: a wait already running keeps its length, and a
// rocket already launched keeps its speed.
void Level_21_SpawnController::ChangeOverTime(float change) {
    const SpawnPace p = changeOverTime({spawnTime, rocketSpeedDiv}, change);
    spawnTime = p.spawnTime;
    rocketSpeedDiv = p.rocketSpeedDiv;
}

// Books itself again only at its end, so any early return ends the chain until SetEnable starts it
// anew.
void Level_21_SpawnController::SpawnHurdle() {
    if (!canGenerate || over()) return;
    GameObject* redParent = _redHurdleParent.get();
    GameObject* blueParent = _blueHurdleParent.get();
    if (_hurdles.empty() || !redParent || !blueParent) {
        log().debug("Level_21_SpawnController: no hurdle templates or parents; no hurdles come");
        return;
    }
    // The same pattern in both lanes, each at a row of its own.
    const SpawnObTemplate& make = _hurdles[size_t(random().range(0, int(_hurdles.size())))];
    for (bool red : {true, false}) {
        Level_21_SpawnOb& ob = make(red ? *redParent : *blueParent);
        SetPositionAndRotation(ob, red, true);
        ob.leavesPastFarEdge = true;
        ob.FillColliders();
    }
    ++hurdlePairs;
    invoke("SpawnHurdle", spawnTime, [this] { SpawnHurdle(); });
}

// Red's near edge is the right one (true == true, index 1), blue's near edge the left (false ==
// true fails, index 0); asking for the far edge swaps them.
GameObject* Level_21_SpawnController::edge(bool isRed, bool nearEdge) const {
    const Level_21* l = level.get();
    if (!l) return nullptr;
    // Things come from each side's right: the right edge for red, the left for blue.
    const bool right = isRed == nearEdge;
    return l->allBounds[right ? 1 : 0].get();
}

// Puts a thing on a random row of its side, half a unit outside the near edge or half a unit
// inside it. If the edges are at 3 and -3, a hurdle starts at 3.5 for red and -3.5 for blue, a
// rocket at 2.5 and -2.5. With no row or edge the thing stays where it was made.
void Level_21_SpawnController::SetPositionAndRotation(Level_21_SpawnOb& ob, bool isRed, bool startOutofScreen) {
    const std::vector<Handle<GameObject>>& rows = isRed ? redPositions : bluePositions;
    const GameObject* row = rows.empty() ? nullptr : rows[size_t(random().range(0, int(rows.size())))].get();
    const GameObject* nearEdge = edge(isRed, true);
    const GameObject* farEdge = edge(isRed, false);
    if (!row || !nearEdge || !farEdge) {
        log().debug("Level_21_SpawnController: no rows or screen edges to place a thing by");
        return;
    }
    const Vec3 e = nearEdge->transform().position();
    // Beyond the edge means further out: +x for red, whose things enter from the right.
    const float out = isRed ? 0.5f : -0.5f;
    const float x = startOutofScreen ? e.x + out : e.x - out;
    // Set in world terms, so it does not matter how far the hurdles' parent has scrolled by now.
    ob.transform().setPosition(Vec3{x, row->transform().position().y, e.z});
    // Each lane is the other turned about the middle, and so is what comes through it.
    ob.transform().setRotationZ(isRed ? 0.0f : 180.0f);
    ob.isRed = isRed;
    ob.farEdgeX = farEdge->transform().position().x;
}

void Level_21_SpawnController::SpawnRocket() {
    if (!canGenerate || over()) return;
    Spawn_Rocket(true);
    Spawn_Rocket(false);
    // The wait is drawn afresh each time, between minRocketTime and maxRocketTime.
    invoke("SpawnRocket", random().range(minRocketTime, maxRocketTime), [this] { SpawnRocket(); });
}

void Level_21_SpawnController::Spawn_Rocket(bool isRed) {
    if (!rocketTemplate) {
        log().debug("Level_21_SpawnController: no rocket template; no rockets come");
        return;
    }
    // Made under this object and not under a lane, so the scroll does not add to its flight.
    Level_21_SpawnOb& rocket = rocketTemplate(gameObject());
    rocket.FillColliders();
    SetPositionAndRotation(rocket, isRed, false);
    // The rocket flies along x in the world; only its warning is turned to read from blue's end.
    rocket.transform().setRotationZ(0);
    if (GameObject* warning = rocket.gameObject().child(1)) warning->transform().setLocalRotationZ(isRed ? 0.0f : 180.0f);
    LaunchRocket(rocket, isRed);
    ++rocketsSent;
}

void Level_21_SpawnController::LaunchRocket(Level_21_SpawnOb& rocket, bool isRed) {
    GameObject& g = rocket.gameObject();
    Handle<Level_21_SpawnOb> h(&rocket);
    // Seconds for one unit of flight, so a larger divisor means a faster rocket: 0.4 divided by 2
    // gives 0.2 s, five units a second. The floor of 0.01 keeps a divisor of zero from breaking
    // the division.
    const float step = rocketSpeed / std::max(rocketSpeedDiv, 0.01f);
    // One unit, repeated without end and each time from where the last left off, makes a steady
    // flight with a check after every unit. The callbacks go through a handle because the rocket
    // may be gone when they run.
    tween::moveX(g, isRed ? -1.0f : 1.0f, step)
        .setRelative()
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Incremental)
        .setDelay(kRocketWarning)
        .onStart([h, isRed] {
            Level_21_SpawnOb* r = h.get();
            if (!r) return;
            GameObject& o = r->gameObject();
            if (GameObject* body = o.child(0)) {
                // Blue's rocket flies toward +x unturned, so red's is turned about to point along
                // -x.
                body->transform().setLocalRotationZ(isRed ? -180.0f : 0.0f);
                body->setActive(true);
            }
            if (GameObject* warning = o.child(1)) warning->setActive(false);
        })
        .onStepComplete([this, h] {
            if (Level_21_SpawnOb* r = h.get()) RocketStep(*r);
        });
}

void Level_21_SpawnController::RocketStep(Level_21_SpawnOb& rocket) {
    // Past the far edge it is out of play for good: it goes, and its flight with it.
    if (rocket.PastFarEdge()) scene().destroy(rocket.gameObject());
}

// Freezes the rockets where they are without removing them. One still showing its warning loses
// its launch too, as the delay belongs to the same tween.
void Level_21_SpawnController::StopRockets() {
    for (Level_21_SpawnOb* r : rockets()) tween::killTweensOf(r->gameObject());
}

void Level_21_SpawnController::Clear() {
    cancelInvoke();
    canGenerate = false;
    // spawned() returns a list of its own, so destroying things does not disturb the walk through
    // the children.
    for (Level_21_SpawnOb* ob : spawned()) scene().destroy(ob->gameObject());
    spawnTime = sceneSpawnTime_;
    rocketSpeedDiv = sceneRocketSpeedDiv_;
    hurdlePairs = rocketsSent = 0;
}

// Adds to out without emptying it, which lets spawned() gather from three parents in turn. Only
// direct children count, and those already destroyed but still listed are passed over.
void Level_21_SpawnController::collect(const Handle<GameObject>& parent, std::vector<Level_21_SpawnOb*>& out) const {
    const GameObject* g = parent.get();
    if (!g) return;
    for (size_t i = 0; i < g->childCount(); ++i) {
        const GameObject* c = g->child(i);
        if (!c || c->isDestroyed()) continue;
        if (auto* ob = c->getComponent<Level_21_SpawnOb>()) out.push_back(ob);
    }
}

std::vector<Level_21_SpawnOb*> Level_21_SpawnController::rockets() const {
    std::vector<Level_21_SpawnOb*> out;
    collect(gameObject().handle(), out);
    return out;
}

std::vector<Level_21_SpawnOb*> Level_21_SpawnController::spawned() const {
    std::vector<Level_21_SpawnOb*> out;
    collect(_redHurdleParent, out);
    collect(_blueHurdleParent, out);
    collect(gameObject().handle(), out);
    return out;
}

void Level_21_SpawnController::inspect(Inspector& out) const {
    out.field("spawnTime", spawnTime)
        .field("rocketSpeedDiv", rocketSpeedDiv)
        .field("canGenerate", canGenerate)
        .field("hurdlePairs", hurdlePairs)
        .field("rocketsSent", rocketsSent);
}

}  // namespace fo::game
