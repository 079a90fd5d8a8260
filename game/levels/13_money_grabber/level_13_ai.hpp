// The computer's blue side: it grabs every new piece of money after its reaction and pulls
// it towards the blue safe, its dot drifting to the slot. Its line never lets go; it ends
// only when its piece is banked or torn, so a piece red holds is grabbed all the same.
//
// The reaction is fast (0.7 s to 1 s) or slow (1 s to 1.5 s), by the count of pieces seen:
//
// | Difficulty | Reaction                                   |
// | Easy       | slow, but fast for every third piece       |
// | Medium     | slow for odd pieces, fast for even ones    |
// | Hard       | always fast                                |
#pragma once

#include <string>

#include "game/levels/13_money_grabber/money_rules.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_13;
class Level_13_DragController;
class Level_13_Money;

class Level_13_AI : public ComputerPlayer {
public:
    Handle<Level_13> level;
    Handle<Level_13_DragController> spawnController;
    Handle<Level_13_Money> targetMoney;
    // The fraction of the way to the blue slot its dot goes in a second.
    float moveSpeed = money::kAIMoveSpeed;
    // The last reaction chosen, and the pieces seen this match.
    float timer = 0;
    int a = 0;

    // A new piece is on the table: grab it after the reaction.
    void MakeMove(Level_13_Money& piece);
    void MakeRandomMove();
    void MakeMediumMove();
    void MakeHardMove();
    // The fast reaction and the slow one, written to `timer`.
    void MakeExactTarget();
    void MakeRandomTarget();
    // A line to the remembered piece, unless it has been banked or torn meanwhile.
    void GrabMoney();

    // Nothing remembered, nothing pending, no pieces counted.
    void Reset();

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_13_AI"; }
};

}  // namespace fo::game
