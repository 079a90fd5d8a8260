/*
 * Turns taps on one cell into calls to the controller and draws the cell from what the
 * controller's board says. No owner is stored here, so UpdateCell has to run again after the board
 * changes.
 */
#include "game/levels/06_tic_tac_toe/level_06_trigger.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/06_tic_tac_toe/level_06.hpp"

namespace fo::game {

namespace {

// The old active state is read before setActive changes it, so a mark already showing does not pop
// again when the cell is redrawn.
void show(const Handle<GameObject>& look, bool on, bool popIn) {
    GameObject* g = look.get();
    if (!g) return;
    bool appears = on && !g->activeSelf();
    g->setActive(on);
    if (appears && popIn) {
        g->transform().localScale = {0.3f, 0.3f, 1};
        tween::scaleTo(*g, 1.0f, Level_06_Trigger::kPopSeconds).setEase(Ease::OutBack);
    }
}

}  // namespace

void Level_06_Trigger::awake() {
    show(player1Sprite, false, false);
    show(player2Sprite, false, false);
    show(defaultSprite, false, false);
    // The controller wakes first and may already have laid out a match (a tournament game
    // starts at once): show what the board holds rather than nothing.
    UpdateCell();
}

void Level_06_Trigger::start() {
    if (!gameController) gameController = Handle<Level_06>(gameObject().getComponentInParent<Level_06>());
    if (!gameController) log().debug("Level_06_Trigger: no Level_06 above cell " + gameObject().path());
}

void Level_06_Trigger::UpdateCell() {
    Level_06* g = gameController.get();
    // awake gets here before start has filled in gameController, so the controller is looked up
    // among the parents for this call.
    if (!g) g = gameObject().getComponentInParent<Level_06>();
    Player owner = g ? g->GetCellOwner(x, y) : Player::None;
    bool red = owner == Player::Player1;
    // The second player and the computer share the blue look.
    bool blue = owner == Player::Player2 || owner == Player::AI;
    show(player1Sprite, red, true);
    show(player2Sprite, blue, true);
    show(defaultSprite, owner == Player::None, false);
}

void Level_06_Trigger::onPress(const PointerEventData&) {
    // The cell checks neither turn nor owner; it passes its coordinates on.
    if (Level_06* g = gameController.get()) g->CellClicked(x, y);
}

void Level_06_Trigger::inspect(Inspector& out) const {
    Level_06* g = gameController.get();
    out.field("x", x).field("y", y).field("owner", g ? g->GetCellOwner(x, y) : Player::None);
}

}  // namespace fo::game
