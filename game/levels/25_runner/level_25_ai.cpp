/*
 * Plays blue's side: the zone's trigger passes a new blue hurdle through MakeMove and the
 * difficulty's branch to Move, which flips the runner at once, later through Jump, or not at all.
 * The runner switches the zone with SetEnable, off as a flip starts and on as it lands. A flip
 * made here therefore shuts the zone before another contact is handled, and that hurdle stays
 * unmarked.
 */
#include "game/levels/25_runner/level_25_ai.hpp"

#include "engine/core/random.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/levels/25_runner/level_25.hpp"
#include "game/levels/25_runner/level_25_hurdle.hpp"
#include "game/levels/25_runner/level_25_runner.hpp"
#include "game/levels/25_runner/runner_rules.hpp"

namespace fo::game {

using namespace runner;

// The count is raised before this is asked, so it starts at 1: Easy tosses for hurdle 1 and is
// exact for 2, while Medium is exact for 1 and 2 and tosses for 3.
bool Level_25_AI::exactFor(Difficulty d, int a) {
    switch (d) {
        case Difficulty::Easy: return a % 2 == 0;
        case Difficulty::Medium: return a % 3 != 0;
        case Difficulty::Hard: return true;
    }
    return true;
}

bool Level_25_AI::over() const {
    const Level_25* l = level.get();
    return !l || l->over();
}

bool Level_25_AI::tossed() { return toss ? toss() : random().chance(0.5f); }

void Level_25_AI::SetEnable(bool on) {
    if (Collider2D* c = _collider.get()) c->setEnabled(on && !over());
}

void Level_25_AI::onTriggerEnter2D(Collider2D& other) {
    if (over()) return;
    Collider2D* zone = _collider.get();
    if (!zone || !zone->enabled()) return;
    Level_25_Hurdle* h = other.gameObject().getComponent<Level_25_Hurdle>();
    // Blue's lane only, and each hurdle once (the zone comes back on after every flip).
    if (!h || h->isRed || h->seen) return;
    h->seen = true;
    MakeMove(*h);
}

void Level_25_AI::MakeMove(Level_25_Hurdle& seen) {
    if (over()) return;
    hurdle = Handle<Level_25_Hurdle>(&seen);
    ++a;
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

void Level_25_AI::MakeRandomMove() {
    if (exactFor(Difficulty::Easy, a)) MakeExactTarget();
    else MakeRandomTarget();
}

void Level_25_AI::MakeMediumMove() {
    if (exactFor(Difficulty::Medium, a)) MakeExactTarget();
    else MakeRandomTarget();
}

void Level_25_AI::MakeHardMove() { MakeExactTarget(); }

void Level_25_AI::Move(bool exact) {
    Level_25_Hurdle* h = hurdle.get();
    Level_25_Runner* r = myRunner.get();
    if (!h || !r || over()) return;
    if (h->pos == kMiddleRow) {
        if (exact || tossed()) invoke("Jump", jumpWait, [this] { Jump(); });
        return;
    }
    const bool onCeiling = r->isOnTop;
    // An obstacle on the floor with the runner there too gives onCeiling false, so a flip is
    // wanted; a coin in the same place is already in the runner's path and wants none.
    const bool wanted = h->pos == kFloorRow ? (h->canCollect ? onCeiling : !onCeiling)
                                            : (h->canCollect ? !onCeiling : onCeiling);
    if (!wanted) return;
    if (exact || tossed()) r->SwitchSide();
}

// The surface is not looked at again here, and a runner in mid flip ignores the call through
// canJump.
void Level_25_AI::Jump() {
    if (over()) return;
    if (Level_25_Runner* r = myRunner.get()) r->SwitchSide();
}

void Level_25_AI::Reset() {
    // A jump left pending would otherwise flip the runner in the new match.
    cancelInvoke("Jump");
    stopActivity();
    a = 0;
    hurdle = {};
    if (Collider2D* c = _collider.get()) c->setEnabled(false);
}

void Level_25_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("a", a).field("jumpWait", jumpWait);
}

}  // namespace fo::game
