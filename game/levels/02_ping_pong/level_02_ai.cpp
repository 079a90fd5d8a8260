#include "game/levels/02_ping_pong/level_02_ai.hpp"

#include "engine/core/random.hpp"
#include "engine/core/runtime.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/02_ping_pong/level_02.hpp"
#include "game/levels/02_ping_pong/level_02_trigger.hpp"
#include "game/levels/02_ping_pong/table_math.hpp"

namespace fo::game {

void Level_02_AI::start() { targetPos = home_.of(myRacket); }

void Level_02_AI::GoHome() {
    stopActivity();
    targetPos = home_.of(myRacket);
}

void Level_02_AI::MakeMove() {
    schedule("_MakeMove", kReaction, [this] { _MakeMove(); });
}

void Level_02_AI::_MakeMove() {
    // A panel over the play: the pick waits for it to go, still pending.
    if (!inputGateOpen(runtime())) {
        schedule("_MakeMove", 0, [this] { _MakeMove(); });
        return;
    }
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

void Level_02_AI::MakeRandomMove() {
    ++a;
    if (a % 3 == 0) MakeExactTarget();
    else MakeRandomTarget();
}

void Level_02_AI::MakeMediumMove() {
    ++a;
    if (a % 2 == 0) MakeExactTarget();
    else MakeRandomTarget();
}

void Level_02_AI::MakeRandomTarget() {
    const Level_02_Trigger* zone = myTrigger.get();
    float x = zone ? random().range(zone->minPos.x, zone->maxPos.x) : hitPoint.x;
    targetPos = {x, hitPoint.y, hitPoint.z};
}

void Level_02_AI::update() {
    // Only the computer's own bat, and only while the match is played: a person's blue bat
    // is the finger's, and after the match nothing moves.
    Level_02* l = level.get();
    if (!l || !l->blueIsComputer() || l->gameOver()) return;
    // Red's bat takes no finger behind a panel over the play, and this one keeps still too.
    if (!inputGateOpen(runtime())) return;
    GameObject* bat = myRacket.get();
    if (!bat) return;
    Vec2 at = bat->transform().position2D();
    bat->transform().setPosition(table::easeToward(at, targetPos.xy(), kFollowRate, runtime().time().deltaTime));
}

void Level_02_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("targetPos", targetPos).field("hitPoint", hitPoint).field("a", a);
}

}  // namespace fo::game
