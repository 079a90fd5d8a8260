/*
 * Decides at each physics step whether the blue rider thrusts. A collider entering the zone puts
 * its thing at the back of targetSpawnOb, and fixedUpdate works through the collider list of the
 * thing at the front. isExact, chosen again after each collider struck off, settles how an
 * obstacle is met; coins are steered for without it. The zone collider's enabled state doubles as
 * the on/off flag.
 */
#include "game/levels/21_space_kill/level_21_ai.hpp"

#include "engine/core/random.hpp"
#include "game/levels/21_space_kill/jetpack_rules.hpp"
#include "game/levels/21_space_kill/level_21.hpp"
#include "game/levels/21_space_kill/level_21_joy_rider.hpp"
#include "game/levels/21_space_kill/level_21_spawn_ob.hpp"

namespace fo::game {

using namespace jetpack;

bool Level_21_AI::playing() const {
    const Level_21* l = level.get();
    return l && l->playing() && l->playsComputer();
}

bool Level_21_AI::enabledZone() const {
    const BoxCollider2D* c = _collider.get();
    return c && c->enabled();
}

void Level_21_AI::SetEnable(bool on) {
    if (BoxCollider2D* c = _collider.get()) c->setEnabled(on);
    targetSpawnOb.clear();
    // The first thing met is read by the difficulty's rule too, not taken for a misreading.
    if (on) ChooseExactness();
}

void Level_21_AI::ResetForMatch() {
    SetEnable(false);
    a = 0;
    isExact = false;
}

void Level_21_AI::onTriggerEnter2D(Collider2D& other) {
    if (!enabledZone() || !playing()) return;
    // The component may sit on a parent of the collider, so the search climbs to the nearest one.
    for (GameObject* g = &other.gameObject(); g; g = g->parent()) {
        if (auto* ob = g->getComponent<Level_21_SpawnOb>()) {
            MakeMove(*ob);
            return;
        }
    }
}

void Level_21_AI::MakeMove(Level_21_SpawnOb& ob) {
    ++a;
    targetSpawnOb.push_back(Handle<Level_21_SpawnOb>(&ob));
}

void Level_21_AI::fixedUpdate() {
    if (!enabledZone() || !playing() || targetSpawnOb.empty()) return;
    Level_21_SpawnOb* target = targetSpawnOb.front().get();
    // Taken away (past the edge, or a restart): nothing left of it to meet.
    if (!target || target->collider2Ds.empty()) {
        // Repeated entries for one thing share its list, so once that is empty the rest are
        // dropped here, one per step.
        targetSpawnOb.pop_front();
        return;
    }
    Level_21_JoyRider* rider = myRunner.get();
    if (!rider) return;
    Collider2D* next = target->collider2Ds.front().get();
    const bool gone = !next || !next->isActiveAndEnabled();
    const Vec2 me = rider->transform().position2D();
    if (next) {
        // The blue rider thrusts toward -y: d is how far the collider lies above it as it sees it.
        const float d = me.y - next->transform().position().y;
        // With the rider at y 3 and the default distances, a collider at 2.8 gives d 0.2, at 0.5
        // it gives 2.5, and at 1 exactly 2, which still falls to the random choice.
        bool thrust;
        if (d < groundDist) thrust = !target->canCollect && isExact;
        else if (d > ceilingDist) thrust = target->canCollect || !isExact;
        else thrust = random().chance(0.5f);
        if (thrust) rider->AddVelocity();
    }
    // Blue's things move toward +x, so a larger x than the rider's means passed. gone comes first
    // because next may be null.
    if (gone || me.x < next->transform().position().x) {
        target->collider2Ds.erase(target->collider2Ds.begin());
        if (target->collider2Ds.empty()) targetSpawnOb.pop_front();
        ChooseExactness();
    }
}

void Level_21_AI::ChooseExactness() {
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); return;
        case Difficulty::Medium: MakeMediumMove(); return;
        case Difficulty::Hard: MakeHardMove(); return;
    }
}

void Level_21_AI::MakeRandomMove() {
    if (exactnessFor(Difficulty::Easy, a) == Exactness::Exact) MakeExactTarget();
    else MakeRandomTarget();
}

// With a at 4 or 5 the reading is right for certain; at 6, or at 0 as a match starts, it rests on
// the chance.
void Level_21_AI::MakeMediumMove() {
    if (exactnessFor(Difficulty::Medium, a) == Exactness::Exact) MakeExactTarget();
    else MakeRandomTarget();
}

void Level_21_AI::MakeHardMove() { MakeExactTarget(); }

void Level_21_AI::MakeRandomTarget() { isExact = random().chance(kChanceOfExact); }

void Level_21_AI::MakeExactTarget() { isExact = true; }

void Level_21_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("queued", static_cast<int>(targetSpawnOb.size())).field("a", a).field("isExact", isExact);
}

}  // namespace fo::game
