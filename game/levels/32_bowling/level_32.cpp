/*
 * Runs the match: whose lane is shown, the scores, the balls left and the end. Fingers go to the
 * ball of the lane now shown; that ball times its own count and reports it to AddThrow, which
 * leads through CheckWinCondition either to ShowWinner or to ChangeState. ChangeState swaps the
 * lanes, raises stateInChange and leaves ChangeBoolState to end the change later. A lane's start
 * must be saved before its first throw: red's is saved at awake, blue's at the end of the first
 * change.
 */
#include "game/levels/32_bowling/level_32.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/physics3d/perspective_camera3d.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/levels/32_bowling/level_32_ball_player.hpp"
#include "game/levels/32_bowling/level_32_controller.hpp"
#include "game/levels/32_bowling/level_32_turn_banner.hpp"

namespace fo::game {

void Level_32::onLevelAwake() {
    computer = aiController;
    lookThroughLens(true);
    showScore(true, false);
    showScore(false, false);
    // The red lane notes its start before any match can set it up again.
    if (Level_32_Controller* red = redController.get()) red->SaveState();
    BeginContract();
}

void Level_32::onEnable() {
    if (mainCamera.get()) lookThroughLens(true);
}

void Level_32::onDisable() { lookThroughLens(false); }

// Turning the lens off never creates one; turning it on adds it to the camera once and reuses it
// afterwards. The settings are written on each call that has a lens, so a changed fieldOfView is
// taken up then.
void Level_32::lookThroughLens(bool on) {
    Camera* cam = mainCamera.get();
    if (!cam) return;
    auto* lens = cam->gameObject().getComponent<PerspectiveCamera3D>();
    if (!lens) {
        if (!on) return;
        lens = &cam->gameObject().addComponent<PerspectiveCamera3D>();
    }
    lens->horizontalFieldOfView = fieldOfView;
    lens->nearClip = 1;
    lens->farClip = 60;
    lens->setEnabled(on);
}

PerspectiveCamera3D* Level_32::lens() const {
    Camera* cam = mainCamera.get();
    return cam ? cam->gameObject().getComponent<PerspectiveCamera3D>() : nullptr;
}

void Level_32::StartNewGame() {
    // Behind the win screen the match stays as it ended: a restart would bring a lane back.
    if (currentState == GameState::GameOver) {
        log().debug("Level_32: StartNewGame ignored after the match ended");
        return;
    }
    Level::StartNewGame();
}

// Shows red and hides blue, then puts both lanes back. On a saved lane ResetMyController also
// cancels a count still pending from a throw of the old match, which would otherwise land on the
// zeroed scores.
void Level_32::ResetBoard() {
    redWins = blueWins = 0;
    redStates = blueStates = kBallsEach;
    stateInChange = false;
    showScore(true, false);
    showScore(false, false);
    Level_32_Controller* red = redController.get();
    Level_32_Controller* blue = blueController.get();
    showLane(red, true);
    showLane(blue, false);
    for (Level_32_Controller* lane : {red, blue}) {
        if (!lane) continue;
        lane->ResetMyController();
        // Frees pins that a change of turn was still holding when the board was reset.
        lane->SetPinsKinematic(false);
    }
    if (red)
        if (Level_32_BallPlayer* b = red->myBall.get()) b->isAi = false;
    if (blue)
        if (Level_32_BallPlayer* b = blue->myBall.get()) b->isAi = playsComputer();
    if (Level_32_AI* ai = aiController.get()) {
        ai->stopActivity();
        // The limit on straight throws is per match, so its count starts again here.
        ai->exactHits = 0;
    }
    if (Level_32_TurnBanner* banner = levelAnimation.get()) banner->Hide();
}

// Relies on showLane keeping one lane shown at a time. With both shown red would be taken; with
// neither the result is null and touches go nowhere.
Level_32_Controller* Level_32::activeLane() const {
    for (Level_32_Controller* lane : {redController.get(), blueController.get()})
        if (lane && lane->gameObject().activeSelf()) return lane;
    return nullptr;
}

Level_32_BallPlayer* Level_32::activeBall() const {
    Level_32_Controller* lane = activeLane();
    return lane ? lane->myBall.get() : nullptr;
}

void Level_32::TouchBegan(Vec2 screen) {
    if (Level_32_BallPlayer* b = activeBall()) b->TouchBegan(screen);
}

void Level_32::TouchMoved(Vec2 screen) {
    if (Level_32_BallPlayer* b = activeBall()) b->TouchMoved(screen);
}

// A finger still down when the lanes swap lifts on the new ball, whose isSwiping showLane has
// cleared, so that lift throws nothing.
void Level_32::TouchEnded(Vec2 screen) {
    if (Level_32_BallPlayer* b = activeBall()) b->TouchEnded(screen);
}

void Level_32::TouchCancelled() {
    if (Level_32_BallPlayer* b = activeBall()) b->TouchCancelled();
}

void Level_32::AddThrow(bool isRed, int pinsDown) {
    if (currentState == GameState::GameOver || matchDecided()) return;
    int& wins = isRed ? redWins : blueWins;
    int& left = isRed ? redStates : blueStates;
    // Nine pins add 9 and ten add 20, so five balls make at most 100.
    wins += pinsDown >= 10 ? kStrikeScore : pinsDown;
    --left;
    showScore(isRed, true);
    CheckWinCondition(isRed);
}

void Level_32::CheckWinCondition(bool isRed) {
    if (currentState == GameState::GameOver || matchDecided()) return;
    // Both sides must be out of balls. After red's fifth the counts are 0 and 1, so the turn still
    // goes to blue, and blue's fifth ends the match.
    if (redStates > 0 || blueStates > 0) {
        ChangeState(isRed);
        return;
    }
    currentState = GameState::GameOver;
    if (Level_32_AI* ai = aiController.get()) ai->stopActivity();
    ShowWinner(redWins < blueWins ? Player::Player2 : Player::Player1);
}

// isRed names the side that has just thrown, not the one that comes next.
void Level_32::ChangeState(bool isRed) {
    stateInChange = true;
    Level_32_Controller* thrower = (isRed ? redController : blueController).get();
    Level_32_Controller* next = (isRed ? blueController : redController).get();
    showLane(thrower, false);
    // A side that has not bowled yet finds its lane as it was built.
    const bool fresh = (isRed ? blueStates : redStates) == kBallsEach;
    // After red's first ball blueStates is still 5, so blue's lane is left alone; after red's
    // second it is 4 and the lane is set up again.
    if (next && !fresh) next->ResetMyController();
    showLane(next, true);
    // Physics cannot move held pins while the change runs, so blue's pins are still as built when
    // ChangeBoolState saves them.
    if (next) next->SetPinsKinematic(true);
    currentState = !isRed ? GameState::Player1Turn : playsComputer() ? GameState::AITurn : GameState::Player2Turn;
    // Keep the computer's shortest delay (1.75 s) above the 1.01 s change: ThrowBallByAI does not
    // look at stateInChange, so an earlier throw would meet held pins and, the first time, an
    // unsaved lane.
    if (isRed && playsComputer())
        if (Level_32_AI* ai = aiController.get()) ai->MakeMove();
    if (Level_32_TurnBanner* banner = levelAnimation.get()) banner->Play(!isRed);
    invoke("ChangeBoolState", kChangeTime, [this] { ChangeBoolState(); });
}

// Blue is saved before its pins are freed, since physics may move them from then on. ResetBoard
// leaves firstTime alone, so the saved start serves later matches too.
void Level_32::ChangeBoolState() {
    if (firstTime) {
        if (Level_32_Controller* blue = blueController.get()) blue->SaveState();
        firstTime = false;
    }
    for (Level_32_Controller* lane : {redController.get(), blueController.get()})
        if (lane) lane->SetPinsKinematic(false);
    stateInChange = false;
}

void Level_32::showLane(Level_32_Controller* lane, bool shown) {
    if (!lane) return;
    if (shown) {
        if (Level_32_BallPlayer* b = lane->myBall.get()) b->isSwiping = false;
    }
    if (lane->gameObject().activeSelf() != shown) lane->gameObject().setActive(shown);
}

void Level_32::showScore(bool red, bool zoom) {
    const auto& pips = red ? redPips : bluePips;
    const int left = red ? redStates : blueStates;
    // With 3 balls left, pips 0 to 2 show and pips 3 and 4 are hidden.
    for (size_t i = 0; i < pips.size(); ++i)
        if (GameObject* pip = pips[i].get(); pip && pip->activeSelf() != (int(i) < left)) pip->setActive(int(i) < left);
    Label* l = (red ? redWinText : blueWinText).get();
    if (!l) return;
    l->text = std::to_string(red ? redWins : blueWins);
    auto* r = l->gameObject().getComponent<RectTransform>();
    if (!r) return;
    // A swell still running is ended and the scale put back to 1 first; otherwise the next one
    // would start from a half-swollen label.
    tween::killTweensOf(*r);
    r->scale = {1, 1};
    if (!zoom) return;
    // The score's "Zoom": a quick swell and back.
    auto get = [r] { return r->scale; };
    auto set = [r](Vec2 s) { r->scale = s; };
    tween::sequence(*r)
        .append(tween::to<Vec2>(*r, get, set, Vec2{1.35f, 1.35f}, 0.15f).setEase(Ease::OutQuad))
        .append(tween::to<Vec2>(*r, get, set, Vec2{1, 1}, 0.15f).setEase(Ease::InQuad));
}

void Level_32::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redWins", redWins).field("blueWins", blueWins).field("redStates", redStates);
    out.field("blueStates", blueStates).field("stateInChange", stateInChange).field("firstTime", firstTime);
}

}  // namespace fo::game
