/*
 * Runs the match from the start choice to the announced winner. Starting sends the traffic off,
 * starts the engine sound and schedules the joysticks; each frame then refreshes the health pips
 * and scrolls the road. CheckWinCondition reads both healths, so callers must lower a car's health
 * before calling it. Once it finds a car out, it sets GameOver, which blocks later decisions,
 * halts the scene and leaves a delayed routine to show the winner.
 */
#include "game/levels/08_traffic_jam/level_08.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/08_traffic_jam/car_parts.hpp"
#include "game/levels/08_traffic_jam/drive_rules.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

namespace {

// What a car that is not there counts as: in the match, unhurt.
constexpr int kMissingCarHealth = 100;

float countDownTime(Runtime& rt) {
    GameManager* gm = GameManager::Instance(rt);
    return gm ? gm->countDownTime : 1.5f;
}

// Four pips, one for each crash a full tank of health takes.
void showPips(const Handle<GameObject>& badge, int health, Color full) {
    GameObject* g = badge.get() ? badge.get()->find("Pips") : nullptr;
    if (!g) return;
    // Rounds up, so a partly used pip stays lit: with 25 a crash, health 60 gives (60 + 24) / 25 =
    // 3 pips, and 0 gives none.
    const int left = (std::max(0, health) + Level_08_Car::kCrashDamage - 1) / Level_08_Car::kCrashDamage;
    for (size_t i = 0; i < g->childCount(); ++i)
        if (ShapeRenderer* r = g->child(i)->getComponent<ShapeRenderer>())
            r->color = int(i) < left ? full : Color::rgb(20, 24, 34, 150);
}

}  // namespace

void Level_08::onLevelAwake() {
    computer = aiController;
    setActive(canvas, false);
    setActive(AiMananager, false);
    // A taller screen shows more water above and below: each readout stands at its own end.
    const float end = AdjustedSize() - healthInset;
    if (GameObject* r = redHealthBadge.get()) r->transform().localPosition.y = -end;
    if (GameObject* b = blueHealthBadge.get()) b->transform().localPosition.y = end;
    showHealth();
    BeginContract();
}

void Level_08::StartNewGameUsingChoice(Player player, GameState turn) {
    Level::StartNewGameUsingChoice(player, turn);
    if (player == Player::AI) {
        startAi = true;
        playerVSAi = true;
        setActive(AiMananager, true);
        setActive(_bluejoystick, false);
    }
    startTraficTween();
    const SoundManager* s = SoundManager::Instance(runtime());
    if (AudioSource* engine = carDriveSound.get(); engine && s && s->CanPlaySound()) {
        engine->volume = kEngineVolume;
        engine->play();
    }
    // The joysticks stay hidden for the countdown, or for 1.5 s when there is no game manager to
    // ask.
    invoke("OnCanvas", countDownTime(runtime()), [this] { OnCanvas(); });
    if (player == Player::AI)
        if (Level_08_Ai_new* ai = aiController.get()) ai->MakeMove();
}

void Level_08::StartNewGame() { log().debug("Level_08: a restart leaves the cars and the traffic as they are"); }

void Level_08::startTraficTween() {
    GameObject* traffic = Traffic.get();
    GameObject* end = TrafficEndPoss.get();
    if (!traffic || !end) {
        log().debug("Level_08: no traffic to send across the road");
        return;
    }
    // Ends any earlier pass first, since two tweens would otherwise both drive the group's x.
    trafficTween.kill();
    // The delay comes once, before the first pass; every pass after starts from the start.
    trafficTween = tween::moveX(*traffic, end->transform().position().x, kTrafficPass)
                       .setEase(Ease::Linear)
                       .setDelay(kTrafficDelay)
                       .setLoops(-1, LoopType::Restart);
}

void Level_08::OnCanvas() { setActive(canvas, true); }

void Level_08::PlayClip(const SoundClip& clip) {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(clip, true);
}

Level_08_RedCar* Level_08::redCar() const {
    GameObject* g = RedCar.get();
    return g ? g->getComponent<Level_08_RedCar>() : nullptr;
}

