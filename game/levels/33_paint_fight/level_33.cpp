/*
 * Runs a timed match in which two rollers paint a floor and the side with the larger share of it
 * wins. A start or restart schedules InitLevel after a delay; InitLevel shows the floor, sets the
 * rollers and powers going and starts the LevelTime routine. Each tick of that routine updates
 * brushes, rolling sounds, clock and percentages, the last read from the paint surface. When the
 * ticks run out, TimeUp takes a final count, stops play and leaves CheckWinCondition to name a
 * winner or start over after a draw.
 */
#include "game/levels/33_paint_fight/level_33.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/joystick.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/33_paint_fight/level_33_ai.hpp"
#include "game/levels/33_paint_fight/level_33_paint_roller.hpp"
#include "game/levels/33_paint_fight/level_33_powers.hpp"
#include "game/levels/33_paint_fight/paint_fight_rules.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

using paint_fight::kTicksPerSecond;
using paint_fight::kTickSeconds;

namespace {
constexpr float kTimerInset = 0.5f;

float countDownTimeIn(Runtime& rt) {
    GameManager* gm = GameManager::Instance(rt);
    return gm ? gm->countDownTime : 1.5f;
}
}  // namespace

// A levelTime of zero or less gives no ticks, so LevelTime skips its loop and, unless the game is
// already over, goes straight to TimeUp.
int Level_33::totalTicks() const { return levelTime > 0 ? levelTime * kTicksPerSecond : 0; }

// --- Level -----------------------------------------------------------------------------------

void Level_33::onLevelAwake() {
    computer = aiController;
    if (Level_33_AI* ai = aiController.get()) ai->level = Handle<Level_33>(this);
    placeEnds();
    ResetBoard();
    BeginContract();
}

// Whenever the level is enabled, its canvas and floor stay hidden until InitLevel shows them.
void Level_33::onEnable() {
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(false);
    showFloor(false);
}

// Only one coordinate of each end is written; the others keep their values. With an edge of 5 and
// an aspect ratio of 0.5, red goes to y -5, blue to y 5 and the timer to x -2.5 + 0.5 = -2.
void Level_33::placeEnds() {
    const float edge = AdjustedSize();
    if (GameObject* g = redEnd.get()) g->transform().localPosition.y = -edge;
    if (GameObject* g = blueEnd.get()) g->transform().localPosition.y = edge;
    if (GameObject* g = timerEnd.get()) g->transform().localPosition.x = -edge * CurrentAspectRatio() + kTimerInset;
}

void Level_33::StartNewGameUsingChoice(Player player, GameState turn) {
    modeChosen_ = true;
    Level::StartNewGameUsingChoice(player, turn);
    SetPaintCanvasSize();
    invoke("InitLevel", countDownTimeIn(runtime()), [this] { InitLevel(); });
}

void Level_33::StartNewGame() {
    if (gameOver() || matchDecided()) {
        log().debug("Level_33: restart ignored, the match is decided");
        return;
    }
    Level::StartNewGame();
    // Before a mode has been chosen a restart only runs the base class's part; nothing is
    // scheduled to begin play.
    if (modeChosen_) invoke("InitLevel", kRestartDelay, [this] { InitLevel(); });
}

void Level_33::ResetBoard() {
    clockRunning_ = false;
    ticks_ = 0;
    redCount = blueCount = 0;
    for (Level_33_PaintRoller* r : {redRoller.get(), blueRoller.get()})
        if (r) r->ResetRoller();
    if (Level_33_Powers* p = powerController.get()) p->ResetPowers();
    if (Level_33_AI* ai = aiController.get()) ai->Halt();
    for (AudioSource* a : {redRollingSource.get(), blueRollingSource.get()})
        if (a) {
            a->stop();
            a->volume = 0;
        }
    // The surface is cleared before refreshCounts reads its shares, or the labels would keep the
    // last match's percentages.
    if (PaintSurface* s = _counter.get()) s->clear();
    showFloor(false);
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(false);
    refreshCounts();
    showTimer(levelTime);
}

// Fits the paint surface to the whole camera view. Without a surface or an orthographic camera it
// returns early, leaving both the surface and the power spots as they were.
void Level_33::SetPaintCanvasSize() {
    Camera* cam = mainCamera.get();
    PaintSurface* s = _counter.get();
    if (!cam || !s || !cam->orthographic) return;
    const Vec2 size{2 * cam->halfWidth(), 2 * cam->orthographicSize};
    s->transform().setPosition(cam->transform().position2D());
    s->setSize(size);
    // The spots: the middle of the floor and the middle of each quarter of it.
    if (Level_33_Powers* p = powerController.get()) {
        // A half width of 3 and an orthographic size of 5 make a 6 by 10 floor, so q is (1.5, 2.5)
        // and the four outer spots lie that far from the centre on each axis.
        const Vec2 c = s->centre(), q = size * 0.25f;
        p->deployPositions = {c, c + Vec2{-q.x, -q.y}, c + Vec2{q.x, -q.y}, c + Vec2{-q.x, q.y}, c + q};
    }
}

// --- Play ------------------------------------------------------------------------------------

void Level_33::InitLevel() {
    // This runs after a delay, and the match may have been decided in the meantime.
    if (gameOver() || matchDecided()) return;
    if (UIManager* u = ui()) setText(u->resultText, "");
    showFloor(true);
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(true);
    if (Level_33_PaintRoller* b = blueRoller.get())
        if (Joystick* j = b->_joystick.get()) j->gameObject().setActive(!vsComputer());
    for (Level_33_PaintRoller* r : {redRoller.get(), blueRoller.get()})
        if (r) r->StartRolling();
    clockRunning_ = true;
    if (vsComputer())
        if (Level_33_AI* ai = aiController.get()) ai->MakeMove();
    if (Level_33_Powers* p = powerController.get()) p->StartCounter();
    startRoutine(LevelTime());
}

