/*
 * Runs a penalty shoot-out in which red and blue kick in turn. A swipe starts the kick, a timer as
 * long as the flight judges it, and after a pause the camera rolls, keeper and ball glide home and
 * the turn passes. currentState says whose kick it is, while isFootBallShoot stays true from the
 * kick until the ball is home and so blocks a second one. The steps are chained by timers and
 * tween callbacks, and those after the judging stop once the state is GameOver.
 */
#include "game/levels/12_penalty_kicks/level_12.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/effects/animator.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game {

void Level_12::onLevelAwake() {
    computer = aiController;
    // A taller screen shows more above and below: each count stands at its side's end.
    const float end = AdjustedSize() - 0.8f;
    if (GameObject* red = redCount.get()) red->transform().localPosition.y = -end;
    if (GameObject* blue = blueCount.get()) blue->transform().localPosition.y = end;
    showLook(false);
    showCount(true, false);
    showCount(false, false);
    setCrowd(0);
    BeginContract();
}

// The crowd is silent from onLevelAwake until a choice is made here, and stays so when sound is
// off or there is no sound manager.
void Level_12::StartNewGameUsingChoice(Player player, GameState turn) {
    Level::StartNewGameUsingChoice(player, turn);
    SoundManager* s = SoundManager::Instance(runtime());
    setCrowd(s && s->CanPlaySound() ? kCrowdVolume : 0);
}

void Level_12::setCrowd(float volume) {
    AudioSource* a = crowd.get();
    if (!a) return;
    a->volume = volume;
    // A silent crowd is stopped rather than mixed at nothing.
    if (volume <= 0) a->stop();
    else if (!a->isPlaying()) a->play();
}

void Level_12::ResetBoard() {
    // Nothing of a kick or a reset under way reaches the fresh board: the controller's and
    // its pieces' timers and tweens are gone already; the camera is the scene's, so its
    // turn is stopped here and the view put back absolutely.
    redWins = blueWins = 0;
    // The wins are zeroed first because showCount reads them for both the pips and the number.
    showCount(true, false);
    showCount(false, false);
    isGoal = isFootBallShoot = kickEnded_ = false;
    footBalTarget = {};
    showLook(false);
    if (Level_12_Ball* b = ball.get()) b->Rest();
    setTrail(0);
    if (GameObject* fb = footBall.get()) {
        fb->transform().setPosition(footBallDefaultPos);
        fb->transform().localScale = {1, 1, 1};
    }
    if (GameObject* k = goalKeeper.get()) k->transform().setPosition(goalKeeperDefaultPos);
    GolieTarget = goalKeeperDefaultPos;
    if (GameObject* cam = cameraObject()) {
        tween::killTweensOf(*cam);
        cam->transform().setRotationZ(0);
    }
    if (Level_12_AI* ai = aiController.get()) ai->stopActivity();
}

GameObject* Level_12::cameraObject() const {
    Camera* cam = mainCamera.get();
    return cam ? &cam->gameObject() : nullptr;
}

// Only the two player turns lead to a kick. AITurn matches neither branch, so a swipe while the
// computer is kicking does nothing.
void Level_12::TriggerClicked(const SwipeTarget& target) {
    if (isFootBallShoot || currentState == GameState::GameOver || matchDecided()) return;
    if (currentState == GameState::Player2Turn) {
        footBalTarget = target;
        ShootFootBallByPlayer2(target);
    } else if (currentState == GameState::Player1Turn) {
        footBalTarget = target;
        ShootFootBallByPlayer(target, playsComputer());
    }
}

void Level_12::TriggerClickedForGoalKeeper(const SwipeTarget& target) {
    if (isGoal || !keeperListens() || currentState == GameState::GameOver) return;
    // The keeper belongs to the side that is not kicking: blue on Player1Turn, otherwise red,
    // which also covers the computer's kick on AITurn.
    const bool blueKeeps = currentState == GameState::Player1Turn;
    if (blueKeeps && playsComputer()) return;  // the computer keeps for itself
    SetGoliePos(target.position);
}

