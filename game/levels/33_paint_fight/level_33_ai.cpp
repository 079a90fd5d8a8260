/*
 * Steers the computer's roller by writing a direction and a speed into it; the roller's own
 * physics step turns them into motion. MakeMove schedules itself again, so one call keeps the
 * turns coming until playsNow fails, while a new target or an edge hit brings the next turn
 * forward.
 */
#include "game/levels/33_paint_fight/level_33_ai.hpp"

#include "engine/core/game_object.hpp"
#include "game/levels/33_paint_fight/level_33.hpp"
#include "game/levels/33_paint_fight/level_33_paint_roller.hpp"
#include "game/levels/33_paint_fight/paint_fight_rules.hpp"

namespace fo::game {

bool Level_33_AI::playsNow() const {
    Level_33* g = level.get();
    // A person drives blue in a two-player match: the computer never touches that roller.
    return g && g->vsComputer() && g->playing();
}

void Level_33_AI::MakeMove() {
    if (!playsNow()) return;
    switch (currentDifficulty) {
        case Difficulty::Hard: SetMoveDirection(1, hardSpeed); break;
        case Difficulty::Medium: SetMoveDirection(2, normalSpeed); break;
        case Difficulty::Easy: SetMoveDirection(3, easySpeed); break;
    }
    ++moves_;
    schedule("MakeMove", random().range(minMakeMoveTime, maxMakeMoveTime), [this] { MakeMove(); });
}

void Level_33_AI::SetMoveDirection(int check, float factor) {
    Level_33* g = level.get();
    Level_33_PaintRoller* roller = g ? g->blueRoller.get() : nullptr;
    if (!roller) return;
    auto draw = [this] { return paint_fight::pointInUnitDisc(random()); };
    Level_33_Power* power = targetPower.get();
    // SetTargetPower counts a power-up before it turns, so at Medium (check 2) the first gives 1 %
    // 2 = 1 and the roller wanders, and the second gives 2 % 2 = 0 and it heads there. The test
    // for check > 0 guards the remainder against a zero divisor.
    if (power && power->onFloor() && check > 0 && count % check == 0)
        roller->_moveDir = paint_fight::unitOr(power->transform().position2D() - roller->position(), draw);
    else
        roller->_moveDir = paint_fight::wanderDirection(draw);
    roller->currSpeed = roller->moveSpeed * factor;
}

void Level_33_AI::SetTargetPower(Handle<Level_33_Power> target) {
    if (!playsNow()) return;
    targetPower = target;
    if (target.get()) count += 1;
    MakeMove();
}

void Level_33_AI::Halt() {
    stopActivity();
    targetPower = {};
    count = 0;
    moves_ = 0;
}

void Level_33_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("count", count).field("moves", moves_).field("hasTarget", targetPower.get() != nullptr);
}

}  // namespace fo::game
