// Card pairs joins the product's level list under its stored name key, as a plain game.
#include "game/base/level_list.hpp"
#include "game/levels/24_card_pairs/level_24_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel24() {
    return {.key = "CardPairs",
            .build = buildLevel24,
            .picture = drawLevel24,
            .howToPlay = "Remember the faces, then turn up two of your cards at a time; clear your pairs first"};
}

}  // namespace fo::game
