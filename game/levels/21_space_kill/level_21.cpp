/*
 * Runs a timed match in two lanes: it holds both counts, the clock and the scroll, and drives the
 * spawner, the computer and the skies. ResetBoard puts everything back to rest, InitLevel starts
 * play, and Stop halts it once the state is GameOver. In between, SetTimer invokes itself each
 * second and each lane's tween starts its own successor. The riders report touches through
 * TakeCoin and HitObstacle, which both end in UpdateScore. The flags started_ and stopped_ keep
 * InitLevel and update from doing their work twice.
 */
#include "game/levels/21_space_kill/level_21.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/effects/animator.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/kit/resume_play.hpp"
#include "game/levels/21_space_kill/jetpack_rules.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

using namespace jetpack;

namespace {
// Seconds to wait before play starts; without a GameManager the wait is 1.5.
float countDownTimeIn(Runtime& rt) {
    GameManager* gm = GameManager::Instance(rt);
    return gm ? gm->countDownTime : 1.5f;
}
}  // namespace

// --- The match -------------------------------------------------------------------------------

void Level_21::onLevelAwake() {
    computer = aiController;
    // The homes are read before ResetBoard below, which moves both lanes back to them; the other
    // way round it would use positions not yet recorded.
    if (GameObject* p = redProps.get()) redPropsHome_ = p->transform().position();
    if (GameObject* p = blueProps.get()) bluePropsHome_ = p->transform().position();
    // The scenery shows what this screen shows of the lanes, however wide it is.
    for (const Handle<GameObject>& h : {redProps, blueProps})
        if (GameObject* p = h.get())
            if (auto* strip = p->getComponentInChildren<Level_21_Scenery>()) strip->halfView = adjustedSize * currentAspectRatio;
    ResetBoard();
    BeginContract();
}

void Level_21::StartNewGameUsingChoice(Player player, GameState turn) {
    Level::StartNewGameUsingChoice(player, turn);
    setActive(blueHint, player != Player::AI);
    invoke("InitLevel", countDownTimeIn(runtime()), [this] { InitLevel(); });
}

void Level_21::StartNewGame() {
    if (gameOver() || matchDecided()) {
        log().debug("Level_21: restart ignored: the match is over");
        return;
    }
    // Cancels the clock, the end, the spawning, the scroll and the rockets of the last start.
    Level::StartNewGame();
    // No countdown of its own: play starts again at once, or when a countdown still showing ends.
    resumeOnceGateOpens(*this, [this] { InitLevel(); });
}

void Level_21::ResetBoard() {
    // From here playing() is false, so a touch while the pieces are put back scores nothing.
    started_ = false;
    stopped_ = false;
    redCount = blueCount = 0;
    showCount(true, false);
    showCount(false, false);
    redSpeed = blueSpeed = FirstLeg();
    redLegs = blueLegs = 0;
    timerCount = winTimer;
    showClock();
    if (Level_21_SpawnController* s = _controller.get()) s->Clear();
    if (Level_21_AI* ai = aiController.get()) ai->ResetForMatch();
    for (const Handle<Level_21_JoyRider>& h : {redRider, blueRider})
        if (Level_21_JoyRider* r = h.get()) r->ResetForMatch();
    for (const auto& [props, home] : {std::pair{redProps, redPropsHome_}, std::pair{blueProps, bluePropsHome_}}) {
        GameObject* p = props.get();
        if (!p) continue;
        // A scroll still running would carry the lane away from home again, so its tween goes
        // first.
        tween::killTweensOf(*p);
        p->transform().setPosition(home);
        if (auto* strip = p->getComponentInChildren<Level_21_Scenery>()) strip->ResetPieces();
    }
    SetSkies(false);
    // Asked for directly, because a rider's EnableFire passes on a change only, and does nothing
    // when its flame is already off.
    SetFlySound(true, false);
    SetFlySound(false, false);
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(false);
}

