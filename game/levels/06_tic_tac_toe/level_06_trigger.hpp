// One cell of the tic-tac-toe board: a box collider the players tap, and three looks (the
// red mark, the blue mark, the empty cell) of which it shows the one its owner calls for.
#pragma once

#include <string>

#include "game/base/enums.hpp"
#include "game/kit/gated_input.hpp"

namespace fo::game {

class Level_06;

class Level_06_Trigger : public GatedPointer {
public:
    static constexpr float kPopSeconds = 0.18f;

    int x = 0, y = 0;
    Handle<Level_06> gameController;  // found when the cell starts, unless the scene set it
    Handle<GameObject> player1Sprite, player2Sprite, defaultSprite;

    // Shows the look of the cell's owner on the board and hides the other two; a mark that
    // has just appeared pops in.
    void UpdateCell();

    void awake() override;
    void start() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_06_Trigger"; }

protected:
    void onPress(const PointerEventData& e) override;
};

}  // namespace fo::game
