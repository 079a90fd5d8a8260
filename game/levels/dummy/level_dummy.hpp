// The template controller: the mini-game contract with an empty board and an empty win
// test, the skeleton every mini-game starts from. Tests open it from the home screen to
// play a match end to end: a tap on the board is taken when the input gate allows it, and
// the match is decided by the winner a test names in `scriptedWinner`.
#pragma once

#include "game/base/level_list.hpp"
#include "game/match/computer_player.hpp"
#include "game/kit/gated_input.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_Dummy_AI : public ComputerPlayer {
public:
    std::string typeName() const override { return "Level_Dummy_AI"; }
};

class Level_Dummy : public Level {
public:
    Handle<Level_Dummy_AI> aiController;
    // The win test of the template is empty; a test decides the match by naming a winner.
    Player scriptedWinner = Player::None;
    int acceptedTaps = 0;
    int refusedTaps = 0;

    void onLevelAwake() override;
    void ResetBoard() override {}
    void CheckWinCondition() override;
    // A tap on the board, once the input gate has let it through, and one it turned away.
    void BoardTapped(const PointerEventData& e);
    void TapRefused();

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_Dummy"; }
};

// The board's touch: it passes the controller what the input gate lets through.
class Level_Dummy_Board : public GatedPointer {
public:
    Handle<Level_Dummy> gameController;
    std::string typeName() const override { return "Level_Dummy_Board"; }

protected:
    void onPress(const PointerEventData& e) override;
    void onRefusedPress(const PointerEventData& e) override;
};

// Builds the template mini-game under its root: the controller, its AI and a plain board.
void buildLevelDummy(GameObject& root);
SpriteRecipe drawLevelDummy();

// The level list the tests use: the product's 31 numbers and keys, every one of them
// opening the template controller (so the numbered special cases can be played).
LevelList testLevelList();

}  // namespace fo::game
