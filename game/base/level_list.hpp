// The mini-games by level number: a fixed ASCII name key (stored keys and design events
// are formed from it, so it never changes), a title, and — once the mini-game is built —
// the function that builds its root object and a small picture for the mode-choice panel.
// A mini-game that is not built keeps its number and key but cannot be opened.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

// Builds a mini-game under its (inactive) root object: its controller, pieces and scene values.
using LevelBuilder = std::function<void(GameObject& root)>;
// The mini-game's picture, in sprite units of roughly -1..1.
using LevelPicture = std::function<SpriteRecipe()>;

struct LevelEntry {
    std::string key;    // "SeaBattle": ASCII letters and digits only
    std::string title;  // "Sea Battle"
    LevelBuilder build;     // empty while the mini-game is not built
    LevelPicture picture;   // empty: the front end's drawing for the key (initials if none)

    bool built() const { return static_cast<bool>(build); }
};

class LevelList {
public:
    LevelList() = default;
    // Throws std::invalid_argument naming the entry when a key is empty, not plain ASCII
    // letters and digits, or used twice.
    explicit LevelList(std::vector<LevelEntry> entries);

    int size() const { return static_cast<int>(entries_.size()); }
    bool contains(int index) const { return index >= 0 && index < size(); }
    // Null outside the list.
    const LevelEntry* at(int index) const { return contains(index) ? &entries_[size_t(index)] : nullptr; }
    bool built(int index) const { return contains(index) && entries_[size_t(index)].built(); }
    std::optional<int> indexOfKey(const std::string& key) const;
    const std::vector<LevelEntry>& entries() const { return entries_; }

    // Registers a built mini-game at its number (the one line a new mini-game adds).
    // Throws std::out_of_range for a number outside the list.
    LevelList& registerLevel(int index, LevelBuilder build, LevelPicture picture = {});

    // One line per level, "index  key  title  built|not built", for `faceoff --list`.
    std::string describe() const;
    // Why `index` cannot be opened (out of range, naming the valid range; or not built,
    // naming the built ones); none when it can.
    std::optional<std::string> whyNotOpenable(int index) const;

private:
    std::vector<LevelEntry> entries_;
};

// The 31 mini-games in their fixed order (0 = Sea Battle, ..., 30 = Dalgona), none built.
LevelList allLevels();
// allLevels() with every built mini-game registered (level_builders.cpp, which links the
// games themselves and so lives with them in faceoff_game).
LevelList productLevelList();

// The picture shown for a level: the mini-game's own drawing, else the front end's drawing
// for its key, else a badge with the title's initials.
SpriteRecipe levelPicture(const LevelEntry& entry);

}  // namespace fo::game
