// One cell of the tic-tac-toe board: a box collider the players tap, and three looks (the
// red mark, the blue mark, the empty cell) of which it shows the one its owner calls for.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "game/base/enums.hpp"

namespace fo::game {

class Level_06;

class Level_06_Trigger : public Component {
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
    bool handlesPointerEvents() const override { return true; }
    // A tap reaches the board only while the input gate is open.
    void onPointerDown(const PointerEventData& e) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_06_Trigger"; }
};

}  // namespace fo::game
