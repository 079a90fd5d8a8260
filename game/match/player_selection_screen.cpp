#include "game/match/player_selection_screen.hpp"

#include "engine/harness/services.hpp"
#include "game/match/game_manager.hpp"
#include "game/base/pref_keys.hpp"

namespace fo::game {

namespace {

// The level name key of the open game; empty (with a debug line) when there is none.
std::string openKey(Runtime& rt) {
    GameManager* gm = GameManager::Instance(rt);
    std::string key = gm ? gm->GetCurLevelName() : std::string();
    if (key.empty()) rt.log().debug("PlayerSelectionSCreen: no open mini-game");
    return key;
}

void show(const Handle<GameObject>& h, bool shown) {
    if (GameObject* g = h.get()) g->setActive(shown);
}

}  // namespace

void PlayerSelectionSCreen::SelectDeSelectFavourite() {
    std::string key = openKey(runtime());
    if (key.empty()) return;
    PrefStore& prefs = Services::of(runtime()).prefs;
    cancelInvoke("HideFavLine");
    if (prefs.getInt(keys::levelFav(key), keys::kNotFavourite) == keys::kNotFavourite) {
        prefs.setInt(keys::levelFav(key), keys::kFavourite);
        show(favLineObj, true);
        // A second add within the two seconds starts the time again.
        invoke("HideFavLine", kFavLineSeconds, [this] { show(favLineObj, false); });
    } else {
        prefs.setInt(keys::levelFav(key), keys::kNotFavourite);
        show(favLineObj, false);  // "added" no longer holds
    }
    ChangeImage();
}

void PlayerSelectionSCreen::ChangeImage() {
    GameManager* gm = GameManager::Instance(runtime());
    std::string key = gm ? gm->GetCurLevelName() : std::string();
    bool fav = !key.empty() &&
               keys::isFavouriteValue(Services::of(runtime()).prefs.getInt(keys::levelFav(key), keys::kNotFavourite));
    show(favImage, fav);
}

void PlayerSelectionSCreen::inspect(Inspector& out) const {
    GameObject* mark = favImage.get();
    out.field("favImage", mark && mark->activeSelf());
}

}  // namespace fo::game
