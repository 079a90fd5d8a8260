/*
 * Turns fingers and keys into the movement of one bat. Presses, drags and keys all end in aimAt,
 * which stores a bounded targetPos, and update() then eases the bat toward it each frame. touchID
 * names the one finger that owns the bat, -1 for none. playing() gates everything but the release,
 * so a finger lifted after the match still lets go. target_Racket must be set before start() reads
 * the bat's home.
 */
#include "game/levels/02_ping_pong/level_02_trigger.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/levels/02_ping_pong/level_02.hpp"
#include "game/levels/02_ping_pong/table_math.hpp"

namespace fo::game {

void Level_02_Trigger::start() {
    keys_.setRed(isRedRacket);
    targetPos = home_.of(target_Racket);
}

void Level_02_Trigger::GoHome() {
    touchID = -1;
    keys_.forget();
    // The aim goes home too, or the next update() would ease the bat back toward the old one.
    targetPos = home_.of(target_Racket);
    if (GameObject* bat = target_Racket.get()) bat->transform().setPosition(targetPos);
}

void Level_02_Trigger::SetTouchable(bool touchable) {
    touchID = -1;
    if (Collider2D* c = gameObject().getComponent<Collider2D>()) c->setEnabled(touchable);
}

bool Level_02_Trigger::playing() const {
    Level_02* l = level.get();
    if (!l || l->gameOver()) return false;
    return isRedRacket || !l->blueIsComputer();
}

bool Level_02_Trigger::OnZone(Vec2 world) const {
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    if (!physics) return false;
    QueryFilter2D filter;
    filter.layerMask = trigger_Layer;
    filter.includeTriggers = true;
    for (Collider2D* c : physics->overlapPointAll(world, filter))
        if (&c->gameObject() == &gameObject()) return true;
    return false;
}

void Level_02_Trigger::onPress(const PointerEventData& e) {
    if (!playing() || touchID >= 0) return;
    if (!OnZone(e.worldPosition)) return;
    touchID = e.pointerId;
    aimAt(e.worldPosition);
}

void Level_02_Trigger::onDragTo(const PointerEventData& e) {
    if (!playing()) return;
    // A finger that slides off the zone lets go of the bat until it comes back.
    if (!OnZone(e.worldPosition)) {
        if (touchID == e.pointerId) touchID = -1;
        return;
    }
    // A finger already down can claim a free bat by sliding onto the zone, or take over once the
    // first lets go; while another owns it, the drag is ignored.
    if (touchID < 0) touchID = e.pointerId;
    if (touchID == e.pointerId) aimAt(e.worldPosition);
}

void Level_02_Trigger::onRelease(const PointerEventData& e) {
    if (touchID == e.pointerId) touchID = -1;
}

void Level_02_Trigger::aimAt(Vec2 world) {
    targetPos = Vec3{std::clamp(world.x, minPos.x, maxPos.x), std::clamp(world.y, minPos.y, maxPos.y), 0};
}

void Level_02_Trigger::followKeys(float dt) {
    Vec2 d = keys_.direction(runtime());
    if (d == Vec2{}) return;
    // Steps from the bounded aim, not from the bat, so holding a key at a limit stores up no
    // distance to undo.
    aimAt(targetPos.xy() + d * (kKeySpeed * dt));
}

void Level_02_Trigger::update() {
    if (!playing()) {
        keys_.forget();
        return;
    }
    float dt = runtime().time().deltaTime;
    followKeys(dt);
    GameObject* bat = target_Racket.get();
    if (!bat) return;
    Vec2 at = bat->transform().position2D();
    // At a dt of 0.02 the bat covers 15 * 0.02 = 30% of what is left.
    bat->transform().setPosition(table::easeToward(at, targetPos.xy(), kFollowRate, dt));
}

void Level_02_Trigger::inspect(Inspector& out) const {
    out.field("touchID", touchID).field("targetPos", targetPos).field("isRedRacket", isRedRacket);
}

}  // namespace fo::game
