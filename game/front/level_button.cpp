/*
 * Keeps one home list row in step with the saved preferences and opens its game on a tap. Each
 * enable re-reads the lock and the favourite, then asks the parent's LevelListOrder for a
 * rearrangement, which happens later.
 */
#include "game/front/level_button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/harness/services.hpp"
#include "game/base/game_context.hpp"
#include "game/match/game_manager.hpp"
#include "game/front/level_list_order.hpp"
#include "game/base/pref_keys.hpp"
#include "game/feedback/sound_manager.hpp"

namespace fo::game {

// The badge's own active flag is the lock state, so there is no second copy to keep in step. It
// ignores whether the parents are active, so hiding the home screen does not make a row read as
// unlocked.
bool LevelButton::Locked() const {
    GameObject* badge = _adObject.get();
    return badge && badge->activeSelf();
}

void LevelButton::Refresh() {
    const LevelEntry* e = levelListOf(runtime()).at(level);
    GameObject* badge = _adObject.get();
    GameObject* mark = favouriteImage.get();
    // Cleared before the entry is checked, so a level outside the list ends up with no mark,
    // favourite or badge.
    if (mark) mark->setActive(false);
    favourite_ = false;
    if (!e) {
        log().debug("LevelButton: level " + std::to_string(level) + " is not in the level list");
        if (badge) badge->setActive(false);
        return;
    }
    PrefStore& prefs = Services::of(runtime()).prefs;
    if (badge) badge->setActive(prefs.getInt(keys::levelLocked(e->key), keys::kLockedDefault) == 1);
    favourite_ = keys::isFavouriteValue(prefs.getInt(keys::levelFav(e->key), keys::kNotFavourite));
    if (mark) mark->setActive(favourite_);
}

void LevelButton::onEnable() {
    Refresh();
    // Moving itself among its siblings here would reorder the list while the activation is
    // still walking it; the list arranges itself once every button has refreshed.
    if (GameObject* parent = gameObject().parent())
        if (auto* order = parent->getComponent<LevelListOrder>()) order->requestArrange();
}

void LevelButton::OnTap() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->ButtonClickSound();
    if (GameManager* gm = GameManager::Instance(runtime())) gm->LoadLevelByHomeScreen(*this);
}

void LevelButton::inspect(Inspector& out) const {
    out.field("level", level).field("Locked", Locked()).field("favourite", favourite_);
}

}  // namespace fo::game
