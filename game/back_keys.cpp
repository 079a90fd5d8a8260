/*
 * Turns the back and quit keys into at most one step per frame. update() filters out the moments
 * when keys must do nothing, then stepBack() acts on the first screen it finds showing, from
 * questions down to the home screen. The order of those checks is the behaviour, since several of
 * these screens can be active together. Leaving a match or quitting from the home screen only
 * opens a question here; leaveMatchConfirmed and quitConfirmed carry out the "yes".
 */
#include "game/back_keys.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/harness/services.hpp"
#include "engine/input/input_system.hpp"
#include "game/base/pref_keys.hpp"
#include "game/front/rate_us.hpp"
#include "game/match/game_manager.hpp"
#include "game/match/level.hpp"
#include "game/match/rematch.hpp"
#include "game/match/ui_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/tournament/tournament.hpp"

namespace fo::game {

namespace {

// A handle that yields no object counts as not shown, so callers may dereference get() after a
// true result.
bool shownNow(const Handle<GameObject>& h) {
    GameObject* g = h.get();
    return g && g->activeInHierarchy();
}

// The win screen showing now, if any.
GameObject* winScreenShown(UIManager& ui) {
    for (const Handle<GameObject>* h : {&ui.RedWinScreen, &ui.BlueWinScreen})
        if (shownNow(*h)) return h->get();
    return nullptr;
}

bool advertisingBusy(Runtime& rt) {
    AdsManager* ads = AdsManager::instance(rt);
    return ads && (shownNow(ads->LoadingPanel) || shownNow(ads->rewardPanel));
}

}  // namespace

void leaveMatchConfirmed(Runtime& rt) {
    UIManager* ui = UIManager::Instance(rt);
    if (!ui) return;
    // Hidden first, so the pace is back before the exit's own timing starts.
    setActive(ui->leaveMatchScreen, false);
    GameManager* gm = GameManager::Instance(rt);
    // With no open level the question is still hidden and nothing else happens.
    if (Level* open = gm ? gm->openLevel() : nullptr) open->ResetGame();
}

void quitConfirmed(Runtime& rt) { rt.requestQuit(); }

bool BackKeys::backPressed() const {
    InputSystem* in = runtime().findSystem<InputSystem>();
    if (!in) return false;
    for (const char* k : {"escape", "backspace", "pad0 back", "pad1 back"})
        if (in->keyDown(k)) return true;
    return false;
}

bool BackKeys::quitPressed() const {
    InputSystem* in = runtime().findSystem<InputSystem>();
    // Q has to go down while a Ctrl key is held.
    return in && in->keyDown("q") && (in->keyHeld("left ctrl") || in->keyHeld("right ctrl"));
}

void BackKeys::update() {
    bool quit = quitPressed();
    if (!quit && !backPressed()) return;
    UIManager* ui = UIManager::Instance(runtime());
    // stepBack() dereferences the UIManager without a check and relies on this one.
    if (!ui || ui->reloading() || advertisingBusy(runtime())) return;
    // Quit wins when both kinds of key arrive in the same frame, and it skips the step back.
    if (quit) {
        setActive(ui->quitScreen, true);
        return;
    }
    stepBack();
}

void BackKeys::stepBack() {
    Runtime& rt = runtime();
    UIManager& ui = *UIManager::Instance(rt);
    GameManager* gm = GameManager::Instance(rt);
    bool inTournament = tournamentRunning(Services::of(rt).prefs);
    // The questions first: the key answers "no" to whichever is asked.
    if (shownNow(ui.quitScreen)) return setActive(ui.quitScreen, false);
    if (shownNow(ui.leaveMatchScreen)) return setActive(ui.leaveMatchScreen, false);
    if (shownNow(ui.exitTournamentScreen)) return stayInTournament(rt);
    if (shownNow(ui.rateUsScreen)) {
        // The key is used up even when the screen has no RateUS component.
        if (auto* rate = ui.rateUsScreen.get()->getComponent<RateUS>()) rate->Close(0);
        return;
    }
    // Checked before the open level, so a win screen takes the key even if its level is still
    // open.
    if (GameObject* win = winScreenShown(ui)) {
        // A tournament game's win screen leads on to the tournament by itself.
        if (auto* choice = win->getComponent<WinScreenChoice>(); choice && !inTournament) choice->Home();
        return;
    }
    // Each path in this block returns, so an open level keeps the key from reaching the tournament
    // or home screen.
    if (Level* open = gm ? gm->openLevel() : nullptr) {
        if (shownNow(ui.choicePanel)) return ui.ResetGame();  // the panel's own way back
        // Once the match is decided the key is ignored, and no leave question appears over the
        // ending.
        if (open->matchDecided()) return;
        if (inTournament) return open->ResetGame();  // the tournament's own question
        return setActive(ui.leaveMatchScreen, true);
    }
    if (shownNow(ui.TournamentScreen)) {
        if (auto* t = ui.TournamentScreen.get()->getComponent<Tournament>()) {
            // A running tournament is left through Exit(); with none running, Back() is used.
            if (inTournament) t->Exit();
            else t->Back();
        }
        return;
    }
    // The last case: if the home screen is not showing either, the key has no effect.
    if (shownNow(ui.HomeSCreen)) setActive(ui.quitScreen, true);
}

}  // namespace fo::game
