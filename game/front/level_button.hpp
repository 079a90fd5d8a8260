// One mini-game's button in the home screen's list. Each time it is shown it reads the
// store: its lock badge (if it has one) shows while the game is locked, and its favourite
// mark shows for a favourite. The order of the list is not its business: the list puts
// favourites first once every button has refreshed (LevelListOrder).
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

class LevelButton : public Component, public LevelChoice {
public:
    int level = 0;                      // index in the game manager's level list
    Handle<GameObject> favouriteImage;  // the favourite mark
    Handle<GameObject> _adObject;       // the lock badge; none: never locked

    int chosenLevel() const override { return level; }
    // True while the button has a lock badge and the badge is shown.
    bool Locked() const override;
    bool favourite() const { return favourite_; }

    // The tap: the game manager opens the game, or first plays a rewarded ad if locked.
    void OnTap();
    // Shows the badge and the mark as the store has them.
    void Refresh();

    void onEnable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "LevelButton"; }

private:
    bool favourite_ = false;
};

}  // namespace fo::game
