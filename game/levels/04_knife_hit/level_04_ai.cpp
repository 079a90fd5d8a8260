/*
 * Plays blue by timer: MakeMove schedules the first move, the difficulty picks a rhythm, and one
 * routine then tries a throw at each beat until the match is over. The level has the last word on
 * each throw, so a refused one is simply tried again later.
 */
#include "game/levels/04_knife_hit/level_04_ai.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "game/levels/04_knife_hit/knife_rules.hpp"
#include "game/levels/04_knife_hit/level_04.hpp"
#include "game/levels/04_knife_hit/level_04_knife.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

float Level_04_AI::waitFor(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 1.0f;
        case Difficulty::Medium: return 0.75f;
        case Difficulty::Hard: return 0.5f;
    }
    return 1.0f;
}

void Level_04_AI::MakeMove() {
    GameManager* gm = GameManager::Instance(runtime());
    // With the fallback countdown of 1.5 the first move comes after 1.75 seconds. The difficulty
    // is read only then, not when this is scheduled.
    schedule("_MakeMove", (gm ? gm->countDownTime : 1.5f) + knife::kComputerAfterCountdown, [this] { _MakeMove(); });
}

void Level_04_AI::_MakeMove() {
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

bool Level_04_AI::over() const {
    const Level_04* l = gameController.get();
    // A missing level counts as over, which lets the loops below use the handle right after this
    // test.
    return !l || l->currentState == GameState::GameOver;
}

bool Level_04_AI::throwIfWaiting() {
    Level_04* l = gameController.get();
    if (!l || !l->waitingKnife(false)) return false;
    if (!l->ComputerThrowBlue()) return false;
    // Counts only throws the level accepted.
    ++throws;
    return true;
}

Routine Level_04_AI::Throwing(float wait, bool isHard) {
    if (isHard) {
        float aimed = 0;
        while (!over() && gameController.get()->waitingKnife(false)) {
            // Once two seconds of aiming are up the path no longer matters, but a refused throw
            // keeps the loop going and is tried again next frame.
            if ((pathClear() || aimed >= knife::kLongestAim) && throwIfWaiting()) break;
            co_await nextFrame();
            aimed += time().deltaTime;
        }
    } else {
        throwIfWaiting();
    }
    while (!over()) {
        // Qualified because the parameter hides the function of the same name.
        co_await fo::wait(wait);
        // The match may have been decided during the wait.
        if (over()) co_return;
        throwIfWaiting();
    }
}

bool Level_04_AI::pathClear() const {
    const Level_04* l = gameController.get();
    const Level_04_Knife* k = l ? l->waitingKnife(false) : nullptr;
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    if (!k || !physics) return true;
    // Starts 2 below the knife's middle, well past its own point at 0.5.
    const Vec2 from = k->transform().position2D() - Vec2{0, 2};
    RaycastHit2D hit = physics->raycast(from, {0, -1}, 100);
    GameObject* g = hit ? hit.gameObject() : nullptr;
    // Nothing hit, or anything but a knife, leaves the way open.
    return !g || g->tag != "Knife";
}

void Level_04_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("throws", throws);
}

}  // namespace fo::game