void Level_12::SetGoliePos(Vec3 target) {
    GameObject* k = goalKeeper.get();
    if (!k) return;
    play(GoalKeeperMoveClip);
    GolieTarget = target;
    // One dive at a time: a new one takes over from where the keeper is.
    tween::killTweensOf(*k);
    tween::moveXY(*k, target.xy(), kDive).setEase(Ease::Linear);
}

void Level_12::ShootFootBallByPlayer(const SwipeTarget& target, bool isGolieAI) {
    kick(target, true);
    // The computer is told to dive only after kick has stored the target and raised
    // isFootBallShoot.
    if (isGolieAI)
        if (Level_12_AI* ai = aiController.get()) ai->MakeGolieMove();
}

void Level_12::ShootFootBallByPlayer2(const SwipeTarget& target) { kick(target, false); }

// Shared by both sides; byRed travels with the timer to MoveEnded, which credits the goal and
// picks the matching reset.
void Level_12::kick(const SwipeTarget& target, bool byRed) {
    Level_12_Ball* b = ball.get();
    GameObject* fb = footBall.get();
    if (!b || !fb) return;
    footBalTarget = target;
    play(KickClip);
    isFootBallShoot = true;
    setTrail(kTrailTime);
    tween::killTweensOf(*fb);
    fb->transform().localScale = {1, 1, 1};
    // Two loops of 0.225 s swell the ball to double size and back in 0.45 s, as if it rose toward
    // the viewer; the callback then sets the scale to exactly 1.
    tween::scaleTo(*fb, 2.0f, 0.225f).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo).onComplete([this] {
        if (GameObject* f = footBall.get()) f->transform().localScale = {1, 1, 1};
    });
    b->Fly(target.position, kFlight);
    // The judging hangs on this timer, not on the ball's arrival, so it must use the same kFlight
    // as the flight itself.
    invoke("MoveEnded", kFlight, [this, byRed] { MoveEnded(byRed); });
}

void Level_12::MoveEnded(bool byRed) {
    kickEnded_ = true;
    Level_12_Ball* b = ball.get();
    GameObject* fb = footBall.get();
    if (!b || !fb) return;
    // Aims 3 and 4 can never score: they skip the distance check and both result sounds, and go
    // straight on to the reset.
    const bool inside = footBalTarget.index != 3 && footBalTarget.index != 4;
    if (inside) {
        // Where the ball really is decides, not where it was aimed. At most kGoalReach from the
        // target is a goal; a ball held up further away counts as stopped.
        const float off = (fb->transform().position2D() - footBalTarget.position.xy()).length();
        if (off <= kGoalReach) {
            isGoal = true;
            int& count = byRed ? redWins : blueWins;
            ++count;
            showCount(byRed, true);
            play(GoalClip);
            CheckWinCondition();
        } else {
            play(GoalStopClip);
        }
    }
    // CheckWinCondition may have just ended the match. Then no reset is queued, and the ball and
    // the view stay as they are.
    if (currentState == GameState::GameOver) return;
    if (byRed) invoke("ResetFootBallPosByPlayer", kWaitAfterKick, [this] { ResetFootBallPosByPlayer(); });
    else invoke("ResetFootBallPosByPlayer2", kWaitAfterKick, [this] { ResetFootBallPosByPlayer2(); });
}

// Ends the match once a side has kGoalsToWin. The state changes before the winner is shown, so
// later steps that check for GameOver do nothing.
void Level_12::CheckWinCondition() {
    if (currentState == GameState::GameOver) return;
    if (redWins < kGoalsToWin && blueWins < kGoalsToWin) return;
    currentState = GameState::GameOver;
    setCrowd(0);
    if (Level_12_AI* ai = aiController.get()) ai->stopActivity();
    ShowWinner(blueWins >= kGoalsToWin ? Player::Player2 : Player::Player1);
}

// After red's kick the view rolls to 180 so that blue kicks from its own end, and red takes over
// the goal.
void Level_12::ResetFootBallPosByPlayer() {
    if (currentState == GameState::GameOver) return;
    if (Level_12_Ball* b = ball.get()) b->Rest();
    setTrail(0);
    turnThenReturn(180, true);
    if (AdsManager* ads = AdsManager::instance(runtime())) ads->AdInLevel();
}

