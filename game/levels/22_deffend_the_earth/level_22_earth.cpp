/*
 * Launches the missiles and sorts what enters the planet's triggers. InitiateRocket schedules
 * itself again after each launch, with speed and waits taken from the schedule, until the level
 * stops playing or StopLaunching cancels it. Contacts go to the level, which decides what they
 * mean and calls Flash back for a hit.
 */
#include "game/levels/22_deffend_the_earth/level_22_earth.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/value_tweens.hpp"
#include "game/levels/22_deffend_the_earth/level_22.hpp"
#include "game/levels/22_deffend_the_earth/level_22_missile.hpp"

namespace fo::game {

namespace {
// Seconds for one loop of the colour tween; the four loops of a flash take 0.8 s.
constexpr float kFlashTime = 0.2f;
}

void Level_22_Earth::Init(Difficulty) {
    startTime = time().time;
    bool clamped = false;
    schedule.start(_rocketSpeed, minInvokeWait, maxInvokeWait, &clamped);
    if (clamped)
        log().debug("Level_22_Earth: missile speed " + std::to_string(_rocketSpeed) + " raised to " +
                   std::to_string(defence::kSlowestMissile));
    // The first missile leaves at once; only the later ones wait.
    InitiateRocket();
}

void Level_22_Earth::InitiateRocket() {
    Level_22* l = level.get();
    // Returning here schedules nothing further, so the chain ends until the next Init.
    if (!l || !l->playing()) return;
    // Advanced before the launch, so both this missile's speed and the wait after it follow the
    // time played.
    schedule.advance(time().time - startTime);
    launchOne();
    invoke("InitiateRocket", random().range(schedule.wait.first, schedule.wait.second), [this] { InitiateRocket(); });
}

void Level_22_Earth::launchOne() {
    const float rotation = float(random().range(0, 360));
    launchAt(rotation, float(random().range(13, 16)));
}

// The carrier sits at the world's origin and only turns, while the missile is its child, pushed
// outward along the carrier's y axis. That makes the carrier's rotation the direction of approach,
// which the computer reads as its target.
Level_22_Missile* Level_22_Earth::launchAt(float rotation, float distance) {
    GameObject* parent = missileParent.get();
    if (!parent || !rocketTemplate) {
        log().debug("Level_22_Earth: no missile parent or template");
        return nullptr;
    }
    GameObject& carrier = rocketTemplate(*parent);
    carrier.transform().setPosition(Vec2{0, 0});
    carrier.transform().setLocalRotationZ(rotation);
    Level_22_Missile* missile = carrier.getComponentInChildren<Level_22_Missile>();
    if (!missile) return nullptr;
    Transform& t = missile->transform();
    t.localPosition.y += distance;
    // The length includes the offset the template already had: an offset of 1 and a distance of 13
    // give a flight of 14.
    missile->launch(t.localPosition.xy().length(), schedule.speed);
    ++launched;
    return missile;
}

// Cancels the pending launch only; missiles already in the air fly on.
void Level_22_Earth::StopLaunching() { cancelInvoke("InitiateRocket"); }

void Level_22_Earth::ClearMissiles() {
    GameObject* parent = missileParent.get();
    if (!parent) return;
    // Gathered first, so the loop over the children does not depend on a list that destroying them
    // may change.
    std::vector<GameObject*> carriers;
    for (size_t i = 0; i < parent->childCount(); ++i) carriers.push_back(parent->child(i));
    for (GameObject* c : carriers) scene().destroy(*c);
}

void Level_22_Earth::onTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().tag != "Missile") return;
    Level_22* l = level.get();
    if (!l) return;
    // One handler serves both the ring and the body, told apart by how far from the centre the
    // missile is on entry; exactly outerDistance still counts as the ring.
    const float distance = (other.transform().position2D() - transform().position2D()).length();
    if (distance >= outerDistance) l->MissileIncoming(other);
    else l->MissileHitPlanet(other);
}

void Level_22_Earth::Flash() {
    ShapeRenderer* face = _base.get();
    // A flash still running is cut short and the planet put back first, so none is left tinted.
    if (face) tween::killTweensOf(*face);
    // Needed before a new pick, or two hurt sprites could show at once.
    restoreLook();
    std::vector<GameObject*> looks;
    for (const Handle<GameObject>& h : _hurtSprite)
        if (GameObject* g = h.get()) looks.push_back(g);
    // With no hurt sprites the normal one stays on, so the planet never vanishes.
    if (!looks.empty()) {
        setActive(_baseSprite, false);
        looks[size_t(random().range(0, int(looks.size())))]->setActive(true);
    }
    if (!face) return;
    tween::colorTo(*face, darkColor, kFlashTime)
        .setLoops(4, LoopType::Yoyo)
        .onComplete([this] { restoreLook(); });
}

// Works from any state and can be repeated, as it serves both to clear a cut-off flash and to end
// a full one.
void Level_22_Earth::restoreLook() {
    if (ShapeRenderer* face = _base.get()) face->color = baseColor;
    for (const Handle<GameObject>& h : _hurtSprite) setActive(h, false);
    setActive(_baseSprite, true);
}

void Level_22_Earth::inspect(Inspector& out) const {
    out.field("currRocketSpeed", schedule.speed)
        .field("minWait", schedule.wait.first)
        .field("maxWait", schedule.wait.second)
        .field("speedCounter", schedule.speedCounter)
        .field("spawnCounter", schedule.spawnCounter)
        .field("launched", launched);
}

}  // namespace fo::game
