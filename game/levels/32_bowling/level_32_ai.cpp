/*
 * Chooses the throws of the computer's side. MakeMove waits a random delay, then _MakeMove checks
 * that the match still runs and lets the difficulty pick a sideways and a forward push, which bowl
 * hands to blue's ball. exactHits counts straight throws across turns until the level zeroes it.
 */
#include "game/levels/32_bowling/level_32_ai.hpp"

#include "engine/core/random.hpp"
#include "game/levels/32_bowling/level_32.hpp"
#include "game/levels/32_bowling/level_32_ball_player.hpp"
#include "game/levels/32_bowling/level_32_controller.hpp"

namespace fo::game {

float Level_32_AI::pick(float min, float max) { return draw ? draw(min, max) : random().range(min, max); }

void Level_32_AI::MakeMove() { schedule("_MakeMove", pick(kMinDelay, kMaxDelay), [this] { _MakeMove(); }); }

void Level_32_AI::_MakeMove() {
    const Level_32* g = gameController.get();
    if (!g || g->currentState == GameState::GameOver || g->matchDecided()) return;
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

// Once exactHits is 3 every draw is replaced: with wide 5, -1.2 becomes a value from -5 to -3, and
// 1.2 or 4 one from 3 to 5. Before that, a draw strictly inside -3 to 3 raises the count.
float Level_32_AI::limited(float fx, float wide) {
    if (exactHits > kStraightLimit) fx = fx < 0 ? pick(-wide, -kStraight) : pick(kStraight, wide);
    if (-kStraight < fx && fx < kStraight) ++exactHits;
    return fx;
}

void Level_32_AI::MakeRandomMove() {
    const float fx = pick(-8, 8);
    const float fz = pick(10, 15);
    bowl(limited(fx, 8), fz);
}

void Level_32_AI::MakeMediumMove() {
    const float fx = pick(-5, 5);
    const float fz = pick(10, 15);
    bowl(limited(fx, 5), fz);
}

// No limit applies here: about six throws in seven fall inside -3 to 3, and exactHits stays as it
// is.
void Level_32_AI::MakeHardMove() {
    const float fx = pick(-3.5f, 3.5f);
    const float fz = pick(13, 15);
    bowl(fx, fz);
}

void Level_32_AI::bowl(float fx, float fz) {
    Level_32* g = gameController.get();
    Level_32_Controller* lane = g ? g->blueController.get() : nullptr;
    Level_32_BallPlayer* ball = lane ? lane->myBall.get() : nullptr;
    // Down the blue lane, towards its pins.
    if (ball) ball->ThrowBallByAI({fx, 0, -fz});
}

void Level_32_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("exactHits", exactHits);
}

}  // namespace fo::game
