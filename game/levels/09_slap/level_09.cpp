/*
 * Keeps the score of the match and decides who may slap next. A point enters through AddPoint,
 * which redraws the score and then checks for a win; the winning one sets isWinner, and from then
 * on points, passes and restarts are turned away while a routine waits to show the winner. The
 * hands share currentPlayer, which says who holds the slap, and the flags isRedTurn and
 * isBlueTurn, which ask a hand to advance. ResetBoard puts all of this back and relies on
 * playerVsAi being set before it runs.
 */
#include "game/levels/09_slap/level_09.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/effects/animator.hpp"
#include "game/feedback/camera_shake.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/09_slap/level_09_ai.hpp"
#include "game/levels/09_slap/level_09_drag_hand.hpp"
#include "game/levels/09_slap/level_09_hand_control.hpp"

namespace fo::game {

using namespace slap;

namespace {

void zoom(const Handle<TextRenderer>& score) {
    TextRenderer* t = score.get();
    // The pop is optional: a missing text, animator, controller or "Zoom" parameter just leaves
    // the score still.
    Animator* a = t ? t->gameObject().getComponent<Animator>() : nullptr;
    if (a && a->controller() && a->controller()->parameterIndex("Zoom") >= 0) a->setTrigger("Zoom");
}

}  // namespace

// Blue answers for two values because the computer plays with the blue hand. With any other
// holder, such as None, both sides get false.
bool Level_09::holdsSlap(bool red) const {
    return red ? currentPlayer == Player::Player1 : currentPlayer == Player::Player2 || currentPlayer == Player::AI;
}

// --- Level -----------------------------------------------------------------------------------

void Level_09::onLevelAwake() {
    computer = aiController;
    // The camera is fitted: a taller screen shows more at both ends, so the corners and
    // hints go to the ends it shows.
    float edge = AdjustedSize() - cornerInset;
    for (auto [object, y] : {std::pair{redCorner.get(), -edge}, std::pair{blueCorner.get(), edge}})
        if (object) object->transform().localPosition.y = y;
    for (auto [hint, y] : {std::pair{redHint.get(), -edge}, std::pair{blueHint.get(), edge}})
        if (hint) hint->transform().localPosition.y = y;
    keepOneControllerPerHand();
    ResetBoard();
    // ResetBoard has just set this to true, so it must be cleared afterwards. The hints written
    // during that reset go blank at the next update.
    startGame = false;
    BeginContract();
}

// Relies on humanControllersOf listing enabled controllers first: index 0 is the one kept and the
// later ones are turned off. With A off, B on and C on, the list is B, C, A, so B stays, C is
// turned off and A is skipped.
void Level_09::keepOneControllerPerHand() {
    for (const Handle<SlapHand>* h : {&redSlapHand, &blueSlapHand}) {
        std::vector<Level_09_HandControl*> controllers = humanControllersOf(*h);
        for (size_t i = 1; i < controllers.size(); ++i) {
            if (!controllers[i]->enabled()) continue;
            log().debug("Level_09: " + controllers[i]->typeName() + " on " + h->get()->gameObject().path() +
                        " turned off: one kind of controller per hand");
            controllers[i]->setEnabled(false);
        }
    }
}

std::vector<Level_09_HandControl*> Level_09::humanControllersOf(const Handle<SlapHand>& hand) const {
    std::vector<Level_09_HandControl*> out;
    SlapHand* h = hand.get();
    if (!h) return out;
    // Two passes over the same list keep the component order within each group. A hand that is
    // gone gives an empty list.
    std::vector<Level_09_HandControl*> all = h->gameObject().getComponents<Level_09_HandControl>();
    for (Level_09_HandControl* c : all)
        if (c->enabled()) out.push_back(c);
    for (Level_09_HandControl* c : all)
        if (!c->enabled()) out.push_back(c);
    return out;
}

void Level_09::StartNewGameUsingChoice(Player player, GameState turn) {
    // Stored before the base call, so whatever that sets off already reads the new mode. Any
    // choice but AI goes on as Player1, which makes red the first slapper.
    playerVsAi = player == Player::AI;
    Level::StartNewGameUsingChoice(playerVsAi ? Player::AI : Player::Player1, turn);
}

void Level_09::StartNewGame() {
    // Also holds during the pause before the winner is shown, since isWinner is set as soon as the
    // last point lands.
    if (isWinner) {
        log().debug("Level_09: restart ignored, a side already has " + std::to_string(kPointsToWin) + " points");
        return;
    }
    Level::StartNewGame();
}

void Level_09::ResetBoard() {
    isWinner = false;
    redPoints = bluePoints = 0;
    showPoints(false, false);
    redMoved = blueMoved = aiMoved = false;
    startGame = true;
    // The first slapper advances before its first slap; against the computer that is the
    // computer's own advance.
    isRedTurn = !playerVsAi;
    isBlueTurn = false;
    // Done before the resets below, so they act on the hands after the computer has taken its own.
    if (playerVsAi) setActive(AiManager, true);  // the computer takes the blue hand as it wakes
    for (const Handle<SlapHand>* h : {&redSlapHand, &blueSlapHand}) {
        if (SlapHand* hand = h->get()) hand->resetToStart();
        for (Level_09_HandControl* c : humanControllersOf(*h)) c->ResetForMatch();
    }
    if (playerVsAi) {
        // Red gets no advance request in this mode, and a drag hand ignores drags while playerTurn
        // is false, so it is made ready here. This has to follow the loop above, whose
        // ResetForMatch sets playerTurn from readyAtStart().
        if (Level_09_Red_Hand* r = redHand.get()) r->playerTurn = true;
        if (Level_09_AI* ai = aiController.get()) ai->ResetForMatch();
    }
    updateHints();
}

// --- Play ------------------------------------------------------------------------------------

void Level_09::AddPoint(bool toRed) {
    if (isWinner || currentState == GameState::GameOver) {
        log().debug(std::string("Level_09: a point for ") + (toRed ? "red" : "blue") +
                    " came after the match was decided; not counted");
        return;
    }
    (toRed ? redPoints : bluePoints) += 1;
    // Only the side that scored pops. Drawing comes before the win check, so the last point is
    // already on the table during the pause.
    showPoints(toRed, !toRed);
    CheckWinCondition();
}

void Level_09::CheckWinCondition() {
    // A repeated call stops here, so one match starts one winner routine. The state turns to
    // GameOver at once; only the winner screen waits for kWinnerDelay.
    if (isWinner) return;
    // Points stop counting at the first five, so only one side can ever get there.
    Player winner = redPoints >= kPointsToWin    ? Player::Player1
                    : bluePoints >= kPointsToWin ? Player::Player2
                                                 : Player::None;
    if (winner == Player::None) return;
    isWinner = true;
    currentState = GameState::GameOver;
    updateHints();
    startRoutine(showWinnerWithTime(winner));
}

Routine Level_09::showWinnerWithTime(Player winner) {
    co_await wait(kWinnerDelay);
    ShowWinner(winner);
}

void Level_09::SlapLandedEffects(SlapHand& slapper) {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(slapSound, true);
    slapper.showStars(true);
    if (CameraShake* shake = CameraShake::Instance(runtime())) shake->TriggerShake();
}

void Level_09::PlayHandMoveSound() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(handMoveSound, true);
}