float Level_21::FirstLeg() const {
    // The dropdown's difficulty in both modes: the computer holds it in its match, the panel
    // otherwise.
    if (playsComputer()) return firstLeg(Difficulty(aiDifficulty()));
    const UIManager* u = uIManager.get();
    // Without a UI manager index 0 is used. Hard alone gives the 3.5 s leg; the others start at 6
    // s.
    return firstLeg(Difficulty(u ? u->diffIndex : 0));
}

void Level_21::InitLevel() {
    // Both the first start and a restart lead here. A second call during play would zero the
    // counts and set another clock going, so it does nothing.
    if (gameOver() || started_) return;
    started_ = true;
    redCount = blueCount = 0;
    // Adding 0 leaves the count as it is but shows it, with the zoom.
    UpdateScore(true, 0);
    UpdateScore(false, 0);
    SetSkies(true);
    // Set before the tweens start, since StartTween reads the leg's seconds from these.
    redSpeed = blueSpeed = FirstLeg();
    StartRedTween();
    StartBlueTween();
    timerCount = winTimer;
    SetTimer();
    if (Level_21_SpawnController* s = _controller.get()) s->SetEnable(true);
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(true);
    if (playsComputer())
        if (Level_21_AI* ai = aiController.get()) ai->SetEnable(true);
    // The end has its own timer and does not wait for timerCount to reach 0; Stop cancels both.
    invoke("CheckWinCondition", float(winTimer), [this] { CheckWinCondition(); });
}

void Level_21::SetTimer() {
    if (gameOver()) return;
    // Shown before it is lowered: from 45 the clock reads 45 at once, 44 a second later and 1
    // after 44 seconds.
    showClock();
    timerCount -= 1;
    invoke("SetTimer", 1.0f, [this] { SetTimer(); });
}

void Level_21::CheckWinCondition() {
    if (gameOver() || !started_) return;
    runtime().time().timeScale = 1;
    // The state changes before Stop and ShowWinner, so UpdateScore and playing() already refuse
    // whatever happens during them.
    currentState = GameState::GameOver;
    timerCount = 0;
    showClock();
    Stop();
    ShowWinner(winnerOf(redCount, blueCount));
}

void Level_21::update() {
    // CheckWinCondition calls Stop itself; this catches a match decided any other way, and
    // stopped_ keeps it from running again each frame.
    if (started_ && gameOver() && !stopped_) Stop();
}

void Level_21::Stop() {
    stopped_ = true;
    // Nothing already on its way changes the counts behind the win screen, and nothing moves.
    cancelInvoke("SetTimer");
    cancelInvoke("CheckWinCondition");
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(false);
    if (Level_21_SpawnController* s = _controller.get()) {
        s->SetEnable(false);
        s->StopRockets();
    }
    if (Level_21_AI* ai = aiController.get()) ai->SetEnable(false);
    for (const Handle<GameObject>& p : {redProps, blueProps})
        if (GameObject* g = p.get()) tween::killTweensOf(*g);
    // Putting out the flame also silences the jetpack, since EnableFire calls SetFlySound.
    for (const Handle<Level_21_JoyRider>& h : {redRider, blueRider})
        if (Level_21_JoyRider* r = h.get()) r->EnableFire(false);
    SetSkies(false);
}

// --- The scroll ------------------------------------------------------------------------------

void Level_21::StartRedTween() {
    if (gameOver()) return;
    // Red's legs alone reach the spawner, so its pace rises once for each red leg and not again
    // for blue's.
    if (Level_21_SpawnController* s = _controller.get()) s->ChangeOverTime(kSpawnChange);
    StartTween(true);
}

void Level_21::StartBlueTween() {
    if (gameOver()) return;
    StartTween(false);
}