Routine Level_33::LevelTime() {
    const int total = totalTicks();
    // Each tick falls due at its own whole tenth from the start, so late frames never add up.
    const double start = time().time;
    for (ticks_ = 0; ticks_ < total && !gameOver(); ++ticks_) {
        // The ticks left run from the total down to 1, so the zero on the clock comes from TimeUp.
        tick(total - ticks_);
        // If play starts at 20.0, the first tick is due at 20.1; should its frame come at 20.13,
        // the next wait is 0.07 to reach 20.2.
        const double due = start + double(ticks_ + 1) * double(kTickSeconds);
        co_await wait(float(due - double(time().time)));
    }
    if (gameOver()) {
        // Decided some other way: nothing rolls or sounds on under the win screen.
        clockRunning_ = false;
        stopPlay();
        co_return;
    }
    TimeUp();
}

void Level_33::tick(int ticksLeft) {
    SetRollingVolume();
    showTimer(paint_fight::secondsShown(ticksLeft));
    refreshCounts();
}

// Polled once a tick, so a roller that starts or stops, or a change of the sound setting, takes
// effect at the next tick. The brush is switched before the audio source is checked, so painting
// works without one.
void Level_33::SetRollingVolume() {
    SoundManager* sound = SoundManager::Instance(runtime());
    const bool audible = sound && sound->CanPlaySound();
    auto roll = [&](Level_33_PaintRoller* r, AudioSource* a) {
        if (!r) return;
        const bool moving = r->moving();
        // A standing roller does not paint.
        if (SphereBrush* b = r->_paint.get()) b->gameObject().setActive(moving);
        if (!a) return;
        const bool on = moving && audible;
        a->volume = on ? 1.0f : 0.0f;
        // Play is called only on a silent source, so a sound already running isn't started again
        // each tick.
        if (on && !a->isPlaying()) a->play();
        if (!on && a->isPlaying()) a->stop();
    };
    roll(redRoller.get(), redRollingSource.get());
    roll(blueRoller.get(), blueRollingSource.get());
}

// CheckWinCondition compares these whole percentages, not the exact shares, so two shares that
// come to the same whole number are a draw.
void Level_33::refreshCounts() {
    const PaintSurface* s = _counter.get();
    redCount = s ? paint_fight::wholePercent(s->share(PaintChannel::Red)) : 0;
    blueCount = s ? paint_fight::wholePercent(s->share(PaintChannel::Blue)) : 0;
    if (TextRenderer* t = redPercentageText.get()) t->text = std::to_string(redCount) + "%";
    if (TextRenderer* t = bluePercentageText.get()) t->text = std::to_string(blueCount) + "%";
}

void Level_33::showTimer(int seconds) {
    for (TextRenderer* t : {timerText.get(), blueTimerText.get()})
        if (t) t->text = std::to_string(seconds);
}

void Level_33::TimeUp() {
    clockRunning_ = false;
    // The last tenth's paint counts too.
    refreshCounts();
    showTimer(0);
    stopPlay();
    showFloor(false);
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(false);
    CheckWinCondition();
}

// Both ways out of LevelTime come through here. The brushes and sources are shut off directly
// because no further tick will call SetRollingVolume to do it.
void Level_33::stopPlay() {
    for (Level_33_PaintRoller* r : {redRoller.get(), blueRoller.get()}) {
        if (!r) continue;
        r->Stop();
        if (SphereBrush* b = r->_paint.get()) b->gameObject().setActive(false);
    }
    for (AudioSource* a : {redRollingSource.get(), blueRollingSource.get()})
        if (a) {
            a->volume = 0;
            a->stop();
        }
    if (Level_33_AI* ai = aiController.get()) ai->stopActivity();
    if (Level_33_Powers* p = powerController.get()) p->cancelInvoke("DeployPower");
}

// The paint surface and the background are shown in turn, never both by this call.
void Level_33::showFloor(bool painting) {
    if (PaintSurface* s = _counter.get()) s->setShown(painting);
    setActive(spriteBg, !painting);
}

// --- The decision ----------------------------------------------------------------------------

void Level_33::CheckWinCondition() {
    if (gameOver() || matchDecided()) return;
    if (redCount != blueCount) {
        currentState = GameState::GameOver;
        // Equal counts are already excluded, so 40 to 41 gives blue the match and 41 to 40 gives
        // it to red.
        ShowWinner(blueCount > redCount ? Player::Player2 : Player::Player1);
        return;
    }
    ShowDraw();
    // Started over from the next frame: the clock's own routine ends first.
    invoke("RestartAfterDraw", 0, [this] { restartAfterDraw(); });
}

void Level_33::restartAfterDraw() {
    if (gameOver() || matchDecided()) return;
    // The base version is called on purpose: this class's StartNewGame would also schedule
    // InitLevel after kRestartDelay, on top of the call below with the draw's own delay.
    Level::StartNewGame();
    invoke("InitLevel", kDrawRestartDelay, [this] { InitLevel(); });
}

void Level_33::ShowDraw() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->LevelDrawSound();
    Level::ShowDraw();
}

void Level_33::Play(const SoundClip& clip) {
    if (clip.empty()) return;
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(clip, true);
}

void Level_33::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redCount", redCount)
        .field("blueCount", blueCount)
        .field("ticks", ticks_)
        .field("playing", playing())
        .field("levelTime", levelTime);
}

}  // namespace fo::game
