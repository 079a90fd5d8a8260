// The computer opponent: it fires the blue cannon at red's grid. Each move waits 0.5 to 1 s.
// Easy fires at random. Medium fires a sure hit every fifth move. Hard counts the moves it
// does not spend on a ship it has found, fires a sure hit every third of them, and once it
// hits a ship it fires at that ship's other cells, from its far end, until it is sunk.
//
// A random shot picks one of the cells not fired at yet, a sure shot one of those holding a
// ship; a sure shot with none left fires at random, and with no cell left unfired there is
// no shot.
#pragma once

#include <string>
#include <vector>

#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_01;
class Level_01_Cell;

class Level_01_AI : public ComputerPlayer {
public:
    static constexpr float kMinDelay = 0.5f, kMaxDelay = 1.0f;
    static constexpr float kShipCheckDelay = 0.3f;
    static constexpr int kMediumSureEvery = 5, kHardSureEvery = 3;

    enum class Shot { None, Random, Sure, FollowUp };

    Handle<Level_01> level;
    int counter = 0;
    bool isHit = false;  // a found ship still has cells not fired at
    Handle<Level_01_Cell> nextHitCell;
    // What its last move fired, and how many shots it has fired this match.
    Shot lastShot = Shot::None;
    int shotsFired = 0;

    void MakeMove();
    void _MakeMove();
    // Each fires the blue cannon, or nothing when there is no cell to fire at. True when
    // a shot went off.
    bool RandomShot();
    bool SureShot();
    bool FollowUpShot();
    // On the ship of `cell`: its other cells not fired at yet, the last of them next.
    void ShipCheck(Level_01_Cell& cell);
    // Red's cells not fired at yet (with a ship on them, when asked).
    std::vector<Level_01_Cell*> unfiredCells(bool withShip) const;
    // Nothing counted, nothing found, nothing pending.
    void Reset();

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_01_AI"; }

private:
    bool fire(Level_01_Cell& cell);
    void checkShipLater(Level_01_Cell& cell);
    Routine FollowUp(Handle<Level_01_Cell> cell);
};

}  // namespace fo::game
