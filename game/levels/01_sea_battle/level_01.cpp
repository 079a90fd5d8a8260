/*
 * Runs a match from ship placement through alternating cannon fire to the winner. ResetBoard
 * starts placement with both cannons off, and ReadyFightScene opens the fight with red's cannon
 * on. From then on the active cannon object marks whose turn it is: ChangePlayer swaps the two,
 * and firing and CellTapped go by it. AddHit counts hits and CheckWinCondition turns a full count
 * into a winner, so the count has to come first. The state becomes GameOver at that moment, while
 * ShowWinner follows after a delay.
 */
#include "game/levels/01_sea_battle/level_01.hpp"

#include "engine/core/log.hpp"
#include "engine/effects/animator.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/01_sea_battle/fleet.hpp"
#include "game/levels/01_sea_battle/level_01_cannon.hpp"
#include "game/levels/01_sea_battle/level_01_cell.hpp"
#include "game/levels/01_sea_battle/level_01_grid_system.hpp"

namespace fo::game {

// --- The match ------------------------------------------------------------------------------

void Level_01::onLevelAwake() {
    computer = aiController;
    placeEndPieces();
    // The grids are generated before ResetBoard, which calls ResetGrid on them.
    for (bool red : {true, false})
        if (Level_01_GridSystem* g = grid(red)) g->GenerateGrid();
    ResetBoard();
    BeginContract();
}

void Level_01::placeEndPieces() {
    // The camera is fitted: a taller screen shows more beyond each grid, and each side's
    // pieces go half way between its grid and its edge of the view.
    const float endY = (gridOuterEdge + AdjustedSize()) / 2;
    // With a grid edge at 6 and a view edge at 8, for example, the pieces go to -7 in their
    // parent's space. Both sides get the same negative value.
    for (const auto& h : endPieces)
        if (GameObject* g = h.get()) g->transform().localPosition.y = -endY;
}

void Level_01::StartNewGame() {
    // CheckWinCondition sets GameOver before the delayed ShowWinner runs, so a restart asked for
    // in between leaves the decided match as it is.
    if (currentState == GameState::GameOver) {
        log().debug("Level_01: restart ignored: the deciding hit has landed");
        return;
    }
    Level::StartNewGame();
}

void Level_01::ResetBoard() {
    // Taken once per reset; ChangePlayer relies on it for the whole match to choose between a
    // computer turn and a second player's.
    isAi = currentPlayer == Player::AI;
    fightStarted = false;
    winner = Player::None;
    redWins = blueWins = 0;
    showCount(true, false);
    showCount(false, false);
    for (bool red : {true, false}) {
        if (Level_01_Cannon* c = cannon(red)) {
            c->ClearBalls();
            // With both cannons off, firing() is false for either side until ReadyFightScene turns
            // red's on.
            c->gameObject().setActive(false);
        }
        if (Level_01_GridSystem* g = grid(red)) g->ResetGrid();
    }
    if (Level_01_AI* ai = aiController.get()) ai->Reset();
    // Red places first, on its own grid; blue's grid shows once red has saved.
    setActive(RedPlacementArea, true);
    setActive(BluePlacementArea, false);
    setActive(RedPlacementPanelUI, true);
    setActive(BluePlacementPanelUI, false);
    setActive(BluePlacementPanelUI_AI, false);
    setActive(RedInfoPanel, currentPlayer == Player::Player2);
    setActive(BlueInfoPanel, false);
    setActive(FightArea, false);
    setActive(Hud, false);
    tint(redBGColor);
}

Level_01_GridSystem* Level_01::grid(bool red) const { return (red ? gridSystemRed : gridSystemBlue).get(); }
Level_01_Cannon* Level_01::cannon(bool red) const { return (red ? redCannon : blueCannon).get(); }

// Blue has to wait for red: while red's isItemPlaced is false this is true for red alone, and once
// it is set, for blue until blue's own is set. A missing grid counts as not placing.
bool Level_01::placing(bool red) const {
    if (fightStarted || currentState == GameState::GameOver) return false;
    const Level_01_GridSystem* own = grid(red);
    const Level_01_GridSystem* reds = grid(true);
    if (!own || own->isItemPlaced) return false;
    return red || (reds && reds->isItemPlaced);
}

bool Level_01::firing(bool red) const {
    const Level_01_Cannon* c = cannon(red);
    return fightStarted && currentState != GameState::GameOver && !matchDecided() && c &&
           c->gameObject().activeInHierarchy();
}

void Level_01::ReadyFightScene() {
    for (bool red : {true, false})
        if (Level_01_GridSystem* g = grid(red)) g->ChangeForFight();
    setActive(Hud, true);
    fightStarted = true;
    currentState = GameState::Player1Turn;
    // Blue's cannon is still off from ResetBoard, so turning on this one gives red the first turn.
    if (Level_01_Cannon* c = cannon(true)) c->gameObject().setActive(true);
    tint(redBGColor);
}

void Level_01::ChangePlayer() {
    if (currentState == GameState::GameOver) return;
    Level_01_Cannon* r = cannon(true);
    Level_01_Cannon* b = cannon(false);
    if (!r || !b) {
        log().debug("Level_01: a cannon is missing; the turn cannot pass");
        return;
    }
    // Red's cannon being off means blue has just played. The cannon that is done goes off before
    // the other comes on, so at no point are both active.
    if (!r->gameObject().activeSelf()) {
        b->gameObject().setActive(false);
        r->gameObject().setActive(true);
        currentState = GameState::Player1Turn;
        tint(redBGColor);
        return;
    }
    r->gameObject().setActive(false);
    b->gameObject().setActive(true);
    currentState = isAi ? GameState::AITurn : GameState::Player2Turn;
    tint(blueBGColor);
    // Comes last, so the computer's move starts with its cannon active and the state already
    // AITurn.
    if (isAi)
        if (Level_01_AI* ai = aiController.get()) ai->MakeMove();
}

bool Level_01::CellTapped(Level_01_Cell& cell) {
    for (bool red : {true, false}) {
        // Skips a side whose turn it is not, and a side not played by hand, so a tap during the
        // computer's turn falls through and returns false.
        if (!firing(red) || !playedByHand(red)) continue;
        if (Level_01_Cannon* c = cannon(red)) return c->FireCannonBallFromPlayer(cell);
    }
    return false;
}

// Just counts and shows the hit. Even the eighteenth ends nothing until CheckWinCondition is
// called.
void Level_01::AddHit(bool byRed) {
    if (currentState == GameState::GameOver) return;
    (byRed ? redWins : blueWins) += 1;
    showCount(byRed, true);
}

void Level_01::showCount(bool red, bool zoom) {
    TextRenderer* t = (red ? redWinText : blueWinText).get();
    if (!t) return;
    t->text = std::to_string(red ? redWins : blueWins);
    if (!zoom) return;
    Animator* a = t->gameObject().getComponent<Animator>();
    // A negative index means the controller has no such parameter; the number then changes without
    // the animation.
    if (a && a->controller() && a->controller()->parameterIndex("Zoom") >= 0) a->setTrigger("Zoom");
}

void Level_01::CheckWinCondition() {
    // Once a winner is set, further calls stop here, so ShowWinner is scheduled a single time. At
    // 17 hits neither test below passes and the match goes on; at 18 it is decided.
    if (currentState == GameState::GameOver || matchDecided()) return;
    if (redWins >= fleet::kHitsToWin) winner = Player::Player1;
    else if (blueWins >= fleet::kHitsToWin) winner = Player::Player2;
    else return;
    currentState = GameState::GameOver;
    // Ends a computer move still pending, so it does not play on during the delay before the
    // winner is shown.
    if (Level_01_AI* ai = aiController.get()) ai->stopActivity();
    invoke("ShowWinner", kWinnerDelay, [this] { ShowWinner(winner); });
}

void Level_01::tint(Color c) {
    if (ShapeRenderer* bg = bgSprite.get()) {
        // A colour tween still running would write over the new colour in the following frames, so
        // it is ended first.
        tween::killTweensOf(*bg);
        bg->color = c;
    }
}

void Level_01::Play(const SoundClip& clip) {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(clip, true);
}

void Level_01::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redWins", redWins)
        .field("blueWins", blueWins)
        .field("isAi", isAi)
        .field("fightStarted", fightStarted)
        .field("winner", winner);
}

}  // namespace fo::game
