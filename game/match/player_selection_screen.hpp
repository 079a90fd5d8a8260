// The mode-choice panel's favourite toggle: a mark shown while the open mini-game is a
// favourite, and a short "added" line after making it one. The mark is refreshed every time
// the panel is shown, so it always belongs to the game the panel is for.
#pragma once

#include "game/base/scene_singleton.hpp"

namespace fo::game {

class PlayerSelectionSCreen : public AbstractSingleton<PlayerSelectionSCreen> {
public:
    static constexpr const char* kSingletonName = "PlayerSelectionSCreen";
    static constexpr float kFavLineSeconds = 2.0f;

    Handle<GameObject> favImage;    // shown while the open game is a favourite
    Handle<GameObject> favLineObj;  // "Added to favourites", for kFavLineSeconds

    // The favourite button: a game that is not a favourite (stored 5000) becomes one
    // (1000); any other stored value goes back to 5000.
    void SelectDeSelectFavourite();
    // Shows favImage exactly when the open game (GameManager.CurLevel) is a favourite.
    void ChangeImage();

    void onEnable() override { ChangeImage(); }
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "PlayerSelectionSCreen"; }
};

}  // namespace fo::game