Level_08_BlueCar* Level_08::blueCar() const {
    GameObject* g = BlueCar.get();
    // Null against the computer even when the object exists, so callers cannot mistake the
    // computer's car for a player's.
    return g && !playerVSAi ? g->getComponent<Level_08_BlueCar>() : nullptr;
}

int Level_08::redHealth() const {
    // A car missing from the scene is skipped: it is never out.
    const Level_08_RedCar* r = redCar();
    return r ? r->carHealth : kMissingCarHealth;
}

int Level_08::blueHealth() const {
    if (playerVSAi) {
        const Level_08_Ai_new* ai = aiController.get();
        return ai ? ai->health : kMissingCarHealth;
    }
    const Level_08_BlueCar* b = blueCar();
    return b ? b->carHealth : kMissingCarHealth;
}

void Level_08::update() {
    // Comes before the canMoveCar test so that the pips still show the final health after the road
    // has stopped.
    showHealth();
    if (!canMoveCar) return;
    // At roadSpeed 10 the markings move 5 units a second and wrap within a 2.4 tile about every
    // 0.48 s, which keeps the offset small however long the match lasts.
    roadOffset = drive_rules::scrolled(roadOffset, time().deltaTime * 0.5f * roadSpeed, roadTile);
    if (GameObject* road = Road.get()) road->transform().localPosition.x = roadOffset;
}

void Level_08::showHealth() {
    const int red = redHealth(), blue = blueHealth();
    // Pips are recoloured only on a change. The shown values start at -1, which no health from
    // hurt can equal, so the first call fills them.
    if (red == shownRed_ && blue == shownBlue_) return;
    shownRed_ = red;
    shownBlue_ = blue;
    showPips(redHealthBadge, red, style::kRed);
    showPips(blueHealthBadge, blue, style::kBlueLight);
}

void Level_08::CheckWinCondition() {
    if (currentState == GameState::GameOver) return;
    Player winner = Player::None;
    // The order of these two tests is the tie rule: the second overwrites the first when both cars
    // are out.
    if (drive_rules::isOut(redHealth())) winner = Player::Player2;
    // Both out in the same check: red wins.
    if (drive_rules::isOut(blueHealth())) winner = Player::Player1;
    if (winner == Player::None) return;
    // Set before anything else is stopped, so a further call returns at the top and cannot start a
    // second winner routine.
    currentState = GameState::GameOver;
    winner_ = winner;
    if (playerVSAi) {
        stopAi = true;
        // When the computer loses, its car's box is switched off, so the wreck no longer takes
        // part in collisions.
        if (winner == Player::Player1)
            if (GameObject* blue = BlueCar.get())
                if (BoxCollider2D* box = blue->getComponent<BoxCollider2D>()) box->setEnabled(false);
    }
    stopTheRoad();
    if (AudioSource* engine = carDriveSound.get()) engine->stop();
    startRoutine(showWinnerWithTime(winner));
}

// The traffic tween is killed, not paused, so the column stays where it was. Clearing canMoveCar
// also ends the scrolling in update.
void Level_08::stopTheRoad() {
    trafficTween.kill();
    canMoveCar = false;
    isColided = false;
    for (const Handle<GameObject>& h : {RedCar, BlueCar})
        if (GameObject* car = h.get()) {
            car_parts::stopExhaust(*car);
            // A push still under way ends where it is.
            if (Rigidbody2D* rb = car->getComponent<Rigidbody2D>()) rb->setVelocity({0, 0});
        }
}

// Runs as a coroutine, so the wait does not hold up the game. The winner is passed by value and
// stays the one that was decided.
Routine Level_08::showWinnerWithTime(Player winner) {
    co_await wait(kWinnerDelay);
    ShowWinner(winner);
}

void Level_08::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("canMoveCar", canMoveCar)
        .field("playerVSAi", playerVSAi)
        .field("isColided", isColided)
        .field("startAi", startAi)
        .field("stopAi", stopAi)
        .field("roadOffset", roadOffset)
        .field("redHealth", redHealth())
        .field("blueHealth", blueHealth());
}

}  // namespace fo::game
