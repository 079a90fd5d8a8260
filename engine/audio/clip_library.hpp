// Every clip the game can play by name, synthesised once when the library is built.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/standard_clips.hpp"

namespace fo {

class ClipLibrary {
public:
    // The game's standard clips (see standardClipRecipes()).
    ClipLibrary();
    explicit ClipLibrary(const std::vector<ClipRecipe>& recipes);

    // Null for a name the library does not hold: the caller logs it and plays nothing, so a
    // misspelt sound never stops a match.
    const AudioClip* get(std::string_view name) const;

    // Adds a game-specific clip. Throws std::invalid_argument for an empty or already used
    // name (replacing a clip would pull it out from under voices that are playing it) or
    // for a malformed recipe.
    const AudioClip& add(const ClipRecipe& recipe);

    std::vector<std::string> names() const;
    std::size_t size() const { return clips_.size(); }
    // Wall time spent synthesising everything this library holds.
    double synthesisMilliseconds() const { return synthesisMs_; }

private:
    // std::map nodes never move, so pointers handed out by get() stay valid as clips are added.
    std::map<std::string, AudioClip, std::less<>> clips_;
    double synthesisMs_ = 0;
};

}  // namespace fo
