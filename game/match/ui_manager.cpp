#include "game/match/ui_manager.hpp"

#include <algorithm>

#include "engine/harness/services.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/match/game_manager.hpp"
#include "game/base/enums.hpp"
#include "game/base/pref_keys.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/analytics.hpp"
#include "game/services/in_app_review_manager.hpp"

namespace fo::game {

void setText(const Handle<Label>& label, const std::string& text) {
    if (Label* l = label.get()) l->text = text;
}

void setActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* g = object.get()) g->setActive(active);
}

void UIManager::start() {
    GameManager* gm = GameManager::Instance(runtime());
    isTest = gm && gm->isTest;
    if (isTest) return;
    // A rematch opens its game straight away; the list stays where it is until the next way out.
    if (gm && gm->rematchUnderway()) return;
    if (!tournamentRunning(Services::of(runtime()).prefs)) {
        ShowHomeScreen();
        return;
    }
    setActive(SelectionTournamentScreen, false);
    setActive(inPlayTournamentScreen, true);
    setActive(TournamentScreen, true);
}

void UIManager::ShowHomeScreen() {
    PrefStore& prefs = Services::of(runtime()).prefs;
    ChangeHomeText();
    setActive(HomeSCreen, true);
    if (ScrollView* list = _contentTransform.get()) {
        // The buttons have refreshed while the screen was shown; favourites go first now,
        // before the list is laid out.
        if (arrangeHomeList) arrangeHomeList();
        // Restored once the list is shown: only a shown list is laid out, and the list's
        // height (so how far it may scroll) is known only then.
        if (Canvas* c = list->gameObject().getComponentInParent<Canvas>()) c->layout();
        list->setScrollPosition(prefs.getFloat(keys::kContYVal, 0));
    }
    if (GameManager* gm = GameManager::Instance(runtime())) gm->OffAllLevels();
    setActive(RedWinScreen, false);
    setActive(BlueWinScreen, false);
    if (prefs.getInt(keys::kFirstTime, 0) == 0) {
        if (AdsManager* ads = AdsManager::instance(runtime())) ads->FirstTimeMinimunVal = 60;
        prefs.setInt(keys::kFirstTime, 1);
    }
}

void UIManager::ChangeHomeText() {
    PrefStore& prefs = Services::of(runtime()).prefs;
    std::string red = std::to_string(prefs.getInt(keys::kAllTimesRed, 0));
    std::string blue = std::to_string(prefs.getInt(keys::kAllTimesBlue, 0));
    setText(allTimeRedWinsText, red);
    setText(allTimeRedWinsText_legacy, red);
    setText(allTimeBlueWinsText, blue);
    setText(allTimeBlueWinsText_legacy, blue);
    GameManager* gm = GameManager::Instance(runtime());
    std::vector<std::string> names = gm ? gm->levelNamesForPrefs() : std::vector<std::string>{};
    // Only as far as all three lists reach: a short list is a scene fault, not a crash.
    size_t n = std::min({levelWiseBlueWinsText.size(), levelWiseRedWinsText.size(), names.size()});
    for (size_t i = 0; i < n; ++i) {
        setText(levelWiseBlueWinsText[i], std::to_string(prefs.getInt(keys::levelBlue(names[i]), 0)));
        setText(levelWiseRedWinsText[i], std::to_string(prefs.getInt(keys::levelRed(names[i]), 0)));
    }
}

void UIManager::update() {
    // The keyboard moves through the menus only while one is up; in play its keys are the
    // mini-game's.
    if (auto* ui = runtime().findSystem<UiSystem>()) ui->menuNavigation = menuShown();
    if (AdsManager* ads = AdsManager::instance(runtime()); ads && ads->FirstTimeMinimunVal > 0)
        ads->FirstTimeMinimunVal -= time().deltaTime;
}

void UIManager::ShowHomeWithTime(float t) {
    GameManager* gm = GameManager::Instance(runtime());
    if (gm) GA_Aanalytics::GA_CustomDesingEvent(runtime(), "lvl_" + gm->GetCurLevelName() + "_comp");
    invoke("ShowAds", t, [this] { ShowAds(); });
}

void UIManager::ShowAds() {
    GameManager* gm = GameManager::Instance(runtime());
    bool asksForRating = gm && gm->currentTraits().asksForRating;
    if (!asksForRating || Services::of(runtime()).prefs.getInt(keys::kRateUs, 0) != 0) {
        if (AdsManager* ads = AdsManager::instance(runtime())) {
            ads->AdCallTimer(false);
        } else {
            log().debug("UIManager: no advertising object; reloading at once");
            ResetGame();
        }
        return;
    }
    showRateUs();
}

void UIManager::showRateUs() { startRoutine(RateUsRoutine()); }

Routine UIManager::RateUsRoutine() {
    setActive(rateUsScreen, true);
    setActive(BlueWinScreen, false);
    setActive(RedWinScreen, false);
    while (GameObject* g = rateUsScreen.get()) {
        if (!g->activeSelf()) break;
        co_await wait(0.1f);
    }
    setActive(rateUsScreen, false);
    // A review the player asked for is not cut short by the reload, but a request that
    // never answers cannot hold the game for ever either.
    float since = time().unscaledTime;
    while (InAppReviewManager* review = InAppReviewManager::Instance(runtime())) {
        if (!review->pending() || time().unscaledTime - since >= kReviewHoldSeconds) break;
        co_await waitRealtime(0.1f);
    }
    ResetGame();
}

void UIManager::ResetGame() {
    if (reloading_) return;  // one reload per scene life
    reloading_ = true;
    // A copy: outside a frame the load happens at once and frees this scene's name.
    std::string name = scene().name();
    runtime().loadScene(name);
}

bool UIManager::menuShown() const {
    // Any screen with buttons to choose from, and any panel over the play (a win screen, a
    // question, the countdown): then the keys move the focus, not a piece of the game.
    for (const Handle<GameObject>* h : {&HomeSCreen, &choicePanel, &RedWinScreen, &BlueWinScreen, &TournamentScreen,
                                        &SelectionTournamentScreen, &exitTournamentScreen})
        if (GameObject* g = h->get(); g && g->activeInHierarchy()) return true;
    return !DetectInput();
}

bool UIManager::DetectInput() const {
    for (const Handle<GameObject>& h : panelToBlockInput)
        if (GameObject* g = h.get(); g && g->activeInHierarchy()) return false;
    return true;
}

void UIManager::SetDifficulty(int index) {
    if (!difficultyFromIndex(index)) {
        log().debug("UIManager: difficulty " + std::to_string(index) + " is not Easy, Medium or Hard; kept " +
                    std::to_string(diffIndex));
        return;
    }
    diffIndex = index;
    if (Dropdown* d = aiDifficultyDropdown.get()) d->setValueWithoutNotify(index);
    showDifficulty.invoke(index);
    onDifficultyChosen.invoke(index);
}

void UIManager::inspect(Inspector& out) const {
    out.field("diffIndex", diffIndex).field("DetectInput", DetectInput()).field("isTest", isTest);
}

}  // namespace fo::game
