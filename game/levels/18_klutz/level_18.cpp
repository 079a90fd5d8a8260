#include "game/levels/18_klutz/level_18.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/graphics/camera_component.hpp"
#include "game/base/pref_keys.hpp"
#include "game/feedback/camera_shake.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/kit/gated_input.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

void Level_18::onLevelAwake() {
    computer = aiController;
    PlaceSignals();
    ChooseLayout();
    ResetBoard();
    BeginContract();
}

void Level_18::ChooseLayout() {
    const int count = static_cast<int>(allObstacles.size());
    activeLayout = storedIndex(Services::of(runtime()).prefs, keys::kKlutzLevel, count);
    if (activeLayout < 0) log().debug("Level_18: no obstacle layouts; the track stays clear");
    // Every other layout off, whatever the scene left on.
    for (int i = 0; i < count; ++i) setActive(allObstacles[size_t(i)], i == activeLayout);
}

void Level_18::PlaceSignals() {
    // The lamps sit at the ends of the view as the camera fit found them.
    const float y = adjustedSize - signalInset;
    for (const Handle<GameObject>& s : bottomSignals)
        if (GameObject* g = s.get()) g->transform().localPosition.y = -y;
    for (const Handle<GameObject>& s : topSignals)
        if (GameObject* g = s.get()) g->transform().localPosition.y = y;
}

void Level_18::StartNewGameUsingChoice(Player player, GameState turn) {
    Level::StartNewGameUsingChoice(player, turn);
    float wait = 1.5f;
    if (GameManager* gm = GameManager::Instance(runtime())) wait = gm->countDownTime;
    if (Level_18_Robot* robot = _Robot.get()) robot->StartSignal(wait);
    if (player != Player::AI) return;
    if (Level_18_AI* ai = aiController.get()) ai->MakeMove();
}

void Level_18::StartNewGame() {
    // After the decision nothing runs again: the robot's cycle would shoot the winner.
    if (gameOver()) {
        log().debug("Level_18: restart ignored: the match is over");
        return;
    }
    Level::StartNewGame();
    // No countdown: the first green light comes as soon as play is open.
    if (Level_18_Robot* robot = _Robot.get()) robot->StartSignal(0);
    if (!playsComputer()) return;
    if (Level_18_AI* ai = aiController.get()) {
        if (inputGateOpen(runtime())) ai->_MakeMove();
        else ai->MakeMove();
    }
}

void Level_18::ResetBoard() {
    winnerStarted_ = false;
    for (const Handle<Level_18_Character>& c : {redCharacter, blueCharacter})
        if (Level_18_Character* ch = c.get()) ch->ResetForMatch();
    if (Level_18_AI* ai = aiController.get()) ai->OffMovement();
    if (Level_18_Robot* robot = _Robot.get()) robot->ResetLights();
    SilenceLoops();
    setActive(blueController, !playsComputer());
    const Level_18_Character* red = redCharacter.get();
    FollowView(red ? red->startPosition.y : 0);
}

void Level_18::CheckWinCondition(Player winner) {
    if (winner == Player::None || winnerStarted_ || matchDecided()) return;
    winnerStarted_ = true;
    currentState = GameState::GameOver;
    startRoutine(Winner(winner));
}

Routine Level_18::Winner(Player winner) {
    // The next match on this track meets the next layout.
    addSaturating(Services::of(runtime()).prefs, keys::kKlutzLevel);
    co_await wait(kWinnerDelay);
    ShowWinner(winner);
}

void Level_18::FollowView(float redY) {
    viewY_ = std::clamp(redY, followMinY, followMaxY);
    if (Camera* cam = mainCamera.get()) {
        cam->transform().localPosition = Vec3{0, viewY_, -10};
        // The shake rests where the view now is: it never pulls the camera back.
        if (CameraShake* shake = CameraShake::Instance(runtime())) shake->SetPosition();
    }
    if (GameObject* b = boundsRoot.get()) b->transform().setPosition(Vec3{0, viewY_, 0});
}

void Level_18::PlayClip(const SoundClip& clip) {
    if (clip.empty()) return;
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(clip, true);
}

void Level_18::SetLoop(const Handle<AudioSource>& source, float volume) {
    AudioSource* a = source.get();
    if (!a) return;
    const SoundManager* s = SoundManager::Instance(runtime());
    if (volume <= 0 || !s || !s->CanPlaySound()) {
        a->volume = 0;
        a->stop();
        return;
    }
    // A voice keeps the volume it started with, so a change of volume starts it afresh.
    if (a->isPlaying() && a->volume == volume) return;
    a->volume = volume;
    a->play();
}

void Level_18::SilenceLoops() {
    SetLoop(musicBG, 0);
    SetLoop(laserBG, 0);
}

void Level_18::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("activeLayout", activeLayout).field("layouts", static_cast<int>(allObstacles.size())).field("viewY", viewY_);
}

}  // namespace fo::game
