/*
 * Synthesises each recipe as it is added and keeps the clip in a map under its name, adding up the
 * time spent.
 */
#include "engine/audio/clip_library.hpp"

#include <chrono>
#include <stdexcept>

#include "engine/audio/synth.hpp"

namespace fo {

ClipLibrary::ClipLibrary() : ClipLibrary(standardClipRecipes()) {}

ClipLibrary::ClipLibrary(const std::vector<ClipRecipe>& recipes) {
    // Goes through add, so a repeated name in the list throws out of the constructor.
    for (const ClipRecipe& r : recipes) add(r);
}

const AudioClip* ClipLibrary::get(std::string_view name) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

const AudioClip& ClipLibrary::add(const ClipRecipe& recipe) {
    if (recipe.name.empty()) throw std::invalid_argument("ClipLibrary::add: clip name is empty");
    if (clips_.count(recipe.name) != 0) {
        throw std::invalid_argument("ClipLibrary::add: clip '" + recipe.name + "' already exists");
    }
    const auto start = std::chrono::steady_clock::now();
    // Runs before the map is touched, so a recipe that throws leaves the library as it was.
    AudioClip clip = synthesize(recipe.sound, recipe.name, recipe.kind);
    synthesisMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return clips_.emplace(recipe.name, std::move(clip)).first->second;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(clips_.size());
    // Names come out sorted, since the map is ordered by key.
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

}  // namespace fo