void Level_12::ResetFootBallPosByPlayer2() {
    if (currentState == GameState::GameOver) return;
    if (Level_12_Ball* b = ball.get()) b->Rest();
    setTrail(0);
    play(whisleClip);
    AdsManager* ads = AdsManager::instance(runtime());
    // With an ad ready the turn back waits one second; otherwise it starts at once. _ResetCustom
    // checks the state again because the match may be over by then.
    if (ads && ads->canShowAd()) {
        ads->AdInLevel(0.2f);
        invoke("_ResetCustom", 1.0f, [this] { _ResetCustom(); });
    } else {
        _ResetCustom();
    }
}

void Level_12::_ResetCustom() {
    if (currentState == GameState::GameOver) return;
    turnThenReturn(0, false);
}

// Passes the kick to the other side in three steps: the camera rolls, the keeper's look changes
// while keeper and ball glide home, and the ball's arrival opens the next turn. After red's kick
// the call is (180, true), after blue's (0, false).
void Level_12::turnThenReturn(float roll, bool redKeepsNext) {
    GameObject* cam = cameraObject();
    auto afterTurn = [this, redKeepsNext] {
        if (currentState == GameState::GameOver) return;
        showLook(redKeepsNext);
        GameObject* k = goalKeeper.get();
        GameObject* fb = footBall.get();
        if (!k || !fb) return;
        tween::killTweensOf(*k);
        tween::moveXY(*k, goalKeeperDefaultPos.xy(), kKeeperReturn).setEase(Ease::Linear);
        GolieTarget = goalKeeperDefaultPos;
        tween::moveXY(*fb, footBallDefaultPos.xy(), kBallReturn).setEase(Ease::Linear).onComplete([this, redKeepsNext] {
            if (currentState == GameState::GameOver) return;
            // Cleared only when the ball is home, so no kick can start during the roll or the
            // glide. The state is set after this, and before MakeMove, so the computer begins on
            // its own turn with a fresh ball.
            isGoal = isFootBallShoot = kickEnded_ = false;
            if (!redKeepsNext) {
                currentState = GameState::Player1Turn;
            } else if (playsComputer()) {
                currentState = GameState::AITurn;
                if (Level_12_AI* ai = aiController.get()) ai->MakeMove();
            } else {
                currentState = GameState::Player2Turn;
            }
        });
    };
    // Without a camera there is no roll to wait for, yet the turn must still pass.
    if (!cam) {
        afterTurn();
        return;
    }
    tween::killTweensOf(*cam);
    // An absolute target: however a turn was cut short, the view ends the right way round.
    tween::rotateZ(*cam, roll, kTurn).setEase(Ease::Linear).onComplete(afterTurn);
}

void Level_12::showLook(bool redKeeps) {
    if (GameObject* r = redGoalKeeper.get()) r->setActive(redKeeps);
    if (GameObject* b = blueGoalKeeper.get()) b->setActive(!redKeeps);
}

void Level_12::showCount(bool red, bool zoom) {
    const int goals = red ? redWins : blueWins;
    const auto& pips = red ? redPips : bluePips;
    // Pips light from the first up: with 2 goals, pips 0 and 1 show and the rest hide. Goals
    // beyond the number of pips show only in the text.
    for (size_t i = 0; i < pips.size(); ++i)
        if (GameObject* pip = pips[i].get()) pip->setActive(int(i) < goals);
    TextRenderer* t = (red ? redWinText : blueWinText).get();
    if (!t) return;
    t->text = std::to_string(goals);
    if (Animator* pop = zoom ? t->gameObject().getComponent<Animator>() : nullptr) pop->setTrigger("Zoom");
}

// Zero seconds also wipes the trail already drawn. The resets call it before the ball moves home,
// so the way back leaves no streak.
void Level_12::setTrail(float seconds) {
    TrailRenderer* trail = ballTrail.get();
    if (!trail) return;
    trail->time = seconds;
    trail->emitting = seconds > 0;
    if (seconds <= 0) trail->clear();
}

void Level_12::play(const SoundClip& clip) {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(clip, true);
}

void Level_12::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redWins", redWins).field("blueWins", blueWins);
    out.field("isGoal", isGoal).field("isFootBallShoot", isFootBallShoot).field("aimIndex", footBalTarget.index);
}

}  // namespace fo::game
