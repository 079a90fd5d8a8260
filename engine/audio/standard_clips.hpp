// The recipes for every sound the game's mini-games share: buttons, countdown, results,
// board moves, impacts and the background music bed.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/recipe.hpp"
#include "engine/audio/synth.hpp"

namespace fo {

struct ClipRecipe {
    std::string name;
    Recipe sound;
    ClipKind kind = ClipKind::OneShot;
};

// "pop", "tick", "whistle", "countdown_tick", "win", "lose", "hit", "click", "swoosh",
// "bounce", "explosion", "coin", "draw", "line", "place" and the looping "music".
std::vector<ClipRecipe> standardClipRecipes();

}  // namespace fo