// `red` is the side whose slap missed, not the side that receives it. After a decided match
// nothing is passed, so a hand still coming back cannot start another turn.
void Level_09::PassSlapFrom(bool red) {
    if (isWinner) return;
    if (!red) {
        currentPlayer = Player::Player1;
        isRedTurn = true;
        if (SlapHand* b = blueSlapHand.get()) b->hideArrow();
    } else if (playerVsAi) {
        // The holder is set before MakeMoveSlap, because the computer's slapping lasts only while
        // it holds the slap. A human side gets just a request flag and advances on its own.
        currentPlayer = Player::AI;
        if (Level_09_AI* ai = aiController.get()) {
            ai->isTurn = true;
            ai->MakeMoveSlap();
        }
    } else {
        currentPlayer = Player::Player2;
        isBlueTurn = true;
    }
    updateHints();
}

// Takes the same steps as PassSlapFrom(false): the blue hand is the one that missed, whoever
// drives it.
void Level_09::PassSlapFromComputer() {
    if (isWinner) return;
    currentPlayer = Player::Player1;
    isRedTurn = true;
    if (SlapHand* b = blueSlapHand.get()) b->hideArrow();
    updateHints();
}

// --- Looks -----------------------------------------------------------------------------------

void Level_09::showPoints(bool zoomRed, bool zoomBlue) {
    if (TextRenderer* t = redScore.get()) t->text = std::to_string(redPoints);
    if (TextRenderer* t = blueScore.get()) t->text = std::to_string(bluePoints);
    if (zoomRed) zoom(redScore);
    if (zoomBlue) zoom(blueScore);
    // Changes only the alpha, so each pip keeps its own colour. With 3 points, pips 0 to 2 are
    // opaque and the rest invisible; with 0 none show.
    auto fill = [](const std::array<Handle<ShapeRenderer>, kPointsToWin>& pips, int points) {
        for (int i = 0; i < kPointsToWin; ++i)
            if (ShapeRenderer* p = pips[size_t(i)].get()) p->color.a = i < points ? 1.0f : 0.0f;
    };
    fill(redPips, redPoints);
    fill(bluePips, bluePoints);
}

void Level_09::updateHints() {
    auto hint = [&](bool red) -> std::string {
        // The computer needs no hint; nobody needs one before the match or after it.
        if (!startGame || isWinner || (!red && playerVsAi)) return "";
        return holdsSlap(red) ? "Your slap!" : "Pull away!";
    };
    if (TextRenderer* t = redHint.get()) t->text = hint(true);
    if (TextRenderer* t = blueHint.get()) t->text = hint(false);
}

// Refreshed every frame because startGame and currentPlayer are public to the level's other parts
// and can change without a call to updateHints.
void Level_09::update() { updateHints(); }

void Level_09::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redPoints", redPoints)
        .field("bluePoints", bluePoints)
        .field("redMoved", redMoved)
        .field("blueMoved", blueMoved)
        .field("aiMoved", aiMoved)
        .field("isWinner", isWinner)
        .field("startGame", startGame)
        .field("playerVsAi", playerVsAi)
        .field("isRedTurn", isRedTurn)
        .field("isBlueTurn", isBlueTurn);
}

}  // namespace fo::game
