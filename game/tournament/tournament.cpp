/*
 * Moves the tournament between its locked, mode-choice, next-game and result views by reading the
 * store and switching scene objects on and off. onEnable picks the view, SelectMode starts a
 * tournament, and PlayGame hands the next level to the game manager. Both starting and playing go
 * through GetCurrentVAl, which turns the stored start and game count into a level number. The
 * methods here read the count and the stars but do not advance them, so a played game must be
 * recorded before this screen is enabled again.
 */
#include "game/tournament/tournament.hpp"

#include "engine/core/runtime.hpp"
#include "engine/harness/services.hpp"
#include "game/base/game_context.hpp"
#include "game/match/game_manager.hpp"
#include "game/match/level.hpp"
#include "game/base/pref_keys.hpp"
#include "game/tournament/tournament_rules.hpp"
#include "game/match/ui_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/analytics.hpp"

namespace fo::game {

// A getter that may write: with no usable start stored it draws one and saves it, so later calls
// agree on the same three games. With playable levels 0, 1, 2, 4, 5, a start of 2 and a game count
// of 1, it reads position 3 and returns level 4.
int Tournament::GetCurrentVAl() {
    PrefStore& prefs = Services::of(runtime()).prefs;
    const LevelList& levels = levelListOf(runtime());
    int start = prefs.getInt(keys::kCurTorVal, keys::kNoTournament);
    // The "no tournament" value is excluded first, so a fresh tournament goes straight to the draw
    // without being logged as damaged.
    if (start != keys::kNoTournament && !tournament::startFits(levels, start)) {
        // A damaged value left in the store: keeping it would show no game at all.
        log().debug("Tournament: stored start " + std::to_string(start) +
                    " does not fit the games that can be played; drawing a new one");
        start = keys::kNoTournament;
    }
    if (start == keys::kNoTournament) {
        start = tournament::drawStart(levels, runtime().random());
        // Leaves before the write below, so a failed draw never puts -1 in the store.
        if (start < 0) {
            log().debug("Tournament: fewer than three games can be played");
            return -1;
        }
        prefs.setInt(keys::kCurTorVal, start);
        log().debug("Random Val For Tournament : " + std::to_string(start));
    }
    // A missing count reads as 0, the first game; a count of 3 or more makes levelOf return -1.
    return tournament::levelOf(levels, start, prefs.getInt(keys::kGameNum, 0));
}

void Tournament::GetTournamentBundle() {
    if (Services::of(runtime()).prefs.getInt(keys::kIsTornament, 0) == 1) return;
    AdsManager* ads = AdsManager::instance(runtime());
    if (!ads) {
        log().debug("Tournament: no advertising object; the tournament stays locked");
        return;
    }
    // The ad's callback can run later than this call, so it holds a handle instead of a bare
    // pointer, and the null check skips Reward when the component is gone.
    Handle<Component> self(this);
    ads->ShowRewardedAd(
        [self] {
            if (auto* t = static_cast<Tournament*>(self.get())) t->Reward();
        },
        {}, "Unlock the tournament?");
}

// Only the overlay needs hiding: onEnable has already made the mode buttons beneath it active.
void Tournament::Reward() {
    GA_Aanalytics::GA_CustomDesingEvent(runtime(), "rew_Torunament_Unlock");
    Services::of(runtime()).prefs.setInt(keys::kIsTornament, 1);
    setActive(bundleObj, false);
}

void Tournament::SelectMode(int isPlayervsPlayer) {
    PrefStore& prefs = Services::of(runtime()).prefs;
    if (!tournament::offered(levelListOf(runtime()))) {
        log().debug("Tournament: SelectMode ignored: fewer than three games can be played");
        return;
    }
    currentMode = isPlayervsPlayer != 0 ? 1 : 0;
    prefs.setInt(keys::kIsTornamentPvP, currentMode);
    // Must come before anything that asks whether a tournament is running, since that test needs
    // the start which GetCurrentVAl stores during this call.
    showNextGame();  // draws the start
    setActive(tournamentScreen, true);
    setActive(modeSelection, false);
    setActive(backButton, false);
    // Nothing of the home screen is within reach from here on.
    if (UIManager* ui = UIManager::Instance(runtime())) setActive(ui->HomeSCreen, false);
}

void Tournament::PlayGame() {
    if (!tournament::running(Services::of(runtime()).prefs, levelListOf(runtime()))) {
        log().debug("Tournament: PlayGame ignored: no tournament is running");
        return;
    }
    // The stored start has just passed the fit test, so this reads back the game already announced
    // on the screen.
    int level = GetCurrentVAl();
    GameManager* gm = GameManager::Instance(runtime());
    // After the third game the level is -1, so a late press loads nothing.
    if (level < 0 || !gm) return;
    // The screen hides only when the load reports success; otherwise it stays up and Play can be
    // pressed again.
    if (gm->LoadLevelByHomeScreen(level)) gameObject().setActive(false);
}

void Tournament::Exit() {
    PrefStore& prefs = Services::of(runtime()).prefs;
    UIManager* ui = UIManager::Instance(runtime());
    if (!tournament::finished(prefs)) {
        if (ui) setActive(ui->exitTournamentScreen, true);
        return;
    }
    // The reset precedes the reload because onEnable reads the store: with the old count still
    // there, the new scene would show the result again.
    resetTournament(prefs);
    if (ui) ui->ResetGame();
}

void Tournament::Back() {
    if (tournament::running(Services::of(runtime()).prefs, levelListOf(runtime()))) {
        log().debug("Tournament: Back ignored: leave through the confirmation");
        return;
    }
    if (UIManager* ui = UIManager::Instance(runtime())) setActive(ui->HomeSCreen, true);
    gameObject().setActive(false);
}

// Either label may be missing. When hiding, the old text stays in the label and is replaced the
// next time it is shown.
void Tournament::showCaption(const std::string& text, bool visible) {
    for (const Handle<Label>& h : {nextGameText, nextGameTextTop})
        if (Label* t = h.get()) {
            t->gameObject().setActive(visible);
            if (visible) t->text = text;
        }
}

// Undoes what showResult switches on, as both share one screen. Without a level entry, the play
// buttons, picture and caption are hidden together.
void Tournament::showNextGame() {
    setActive(redWin, false);
    setActive(blueWin, false);
    int level = GetCurrentVAl();
    const LevelEntry* e = levelListOf(runtime()).at(level);
    setActive(playButton, e != nullptr);
    setActive(playButtonTop, e != nullptr);
    if (Image* img = currentGameDetailsImg.get()) {
        img->gameObject().setActive(e != nullptr);
        if (e) img->sprite = levelPicture(*e);
    }
    int game = Services::of(runtime()).prefs.getInt(keys::kGameNum, 0);
    // The stored count starts at zero, so 0 reads "Game 1 of 3".
    showCaption(e ? "Game " + std::to_string(game + 1) + " of 3: " + e->title : std::string(), e != nullptr);
}

void Tournament::showResult() {
    setActive(playButton, false);
    setActive(playButtonTop, false);
    showCaption({}, false);
    if (Image* img = currentGameDetailsImg.get()) img->gameObject().setActive(false);
    // On a tie the leader is None and neither mark shows: stored stars 1, 2 and 0 give each side
    // one.
    Player leader = tournament::standing(Services::of(runtime()).prefs).leader();
    setActive(redWin, leader == Player::Player1);
    setActive(blueWin, leader == Player::Player2);
}

void Tournament::onEnable() {
    PrefStore& prefs = Services::of(runtime()).prefs;
    // Taken before the possible reset below and still right after it: a dropped tournament already
    // counts as not running.
    bool running = tournament::running(prefs, levelListOf(runtime()));
    if (!running && tournamentRunning(prefs)) {
        // The store says a tournament runs but its start has no three games after it: the
        // scene came here instead of the home screen for it. Drop it, so no game opened
        // from the list plays as a tournament game, and offer a fresh one.
        log().debug("Tournament: stored start " + std::to_string(prefs.getInt(keys::kCurTorVal, 0)) +
                    " does not fit the games that can be played; the tournament is dropped");
        resetTournament(prefs);
    }
    setActive(backButton, !running);
    // The lock is tested before the running state. The mode selection has to be active here too,
    // because the overlay is built as its child.
    if (prefs.getInt(keys::kIsTornament, 0) == 0) {
        setActive(bundleObj, true);
        setActive(modeSelection, true);
        setActive(tournamentScreen, false);
        return;
    }
    setActive(bundleObj, false);
    if (!running) {
        setActive(modeSelection, true);
        setActive(tournamentScreen, false);
        return;
    }
    if (tournament::finished(prefs)) showResult();
    else showNextGame();
    setActive(tournamentScreen, true);
    setActive(modeSelection, false);
}

void Tournament::inspect(Inspector& out) const {
    const PrefStore& prefs = Services::of(runtime()).prefs;
    tournament::Standing s = tournament::standing(prefs);
    // The mode comes from this component, which starts at 0 in a new scene; the other values come
    // from the store.
    out.field("currentMode", currentMode)
        .field("curTorVal", prefs.getInt(keys::kCurTorVal, keys::kNoTournament))
        .field("gameNum", prefs.getInt(keys::kGameNum, 0))
        .field("redStars", s.red)
        .field("blueStars", s.blue);
}

void stayInTournament(Runtime& rt) {
    UIManager* ui = UIManager::Instance(rt);
    GameManager* gm = GameManager::Instance(rt);
    if (!ui) return;
    // Stays null when the index is out of range or the level's object is missing or inactive, as
    // between games; the confirmation then simply closes.
    Level* open = nullptr;
    if (gm && gm->CurLevel >= 0 && size_t(gm->CurLevel) < gm->levels.size())
        if (GameObject* root = gm->levels[size_t(gm->CurLevel)].get(); root && root->activeInHierarchy())
            open = root->getComponent<Level>();
    if (open && (open->currentState == GameState::GameOver || open->matchDecided())) {
        ui->ResetGame();
        return;
    }
    setActive(ui->exitTournamentScreen, false);
}

}  // namespace fo::game