void Level_21::StartTween(bool isRed) {
    GameObject* props = (isRed ? redProps : blueProps).get();
    if (!props) return;
    // The old tween loops without end, and this is also reached from its own step callback. Left
    // alive, it would move the lane together with the new one.
    tween::killTweensOf(*props);
    ++(isRed ? redLegs : blueLegs);
    // The speed is seconds per leg, so smaller is faster: 32.4 units in 6 s is 5.4 a second, and
    // at the 1 s floor it is 32.4 a second.
    const float leg = isRed ? redSpeed : blueSpeed;
    // The callback keeps a handle and not a bare pointer, so it can tell when the level is gone.
    Handle<Component> self(this);
    // Red's things come from its right, so its scenery runs toward -x; blue's lane is turned.
    tween::moveX(*props, isRed ? -kLegDistance : kLegDistance, leg)
        .setRelative()
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Incremental)
        .onStepComplete([self, isRed] {
            auto* l = static_cast<Level_21*>(self.get());
            if (!l || l->gameOver()) return;
            float& speed = isRed ? l->redSpeed : l->blueSpeed;
            // A leg of 6 s is followed by 5.85, then 5.7, until the floor holds it at 1.
            speed = nextLeg(speed);
            if (isRed) l->StartRedTween();
            else l->StartBlueTween();
        });
}

// --- Scoring ---------------------------------------------------------------------------------

void Level_21::UpdateScore(bool isRed, int value) {
    if (gameOver()) return;
    int& count = isRed ? redCount : blueCount;
    // A hit at a count of 3 leaves 0, not -2, and the next coin makes it 1.
    count = addToCount(count, value);
    showCount(isRed, true);
}

void Level_21::TakeCoin(Level_21_JoyRider& rider, GameObject& coin) {
    if (!playing()) return;
    PlayClip(collectSfx);
    // Switched off at once, because the rider ignores an inactive thing and so cannot take the
    // same coin twice. Burst needs only its position.
    coin.setActive(false);
    Burst(coin);
    UpdateScore(rider.isRed, kCoinValue);
}

void Level_21::HitObstacle(Level_21_JoyRider& rider, GameObject& obstacle) {
    if (!playing()) return;
    PlayClip(blastSfx);
    obstacle.setActive(false);
    Burst(obstacle);
    UpdateScore(rider.isRed, kHitValue);
}

void Level_21::Burst(GameObject& at) {
    if (coinCollectEffect.looping) return;  // a burst plays once
    ParticleSystem::spawnBurst(scene(), at.transform().position2D(), coinCollectEffect, 60);
}

// --- Looks and sounds ------------------------------------------------------------------------

void Level_21::showCount(bool isRed, bool zoom) {
    TextRenderer* t = (isRed ? redWinText : blueWinText).get();
    if (!t) return;
    t->text = std::to_string(isRed ? redCount : blueCount);
    Animator* pop = zoom ? t->gameObject().getComponent<Animator>() : nullptr;
    // The trigger is set only when the animator's controller has a parameter of that name.
    if (pop && pop->controller() && pop->controller()->parameterIndex("Zoom") >= 0) pop->setTrigger("Zoom");
}

void Level_21::showClock() {
    const std::string s = std::to_string(std::max(0, timerCount));
    for (const Handle<Label>& h : {timerText, blueTimerText})
        if (Label* l = h.get()) l->text = s;
}

void Level_21::SetSkies(bool on) {
    for (const Handle<ParticleSystem>& h : {redSky, blueSky}) {
        ParticleSystem* p = h.get();
        if (!p) continue;
        if (on) p->play();
        else p->stop();
    }
}

void Level_21::SetFlySound(bool isRed, bool on) {
    AudioSource* a = (isRed ? redFlySource : blueFlySource).get();
    if (!a) return;
    // Having no SoundManager counts as sound switched off.
    const SoundManager* s = SoundManager::Instance(runtime());
    // The player's Sound switch holds for the jetpack too.
    if (!on || !s || !s->CanPlaySound()) {
        a->volume = 0;
        a->stop();
        return;
    }
    a->volume = 1;
    // Asked again while it is already sounding, the clip runs on and does not start over.
    if (!a->isPlaying()) a->play();
}

void Level_21::PlayClip(const SoundClip& clip) {
    if (clip.empty()) return;
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(clip, true);
}

void Level_21::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redCount", redCount)
        .field("blueCount", blueCount)
        .field("timerCount", timerCount)
        .field("redSpeed", redSpeed)
        .field("blueSpeed", blueSpeed)
        .field("started", started_);
}

}  // namespace fo::game
