#include "game/levels/23_happy_to_meet/level_23_ai.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/levels/23_happy_to_meet/air_hockey_math.hpp"
#include "game/levels/23_happy_to_meet/level_23.hpp"
#include "game/levels/23_happy_to_meet/level_23_ball.hpp"
#include "game/levels/23_happy_to_meet/level_23_scene.hpp"
#include "game/levels/23_happy_to_meet/level_23_trigger.hpp"

namespace fo::game {

void Level_23_AI::MakeMove(bool canIncrement) {
    // Not the one-activity schedule: a wall bounce and a paddle pass a moment apart are
    // two choices, each made with its own flag.
    invoke("_MakeMove", kThinkDelay, [this, canIncrement] { _MakeMove(canIncrement); });
}

void Level_23_AI::_MakeMove(bool canIncrement) {
    Level_23* g = level.get();
    if (!g || g->currentState == GameState::GameOver || !g->playsComputer()) return;
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(canIncrement); break;
        case Difficulty::Medium: MakeMediumMove(canIncrement); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

void Level_23_AI::MakeRandomMove(bool canIncrement) {
    if (canIncrement) ++a;
    if (a % 3 == 0) MakeExactTarget();
    else MakeRandomTarget();
}

void Level_23_AI::MakeMediumMove(bool canIncrement) {
    if (canIncrement) ++a;
    if (a % 2 == 0) MakeExactTarget();
    else MakeRandomTarget();
}

void Level_23_AI::MakeHardMove() {
    MakeExactTarget();
    if (Level_23_Trigger* zone = myTrigger.get())
        targetPos.x = std::clamp(targetPos.x + aimAside(), zone->minPos.x, zone->maxPos.x);
}

float Level_23_AI::aimAside() const {
    using namespace hockey_table;
    const Level_23* g = level.get();
    const GameObject* red = g ? g->redPaddle.get() : nullptr;
    const Level_23_Ball* b = g ? g->ball.get() : nullptr;
    if (!red || !b) return 0;
    // Where the ball will meet the paddle standing at the forecast: a paddle's reach short of
    // it along the line it comes in on.
    const float reach = kPaddleRadius + kBallRadius;
    const float meetY = std::min(hitPoint.y, kBlueMax.y) - reach;
    const Vec2 in = b->direction;
    const float meetX = in.y > 0 ? hitPoint.x - in.x / in.y * (hitPoint.y - meetY) : hitPoint.x;
    const Vec2 redAt = red->transform().position2D();
    const float railX = kWallX - kBallRadius;
    float best = 0, farthest = -1;
    for (float aside : {0.0f, kAimAside, -kAimAside}) {
        // Standing `aside` of the ball, the paddle sends it off the other way.
        Vec2 out{std::clamp(-aside / reach, -air_hockey::kMaxSideways, air_hockey::kMaxSideways), -1};
        float gap = std::fabs(air_hockey::crossingX({meetX, meetY}, out.normalized(), redAt.y, railX) - redAt.x);
        if (gap > farthest + 0.01f) {
            farthest = gap;
            best = aside;
        }
    }
    return best;
}

void Level_23_AI::MakeExactTarget() {
    Level_23_Trigger* zone = myTrigger.get();
    if (!zone) return;
    targetPos = Vec3{air_hockey::clampTo(hitPoint.xy(), zone->minPos, zone->maxPos), 0};
}

void Level_23_AI::MakeRandomTarget() {
    Level_23_Trigger* zone = myTrigger.get();
    if (!zone) return;
    targetPos = {random().range(zone->minPos.x, zone->maxPos.x), random().range(zone->minPos.y, zone->maxPos.y),
                 hitPoint.z};
}

void Level_23_AI::ResetPlan(Vec3 start) {
    cancelInvoke("_MakeMove");
    targetPos = start;
    hitPoint = {};
    a = 0;
}

void Level_23_AI::update() {
    Level_23* g = level.get();
    // Only the computer's own paddle, and only while the match runs: in a two-player match
    // this paddle is a person's.
    if (!g || !g->playsComputer() || g->currentState == GameState::GameOver) return;
    GameObject* paddle = myRacket.get();
    if (!paddle) return;
    Vec3 at = paddle->transform().position();
    if (at == targetPos) return;
    float t = std::clamp(kFollow * time().deltaTime, 0.0f, 1.0f);
    paddle->transform().setPosition(at + (targetPos - at) * t);
}

void Level_23_AI::inspect(Inspector& out) const {
    out.field("currentDifficulty", currentDifficulty)
        .field("targetPos", targetPos)
        .field("hitPoint", hitPoint)
        .field("a", a)
        .field("thinking", isInvoking("_MakeMove"));
}

}  // namespace fo::game
