/*
 * Answers each new piece in two steps: MakeMove picks a reaction time, then a scheduled GrabMoney
 * opens a line through the drag controller. The steps share targetMoney and timer, so the reaction
 * must be chosen before the grab is scheduled. The grab checks match and piece again, as either
 * may have ended during the wait.
 */
#include "game/levels/13_money_grabber/level_13_ai.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/levels/13_money_grabber/level_13.hpp"
#include "game/levels/13_money_grabber/level_13_drag_controller.hpp"
#include "game/levels/13_money_grabber/level_13_money.hpp"

namespace fo::game {

using namespace money;

void Level_13_AI::MakeMove(Level_13_Money& piece) {
    targetMoney = Handle<Level_13_Money>(&piece);
    // Counted before the reaction is chosen, so the first piece after a Reset is number 1.
    ++a;
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
    schedule("GrabMoney", timer, [this] { GrabMoney(); });
}

void Level_13_AI::MakeRandomMove() {
    if (reactsFast(Difficulty::Easy, a)) MakeExactTarget();
    else MakeRandomTarget();
}

void Level_13_AI::MakeMediumMove() {
    if (reactsFast(Difficulty::Medium, a)) MakeExactTarget();
    else MakeRandomTarget();
}

void Level_13_AI::MakeHardMove() { MakeExactTarget(); }

void Level_13_AI::MakeExactTarget() { timer = random().range(kFastMin, kFastMax); }

void Level_13_AI::MakeRandomTarget() { timer = random().range(kSlowMin, kSlowMax); }

void Level_13_AI::GrabMoney() {
    Level_13_Money* piece = targetMoney.get();
    Level_13_DragController* spawner = spawnController.get();
    const Level_13* l = level.get();
    if (!piece || !spawner || !l || !l->playing()) return;
    const Collider2D* c = piece->_collider.get();
    if (!c || !c->enabled() || !piece->canMove) return;  // banked or torn meanwhile
    // With neither touch nor hand given, the line steers its own dot; it starts at the piece's
    // middle and hangs under this object instead of the spawner.
    spawner->StartLine(*piece, piece->transform().position2D(), true, nullptr, nullptr, &gameObject());
}

void Level_13_AI::Reset() {
    stopActivity();
    targetMoney = {};
    timer = 0;
    a = 0;
}

void Level_13_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("a", a).field("timer", timer).field("moveSpeed", moveSpeed);
}

}  // namespace fo::game
