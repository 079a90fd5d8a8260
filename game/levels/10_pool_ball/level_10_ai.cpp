/*
 * Plays the computer's shots in two stages. MakeMove waits for the input gate and then for the
 * delay; _MakeMove checks again that the shot is still due and picks a strategy by difficulty.
 * Each strategy chooses its aim and leaves the strike to the cue ball.
 */
#include "game/levels/10_pool_ball/level_10_ai.hpp"

#include "engine/core/log.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/10_pool_ball/level_10.hpp"

namespace fo::game {

void Level_10_AI::MakeMove() {
    // The turn began behind a panel: its half second starts when the panel has gone.
    if (!inputGateOpen(runtime())) {
        // Asks again with no delay until the gate opens, so time spent behind a panel does not use
        // up kShotDelay.
        schedule("_AwaitGate", 0, [this] { MakeMove(); });
        return;
    }
    schedule("_MakeMove", kShotDelay, [this] { _MakeMove(); });
}

void Level_10_AI::_MakeMove() {
    Level_10* g = gameController.get();
    if (!g) {
        log().debug("Level_10_AI: no controller; no shot");
        return;
    }
    // A restart, a win or a shot still rolling since this was scheduled: not ours to play.
    if (g->currentState != GameState::AITurn || !g->tableAtRest()) {
        log().debug("Level_10_AI: not the computer's turn at a resting table; no shot");
        return;
    }
    // A panel came up during the delay: the shot waits for it to go, still pending.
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

Level_10_Ball* Level_10_AI::RandomTarget() {
    Level_10* g = gameController.get();
    if (!g) return nullptr;
    std::vector<Level_10_Ball*> blue = g->blueBallsOnTable();
    // An empty list yields no pick, and only then is the black considered, since potting it
    // earlier loses the match.
    if (auto pick = random().pick(blue)) return *pick;
    Level_10_Ball* black = g->blackBall.get();
    return black && black->onTable() ? black : nullptr;
}

void Level_10_AI::_MakeRandomMove() {
    Level_10* g = gameController.get();
    Level_10_CueBall* cue = g ? g->cueBall.get() : nullptr;
    Level_10_Ball* target = RandomTarget();
    if (!cue || !target) {
        log().debug("Level_10_AI: no ball to aim at; no shot");
        return;
    }
    Vec3 at = target->transform().position();
    // Only x is shifted: a ball at x = 1 is aimed at somewhere between 0.825 and 1.175, with y
    // exact.
    at.x += random().range(-kEasySpread, kEasySpread);
    cue->ShootBall(at);
}

void Level_10_AI::_MakeMediumMove() {
    Level_10* g = gameController.get();
    Level_10_CueBall* cue = g ? g->cueBall.get() : nullptr;
    if (!cue) return;
    // Both limits are exceeded, not met: six reds and four blues down still play Medium, a seventh
    // red or a fifth blue switches to Hard.
    if (g->redWins > kMediumRedLimit || g->blueWins > kMediumBlueLimit) {
        MakeHardMove();
        return;
    }
    Level_10_Ball* target = RandomTarget();
    // Nearest to the target ball, not to the cue ball.
    GameObject* pocket = target ? g->FindNearestHole(target->transform().position2D()) : nullptr;
    if (!target || !pocket) {
        log().debug("Level_10_AI: no ball or no pocket to aim at; no shot");
        return;
    }
    cue->AimAndShoot(target->transform().position(), pocket->transform().position());
}

void Level_10_AI::MakeHardMove() {
    Level_10* g = gameController.get();
    if (Level_10_CueBall* cue = g ? g->cueBall.get() : nullptr) cue->AimAndShootHard();
}

void Level_10_AI::inspect(Inspector& out) const {
    // A move still waiting in MakeMove for the gate runs under "_AwaitGate" and shows here as not
    // pending.
    out.field("currentDifficulty", currentDifficulty).field("shotPending", isInvoking("_MakeMove"));
}

}  // namespace fo::game
