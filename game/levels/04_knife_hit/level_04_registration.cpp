// Knife throw joins the product's level list under its stored name key, as a plain game.
#include "game/base/level_list.hpp"
#include "game/levels/04_knife_hit/level_04_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel04() {
    return {.key = "KnifeHit",
            .build = buildLevel04,
            .picture = drawLevel04,
            .howToPlay = "Tap your side to throw a knife into the turning log; miss the knives already in it"};
}

}  // namespace fo::game
