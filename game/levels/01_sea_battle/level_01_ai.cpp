/*
 * Chooses the computer's shots at red's grid and passes each one to the blue cannon. A move starts
 * in MakeMove, waits a random delay, and reaches _MakeMove, which drops it if the match is over or
 * the blue cannon is down. After a shot on Hard, a delayed ShipCheck looks at the cell fired at
 * and leaves a found ship in isHit and nextHitCell. The next move reads that pair to choose
 * between finishing the ship and searching on, so the check has to run between two moves.
 */
#include "game/levels/01_sea_battle/level_01_ai.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/levels/01_sea_battle/level_01.hpp"
#include "game/levels/01_sea_battle/level_01_cannon.hpp"
#include "game/levels/01_sea_battle/level_01_cell.hpp"
#include "game/levels/01_sea_battle/level_01_grid_system.hpp"
#include "game/levels/01_sea_battle/level_01_item.hpp"

namespace fo::game {

// Pending calls and routines are stopped before the fields are cleared: a late ShipCheck would
// otherwise write a cell of the old match into nextHitCell.
void Level_01_AI::Reset() {
    stopActivity();
    cancelInvoke();
    stopAllRoutines();
    counter = 0;
    isHit = false;
    nextHitCell = {};
    lastShot = Shot::None;
    shotsFired = 0;
}

void Level_01_AI::MakeMove() {
    schedule("_MakeMove", random().range(kMinDelay, kMaxDelay), [this] { _MakeMove(); });
}

void Level_01_AI::_MakeMove() {
    const Level_01* l = level.get();
    if (!l || l->currentState == GameState::GameOver || l->matchDecided()) return;
    if (!l->firing(false)) {
        log().debug("Level_01_AI: the blue cannon is not up; no move");
        return;
    }
    switch (currentDifficulty) {
        case Difficulty::Easy: RandomShot(); break;
        case Difficulty::Medium:
            // The count rises before the test, so the sure shots are moves 5, 10, 15 and not the
            // very first.
            ++counter;
            if (counter % kMediumSureEvery == 0) SureShot();
            else RandomShot();
            break;
        case Difficulty::Hard:
            if (isHit) {
                FollowUpShot();
                break;
            }
            ++counter;
            if (counter % kHardSureEvery == 0) SureShot();
            else RandomShot();
            break;
    }
}

// A cell counts as fired at from the moment the cannon accepts it, not from the landing, because
// the cannon sets isHit at once.
std::vector<Level_01_Cell*> Level_01_AI::unfiredCells(bool withShip) const {
    std::vector<Level_01_Cell*> out;
    const Level_01* l = level.get();
    const Level_01_GridSystem* red = l ? l->grid(true) : nullptr;
    if (!red) return out;
    for (Level_01_Cell* c : red->cells())
        if (!c->isHit && (!withShip || c->isUsed)) out.push_back(c);
    return out;
}

bool Level_01_AI::fire(Level_01_Cell& cell) {
    Level_01* l = level.get();
    Level_01_Cannon* blue = l ? l->cannon(false) : nullptr;
    if (!blue) return false;
    ++shotsFired;
    blue->FireCannonBallFromAi(cell);
    return true;
}

bool Level_01_AI::RandomShot() {
    auto cell = random().pick(unfiredCells(false));
    if (!cell) {
        log().debug("Level_01_AI: every cell has been fired at; no shot");
        lastShot = Shot::None;
        return false;
    }
    lastShot = Shot::Random;
    if (!fire(**cell)) return false;
    if (currentDifficulty == Difficulty::Hard) checkShipLater(**cell);
    return true;
}

bool Level_01_AI::SureShot() {
    auto cell = random().pick(unfiredCells(true));
    if (!cell) {
        log().debug("Level_01_AI: no ship cell left for a sure shot; a random one instead");
        return RandomShot();
    }
    lastShot = Shot::Sure;
    checkShipLater(**cell);
    return fire(**cell);
}

bool Level_01_AI::FollowUpShot() {
    Level_01_Cell* cell = nextHitCell.get();
    if (!cell || cell->isHit) {
        // The ship it was finishing has nothing left to fire at.
        isHit = false;
        nextHitCell = {};
        return RandomShot();
    }
    lastShot = Shot::FollowUp;
    startRoutine(FollowUp(nextHitCell));
    return true;
}

// The target comes by value, so the routine keeps its own handle across the frames it waits, even
// if nextHitCell changes.
Routine Level_01_AI::FollowUp(Handle<Level_01_Cell> target) {
    co_await nextFrame();
    const Level_01* l = level.get();
    if (Level_01_Cell* cell = target.get(); cell && !cell->isHit && l && l->firing(false)) {
        fire(*cell);
        checkShipLater(*cell);
    }
    // The found ship is cleared here, ahead of the ShipCheck due 0.3 s after the shot; clearing it
    // later would wipe what that check finds.
    co_await nextFrame();
    nextHitCell = {};
    isHit = false;
}

void Level_01_AI::checkShipLater(Level_01_Cell& cell) {
    Handle<Level_01_Cell> h(&cell);
    invoke("ShipCheck", kShipCheckDelay, [this, h] {
        if (Level_01_Cell* c = h.get()) ShipCheck(*c);
    });
}

// The loop runs on without a break, so the last unfired cell wins. For a ship of cells 0 to 3
// first hit at 1, the shots go to 3, then 2, then 0; after that nothing sets isHit and the search
// resumes.
void Level_01_AI::ShipCheck(Level_01_Cell& cell) {
    const Level_01_Item* ship = cell.myItem.get();
    if (!cell.isUsed || !ship) return;
    for (const auto& h : ship->myCells) {
        Level_01_Cell* other = h.get();
        if (!other || other == &cell || other->isHit) continue;
        isHit = true;
        nextHitCell = h;
    }
}

void Level_01_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("counter", counter)
        .field("isHit", isHit)
        .field("lastShot", lastShot)
        .field("shotsFired", shotsFired);
}

}  // namespace fo::game
