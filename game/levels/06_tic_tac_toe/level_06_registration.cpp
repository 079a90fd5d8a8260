// Tic-tac-toe joins the product's level list under its stored name key, as a plain game.
#include "game/base/level_list.hpp"
#include "game/levels/06_tic_tac_toe/level_06_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel06() {
    return {.key = "TicTacToe",
            .build = buildLevel06,
            .picture = drawLevel06,
            .howToPlay = "Take turns tapping an empty cell; three of your marks in a row win"};
}

}  // namespace fo::game
