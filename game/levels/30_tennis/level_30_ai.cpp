/*
 * Runs the computer's side as a polling loop: MakeMove schedules _MakeMove, which starts a routine
 * that waits, looks once and repeats until the match is over. Each look combines the crossing
 * point Draw_Line last stored with the positions of the ball and both players, and may end in a
 * jump. The beat is taken from the difficulty when the routine starts, so a later change does not
 * alter a running loop.
 */
#include "game/levels/30_tennis/level_30_ai.hpp"

#include "game/levels/30_tennis/draw_line.hpp"
#include "game/levels/30_tennis/level_30.hpp"
#include "game/levels/30_tennis/level_30_ball.hpp"
#include "game/levels/30_tennis/level_30_player.hpp"
#include "game/levels/30_tennis/tennis_rules.hpp"

namespace fo::game {

using namespace tennis;

float Level_30_AI::pollEvery(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return kEasyPoll;
        case Difficulty::Medium: return kMediumPoll;
        case Difficulty::Hard: return kHardPoll;
    }
    return kEasyPoll;
}

void Level_30_AI::MakeMove(float waitTime) { schedule("_MakeMove", waitTime, [this] { _MakeMove(); }); }

void Level_30_AI::_MakeMove() { play(DetectAndJump(pollEvery(currentDifficulty))); }

// A missing level counts as over, so the loop ends instead of running on.
bool Level_30_AI::over() const {
    const Level_30* l = level.get();
    return !l || l->currentState == GameState::GameOver;
}

Routine Level_30_AI::DetectAndJump(float wait) {
    while (!over()) {
        co_await fo::wait(wait);
        // The match can end during the wait, so the state is asked again before a look.
        if (over()) co_return;
        LookAndJump();
    }
}

bool Level_30_AI::LookAndJump() {
    ++polls;
    const Level_30* l = level.get();
    Level_30_Player* me = myPlayer.get();
    const Draw_Line* line = _Line.get();
    const Level_30_Ball* b = ball.get();
    const Level_30_Player* red = l ? l->redPlayer.get() : nullptr;
    if (!me || !line || !b || !red) return false;
    const Vec2 hit = line->lastHitPoint;
    if (hit == Vec2{}) return false;  // nothing ahead
    const Vec2 ballAt = b->transform().position2D();
    const bool high = hit.y > me->transform().position2D().y + kJumpAbove;
    const bool comingHere = ballAt.x > red->transform().position2D().x && b->direction.x > 0;
    if (!high || !comingHere) return false;
    me->Jump(true);
    Y_Val = hit.y;
    return true;
}

void Level_30_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("Y_Val", Y_Val).field("polls", polls);
}

}  // namespace fo::game
