/*
 * Opens mini-games by their index in the level list: the index is checked, CurLevel is set, the
 * pictures and texts are filled in, and the game's root is fetched or built and then activated.
 * The overloads for a button tap lead to the one taking a plain index, with a rewarded ad in
 * between when the level is locked. singletonAwake has to run before start, because start acts on
 * the rematch taken there and leaves it in place for the opened controller to collect. NextLevel
 * and PreviousLevel only change the stored index and reload the scene.
 */
#include "game/match/game_manager.hpp"

#include <limits>

#include <cstdint>

#include "engine/core/routine.hpp"
#include "engine/harness/services.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/base/game_context.hpp"
#include "game/match/level.hpp"
#include "game/match/player_selection_screen.hpp"
#include "game/base/pref_keys.hpp"
#include "game/match/ui_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/analytics.hpp"

namespace fo::game {

namespace {

// Each game says where the in-game buttons keep clear of its play.
void placePanelButton(const Handle<Button>& button, const PanelButtonPlace& place) {
    Button* b = button.get();
    RectTransform* r = b ? b->gameObject().getComponent<RectTransform>() : nullptr;
    if (!r) return;
    r->anchorMin = r->anchorMax = place.anchor;
    r->anchoredPosition = place.offset;
}

}  // namespace

const LevelList& GameManager::levelList() const { return levelListOf(runtime()); }

// Takes the key of each entry without asking whether that game is built.
std::vector<std::string> GameManager::levelNamesForPrefs() const {
    std::vector<std::string> names;
    for (const LevelEntry& e : levelList().entries()) names.push_back(e.key);
    return names;
}

void GameManager::singletonAwake() {
    // Taken as the scene wakes, so the UIManager's start already knows not to show home.
    rematch_ = takeCarriedRematch(runtime());
    // Kept apart from rematch_, which empties as soon as the controller takes the request, while
    // this flag has to hold for the rest of the scene.
    rematchScene_ = rematch_.has_value();
}

void GameManager::start() {
    // 60 frames a second is the window loop's own pace; headless runs step at 1/60 s.
    if (isTest) {
        // Dropped before the load, since the test level's controller could otherwise pick the
        // request up while waking and skip its choice panel.
        rematch_.reset();
        rematchScene_ = false;
        LoadLevelByHomeScreen(testLevelNumber);
        return;
    }
    // The request stays set during the load so the waking controller can take it. Only a refused
    // level clears it, and home, held back until now, is shown instead.
    if (rematch_ && !LoadLevelByHomeScreen(rematch_->level)) {
        rematch_.reset();
        rematchScene_ = false;
        if (UIManager* ui = UIManager::Instance(runtime())) ui->ShowHomeScreen();
    }
}

std::optional<RematchRequest> GameManager::takeRematch() {
    std::optional<RematchRequest> r = rematch_;
    rematch_.reset();
    return r;
}

Level* GameManager::openLevel() const {
    if (CurLevel < 0 || size_t(CurLevel) >= levels.size()) return nullptr;
    // CurLevel is 0 even before a game is opened, so the index alone proves nothing: the root must
    // also exist and be active.
    GameObject* root = levels[size_t(CurLevel)].get();
    return root && root->activeInHierarchy() ? root->getComponent<Level>() : nullptr;
}

GameObject* GameManager::levelRoot(int levelNum) {
    const LevelList& list = levelList();
    if (!list.built(levelNum)) return nullptr;
    // Sized for the whole list at once, so indexing with a number that passed built() stays in
    // range.
    if (levels.size() < size_t(list.size())) levels.resize(size_t(list.size()));
    if (GameObject* g = levels[size_t(levelNum)].get()) return g;
    GameObject* parent = levelsRoot.get();
    GameObject& root = scene().createObject(list.at(levelNum)->key, parent);
    // Built inactive, so the controller wakes only when the level is opened.
    root.setActive(false);
    try {
        list.at(levelNum)->build(root);
    } catch (const std::exception& ex) {
        // A build that throws leaves its root in place with whatever was added so far. The handle
        // is still stored below, so later calls return this root and do not build again.
        log().error("building level " + std::to_string(levelNum) + " threw: " + ex.what());
    }
    levels[size_t(levelNum)] = root.handle();
    return &root;
}

void GameManager::showPictures(int levelNum) {
    const LevelEntry* e = levelList().at(levelNum);
    if (!e) return;
    if (Image* img = levelImage.get()) img->sprite = levelPicture(*e);
    if (Label* t = levelTitle.get()) t->text = e->title;
    for (const Handle<Label>& h : levelHowToPlay)
        if (Label* l = h.get()) l->text = e->howToPlay;
}

bool GameManager::LoadLevelByHomeScreen(int levelNum) {
    if (auto why = levelList().whyNotOpenable(levelNum)) {
        log().debug("LoadLevelByHomeScreen: " + *why);
        return false;
    }
    // Set before the root is activated, because the waking controller reads its key and traits
    // through CurLevel, as does the favourite mark refreshed below.
    CurLevel = levelNum;
    UIManager* ui = UIManager::Instance(runtime());
    PrefStore& prefs = Services::of(runtime()).prefs;
    if (ui) {
        if (ScrollView* list = ui->_contentTransform.get()) prefs.setFloat(keys::kContYVal, list->scrollPosition());
        // A panel already up shows the new game's mark now; a panel still to come refreshes
        // it itself when it is shown.
        if (GameObject* panel = ui->choicePanel.get(); panel && panel->activeInHierarchy())
            if (PlayerSelectionSCreen* p = PlayerSelectionSCreen::Instance(runtime())) p->ChangeImage();
    }
    showPictures(levelNum);
    GameObject* root = levelRoot(levelNum);
    if (root) root->setActive(true);
    if (ui) {
        setActive(ui->HomeSCreen, false);
        const PanelPlacement place = panelPlacement(currentTraits());
        placePanelButton(ui->restartButton, place.restart);
        placePanelButton(ui->resetButton, place.exit);
    }
    return true;
}

void GameManager::LoadLevelByHomeScreen(int levelNum, bool locked) {
    if (!locked) {
        LoadLevelByHomeScreen(levelNum);
        return;
    }
    const LevelEntry* e = levelList().at(levelNum);
    // No ad for a game that could not be opened after it.
    if (auto why = levelList().whyNotOpenable(levelNum)) {
        log().debug("LoadLevelByHomeScreen: " + *why);
        return;
    }
    AdsManager* ads = AdsManager::instance(runtime());
    if (!ads) {
        log().debug("LoadLevelByHomeScreen: no advertising object; the level stays locked");
        return;
    }
    // The reward may arrive later, so the callback owns a copy of the key and reaches the manager
    // through a handle; if that yields null, the event is still sent but no level is opened.
    std::string key = e->key;
    Handle<Component> self(this);
    Runtime* rt = &runtime();
    ads->ShowRewardedAd(
        [self, rt, key, levelNum] {
            GA_Aanalytics::GA_CustomDesingEvent(*rt, "rew_" + key + "_unlock");
            if (auto* gm = static_cast<GameManager*>(self.get())) gm->LoadLevelByHomeScreen(levelNum);
        },
        keys::levelLocked(key));
}

void GameManager::LoadLevelByHomeScreen(const LevelChoice& levelBtn) {
    LoadLevelByHomeScreen(levelBtn.chosenLevel(), levelBtn.Locked());
}

void GameManager::OffAllLevels() {
    // Roots are switched off and their handles kept, so opening a level again reuses its root.
    for (Handle<GameObject>& h : levels)
        if (GameObject* g = h.get()) g->setActive(false);
}

std::string GameManager::GetCurLevelName() const {
    const LevelEntry* e = levelList().at(CurLevel);
    return e ? e->key : std::string();
}

const LevelTraits& GameManager::currentTraits() const {
    // Static because a reference is returned: the fallback has to outlive the call.
    static const LevelTraits plain;
    const LevelEntry* e = levelList().at(CurLevel);
    return e ? e->traits : plain;
}

void GameManager::reloadScene() {
    if (UIManager* ui = UIManager::Instance(runtime())) ui->ResetGame();
    else {
        std::string name = scene().name();  // outside a frame the load frees the scene at once
        runtime().loadScene(name);
    }
}

void GameManager::NextLevel() {
    // The list's length is not applied here; LoadLevel hands it to storedIndex when the number is
    // read back.
    addSaturating(Services::of(runtime()).prefs, keys::kLevel);
    reloadScene();
}

void GameManager::PreviousLevel() {
    PrefStore& prefs = Services::of(runtime()).prefs;
    int v = prefs.getInt(keys::kLevel, 0);
    // Stops at zero: 3 becomes 2, while 0 or a negative stored value becomes 0.
    prefs.setInt(keys::kLevel, v > 0 ? v - 1 : 0);
    reloadScene();
}

void GameManager::LoadLevel() {
    int index = storedIndex(Services::of(runtime()).prefs, keys::kLevel, levelCount());
    if (index < 0) return;
    showPictures(index);
    if (GameObject* root = levelRoot(index)) root->setActive(true);
    else log().debug("LoadLevel: level " + std::to_string(index) + " is not built");
}

void GameManager::CompleteLevel() {
    startRoutine([]() -> Routine { co_await wait(3.0f); }());
}

void GameManager::ResetTournament() { resetTournament(Services::of(runtime()).prefs); }

void GameManager::inspect(Inspector& out) const {
    out.field("CurLevel", CurLevel).field("countDownTime", countDownTime).field("isTest", isTest);
    int built = 0;
    for (const auto& h : levels) built += h ? 1 : 0;
    out.field("builtRoots", built);
}

}  // namespace fo::game
