/*
 * Carries a match from waking to its decision. awake fits the camera and calls onLevelAwake, whose
 * default runs BeginContract; that wires the shared buttons, shows the choice panel and may start
 * a rematch or tournament game at once. Either mode then passes through StartNewGameUsingChoice,
 * which by default clears old work, resets the board and starts the countdown. modeChosen_ admits
 * only the first mode, and decided_ shuts out later wins, restarts and exits; neither is set back
 * here, so a restart keeps its mode. BeginContract has to come before anything that uses ui(),
 * which reads the handle stored there.
 */
#include "game/match/level.hpp"

#include <vector>

#include "engine/core/log.hpp"
#include "engine/harness/services.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/camera_shake.hpp"
#include "game/match/game_manager.hpp"
#include "game/match/match_stats.hpp"
#include "game/base/pref_keys.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/analytics.hpp"

namespace fo::game {

void Level::awake() {
    // Comes first so that a mini-game laying out its board in onLevelAwake can already read the
    // adjusted size and aspect ratio.
    FitCamera();
    onLevelAwake();
}

std::string Level::levelKey() const {
    GameManager* gm = GameManager::Instance(runtime());
    return gm ? gm->GetCurLevelName() : std::string();
}

void Level::FitCamera() {
    Camera* cam = Camera::main(scene());
    if (!cam) {
        log().debug("Level: no main camera to fit");
        return;
    }
    mainCamera = Handle<Camera>(cam);
    cam->orthographicSize = camSize;
    Rect v = cam->viewport();
    GameManager* gm = GameManager::Instance(runtime());
    CameraFitResult fit = fitCamera({.screenWidth = v.w,
                                     .screenHeight = v.h,
                                     .camSize = camSize,
                                     .roomy = gm && gm->currentTraits().roomyCamera,
                                     .isCam_90_Degree = isCam_90_Degree,
                                     .useCamPosRot = useCamPosRot,
                                     .camPos = camPos,
                                     .camRot = camRot});
    targetAspectRatio = fit.targetAspectRatio;
    referenceOrthographicSize = fit.referenceOrthographicSize;
    currentAspectRatio = fit.currentAspectRatio;
    adjustedSize = fit.adjustedSize;
    if (fit.usedPosRot) {
        log().debug("Use Cam Pos Rot ");
        log().debug("camPos ::(" + std::to_string(camPos.x) + ", " + std::to_string(camPos.y) + ", " +
                    std::to_string(camPos.z) + ")");
    }
    Transform& t = cam->transform();
    t.localPosition = fit.position;
    t.localRotation = Quat::euler(fit.eulerDegrees.x, fit.eulerDegrees.y, fit.eulerDegrees.z);
    cam->orthographicSize = adjustedSize;
    if (CameraShake* shake = CameraShake::Instance(runtime())) shake->SetPosition();
    if (isBounds) {
        WallPlacement w = wallPlacement(fit);
        // Moves a wall along one axis only, 0 for x and otherwise y, keeping its other
        // coordinates; a wall that is not set is skipped.
        auto place = [](const Handle<GameObject>& h, int axis, float value) {
            GameObject* g = h.get();
            if (!g) return;
            Vec3 p = g->transform().position();
            (axis == 0 ? p.x : p.y) = value;
            g->transform().setPosition(p);
        };
        place(allBounds[0], 0, w.left);
        place(allBounds[1], 0, w.right);
        place(allBounds[2], 1, w.bottom);
        place(allBounds[3], 1, w.top);
    }
}

bool Level::InputAllowed() const {
    UIManager* u = ui();
    return u && u->DetectInput();
}

bool Level::ignoredAfterDecision(const char* call) const {
    if (!decided_) return false;
    log().debug(std::string(call) + " ignored: this match is already decided");
    return true;
}

void Level::bindSharedButtons() {
    UIManager* u = ui();
    if (!u) return;
    // The shared buttons get a handle instead of a bare pointer, so a click that comes when the
    // controller no longer resolves does nothing.
    Handle<Component> self(this);
    auto bind = [&](const Handle<Button>& h, void (Level::*fn)()) {
        Button* b = h.get();
        if (!b) return;
        // Clearing first means a second binding cannot make one press act twice.
        b->onClick.removeAll();
        b->onClick.add([self, fn] {
            if (auto* l = static_cast<Level*>(self.get())) (l->*fn)();
        });
    };
    bind(u->pvpBtn, &Level::PlayervsPlayer);
    bind(u->pvAiBtn, &Level::PlayervsAI);
    bind(u->restartButton, &Level::RestartGame);
    bind(u->resetButton, &Level::ResetGame);
    // One match listens at a time: the controller before it in this scene has let go.
    u->onDifficultyChosen.removeAll();
    u->onDifficultyChosen.add([self](int index) {
        if (auto* l = static_cast<Level*>(self.get())) l->setAIDifficulty(index);
    });
}

int Level::chosenDifficulty() const {
    UIManager* u = ui();
    return u ? u->diffIndex : static_cast<int>(Difficulty::Easy);
}

void Level::setAIDifficulty(int index) {
    // Without a computer the index is dropped here; the panel's own choice remains in the
    // UIManager, where chosenDifficulty finds it.
    if (ComputerPlayer* c = computer.get()) c->setDifficulty(index);
}

int Level::aiDifficulty() const {
    ComputerPlayer* c = computer.get();
    return c ? static_cast<int>(c->currentDifficulty) : chosenDifficulty();
}

void Level::BeginContract() {
    uIManager = Handle<UIManager>(UIManager::Instance(runtime()));
    UIManager* u = ui();
    if (!u) {
        log().debug("Level: no UIManager; the match cannot start");
        return;
    }
    setActive(u->inGamePanel, false);
    setActive(u->choicePanel, true);
    bindSharedButtons();
    // Gives StartNewGame something to restore if Restart is pressed before a mode has been chosen.
    lastcurrentPlayer = currentPlayer;
    lastcurrentState = currentState;
    // A rematch goes ahead of the tournament start, as it already brings its own mode and
    // difficulty.
    if (startRematch()) return;
    if (startsTournamentAtOnce() && tournamentRunning(Services::of(runtime()).prefs)) {
        if (Services::of(runtime()).prefs.getInt(keys::kIsTornamentPvP, keys::kNoTournament) != 0) {
            PlayervsPlayer();
        } else {
            // Must precede PlayervsAI, which reads the difficulty back from the panel's choice.
            u->SetDifficulty(static_cast<int>(Difficulty::Medium));
            PlayervsAI();
        }
    }
}

bool Level::startRematch() {
    GameManager* gm = GameManager::Instance(runtime());
    std::optional<RematchRequest> r = gm ? gm->takeRematch() : std::nullopt;
    if (!r) return false;
    // The request has been taken by now, so one for another level is used up as well, and the
    // normal start follows. gm cannot be null here, because r is only filled through it.
    if (r->level != gm->CurLevel) {
        log().debug("Level: a rematch of level " + std::to_string(r->level) + " does not concern this game");
        return false;
    }
    if (!r->vsComputer) {
        PlayervsPlayer();
        return true;
    }
    if (UIManager* u = ui()) u->SetDifficulty(r->difficulty);
    PlayervsAI();
    return true;
}

void Level::PlayervsPlayer() {
    if (modeChosen_) {
        log().debug("PlayervsPlayer ignored: the mode of this match is already chosen");
        return;
    }
    modeChosen_ = true;
    // The player argument names the opponent, Player2 here and AI in a computer match; the first
    // turn goes to Player1 in both modes.
    StartNewGameUsingChoice(Player::Player2, GameState::Player1Turn);
    if (UIManager* u = ui()) setActive(u->choicePanel, false);
    PvPEvents();
}

void Level::PlayervsAI() {
    if (modeChosen_) {
        log().debug("PlayervsAI ignored: the mode of this match is already chosen");
        return;
    }
    modeChosen_ = true;
    vsComputer_ = true;
    UIManager* u = ui();
    // Set before the start, so that a ResetBoard which asks for the difficulty sees the new one.
    setAIDifficulty(chosenDifficulty());
    StartNewGameUsingChoice(Player::AI, GameState::Player1Turn);
    if (u) setActive(u->choicePanel, false);
    // Read back from the computer where there is one, so the event reports the difficulty actually
    // in force.
    PvAiEvents(aiDifficulty());
}

void Level::beginMatch() {
    ++generation_;
    std::vector<Component*> pieces;
    gameObject().getComponentsInChildren<Component>(pieces, true);
    for (Component* c : pieces) {
        c->cancelInvoke();
        c->stopAllRoutines();
    }
    // Objects are gathered first and their tweens killed after the walk, so nothing a kill sets
    // off can disturb the walk. Objects and components are both swept, as a tween may be tied to
    // either.
    std::vector<GameObject*> objects;
    scene().forEachObject([&](GameObject& g) {
        if (&g == &gameObject() || g.isChildOf(gameObject())) objects.push_back(&g);
    });
    for (GameObject* g : objects) tween::killTweensOf(*g);
    for (Component* c : pieces) tween::killTweensOf(*c);
}

void Level::StartNewGameUsingChoice(Player player, GameState turn) {
    // The last values are saved along with the current ones, so each later restart returns to this
    // same opponent and first turn.
    lastcurrentPlayer = currentPlayer = player;
    lastcurrentState = currentState = turn;
    // Must come before ResetBoard: the other way round, it would cancel the routines and tweens
    // the fresh board has just started.
    beginMatch();
    ResetBoard();
    StartLevelCountDown();
}

void Level::StartNewGame() {
    // Repeats the start of the match with the saved opponent and turn, but without the countdown
    // or its start event.
    currentPlayer = lastcurrentPlayer;
    currentState = lastcurrentState;
    beginMatch();
    ResetBoard();
}

void Level::RestartGame() {
    if (ignoredAfterDecision("RestartGame")) return;
    // Removes a "Draw!" left by ShowDraw, which does not mark the match decided and so still
    // allows a restart.
    if (UIManager* u = ui()) setText(u->resultText, "");
    StartNewGame();
}

void Level::ShowDraw() {
    UIManager* u = ui();
    if (!u) return;
    if (Label* l = u->resultText.get()) {
        l->color = Color{1, 1, 1, 1};
        l->text = "Draw!";
    }
}


void Level::ChangeAIDifficulty(int index) {
    // Chosen like any other choice, so the panel shows it; the choice reaches the
    // computer through the listener bound above.
    if (UIManager* u = ui()) {
        u->SetDifficulty(index);
        return;
    }
    setAIDifficulty(index);
}

void Level::StartLevelCountDown() {
    if (UIManager* u = ui()) {
        // Shown afresh, so its count starts from the beginning.
        setActive(u->CountDownScreen, false);
        setActive(u->CountDownScreen, true);
        setActive(u->inGamePanel, false);
    }
    GA_Aanalytics::GA_CustomDesingEvent(runtime(), "lvl_" + levelKey() + "_start");
}

void Level::PvPEvents() { GA_Aanalytics::GA_CustomDesingEvent(runtime(), levelKey() + "_PvP"); }

void Level::PvAiEvents(int dif) {
    std::string key = levelKey();
    GA_Aanalytics::GA_CustomDesingEvent(runtime(), key + "_PvAi");
    // The general event has already gone out, so an index outside the known difficulties loses
    // only the second one.
    auto d = difficultyFromIndex(dif);
    if (!d) {
        log().debug("PvAiEvents: difficulty " + std::to_string(dif) + " is not Easy, Medium or Hard");
        return;
    }
    GA_Aanalytics::GA_CustomDesingEvent(runtime(), key + "_" + std::string(difficultyName(*d)));
}

bool Level::decideFirstTo(int redPoints, int bluePoints, int toWin) {
    if (currentState == GameState::GameOver) return false;
    // With toWin 5, counts of 5 and 5 give Player1, 4 and 5 give Player2, and 4 and 4 leave the
    // match running.
    Player winner = redPoints >= toWin ? Player::Player1 : bluePoints >= toWin ? Player::Player2 : Player::None;
    if (winner == Player::None) return false;
    currentState = GameState::GameOver;
    ShowWinner(winner);
    return true;
}

void Level::ShowWinner(Player winner) {
    if (ignoredAfterDecision("ShowWinner")) return;
    // Set ahead of the bookkeeping, so a further call cannot count the same win twice.
    decided_ = true;
    WinRecord r = recordWin(Services::of(runtime()).prefs, levelKey(), winner);
    // The screen follows the side that recordWin credited, so display and store agree; a win by
    // the computer shows as blue.
    if (UIManager* u = ui()) setActive(r.blue ? u->BlueWinScreen : u->RedWinScreen, true);
    if (SoundManager* s = SoundManager::Instance(runtime())) s->LevelCompleteSound(!r.blue);
    if (UIManager* u = ui()) u->ShowHomeWithTime(UIManager::kAdsDelay);
}

void Level::ResetGame() {
    if (ignoredAfterDecision("ResetGame")) return;
    PrefStore& prefs = Services::of(runtime()).prefs;
    GameManager* gm = GameManager::Instance(runtime());
    // Counted before the tournament check, so an exit press that only opens the tournament's
    // question is counted too.
    if (gm && !gm->currentTraits().exitCounterKey.empty()) addSaturating(prefs, gm->currentTraits().exitCounterKey);
    if (tournamentRunning(prefs)) {
        // decided_ stays false here, so the match can still be played on and won after the
        // question is shown.
        if (UIManager* u = ui()) setActive(u->exitTournamentScreen, true);
        return;
    }
    decided_ = true;
    GA_Aanalytics::GA_CustomDesingEvent(runtime(), "lvl_" + levelKey() + "_cross");
    if (AdsManager* ads = AdsManager::instance(runtime())) {
        ads->AdCallTimer(false);
    } else if (UIManager* u = ui()) {
        u->ResetGame();
    }
}

void Level::OnOffGameObject(float wait, Handle<GameObject> objToOff) { startRoutine(TurnMarker(wait, objToOff)); }

Routine Level::TurnMarker(float seconds, Handle<GameObject> objToOff) {
    co_await wait(0.25f);
    while (!InputAllowed()) {
        // Without a UIManager InputAllowed stays false, and this loop would poll for ever.
        if (!ui()) co_return;
        co_await wait(0.1f);
    }
    setActive(objToOff, true);
    // If input is open at the first check, a marker of 1 second appears at about 0.25 s and goes
    // at about 1.25 s.
    co_await wait(seconds);
    setActive(objToOff, false);
}

void Level::inspect(Inspector& out) const {
    out.field("currentPlayer", currentPlayer)
        .field("currentState", currentState)
        .field("lastcurrentPlayer", lastcurrentPlayer)
        .field("camSize", camSize)
        .field("adjustedSize", adjustedSize)
        .field("currentAspectRatio", currentAspectRatio)
        .field("matchDecided", decided_)
        .field("matchGeneration", generation_)
        .field("aiDifficulty", aiDifficulty());
}

}  // namespace fo::game
