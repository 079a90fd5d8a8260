// The computer as Ludo's blue side: it rolls half a second after its turn begins (as soon
// as the input gate lets a roll through) and, half a second after its roll was evaluated,
// moves one of the offered tokens by its difficulty's rule.
#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "game/base/enums.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_26;
class Level_26_Player;

class Level_26_AI : public ComputerPlayer {
public:
    static constexpr float kRollDelay = 0.5f;
    static constexpr float kMoveDelay = 0.5f;

    Handle<Level_26> level;
    Handle<Level_26_Player> player;  // the blue side
    int stepCount = 0;

    // Rolls the blue die kRollDelay later, waiting for the input gate when a panel is up.
    void MakeMove();
    // The roll `step` offered tokens: the choice follows kMoveDelay later.
    void AI_Deciison_To_Move(int step);
    void MakeRandomMove();
    void MakeMediumMove();
    void MakeHardMove();

    void start() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_26_AI"; }

private:
    Routine RollWhenAllowed();
    void moveBy(Difficulty rule);
};

}  // namespace fo::game
