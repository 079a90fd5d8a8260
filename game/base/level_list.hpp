// The mini-games by level number: a fixed ASCII name key (stored keys and design events
// are formed from it, so it never changes), a title, and — once the mini-game is built —
// the function that builds its root object and a small picture for the mode-choice panel.
// A mini-game that is not built keeps its number and key but cannot be opened.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

// Builds a mini-game under its (inactive) root object: its controller, pieces and scene values.
using LevelBuilder = std::function<void(GameObject& root)>;
// The mini-game's picture, in sprite units of roughly -1..1.
using LevelPicture = std::function<SpriteRecipe()>;

// Where one of the in-game panel's buttons sits: a point of the screen (0..1, from the
// bottom left) and an offset from it in canvas units.
struct PanelButtonPlace {
    Vec2 anchor{1, 0.5f};
    Vec2 offset{};

    bool operator==(const PanelButtonPlace&) const = default;
};

// The restart and exit buttons of the in-game panel, placed together in a margin the game
// never plays in.
struct PanelPlacement {
    PanelButtonPlace restart;
    PanelButtonPlace exit;

    // The right edge across the middle line: the margin beside a board or field that leaves
    // the sides of the screen free. The exit sits on the blue side of the line, the restart
    // on the red side, each a button's width in from the edge.
    static PanelPlacement rightEdgeMiddle();
    // Side by side in the bottom right corner, under a table that fills the width.
    static PanelPlacement bottomRightCorner();
    // One above the other at the bottom, their middle `in` canvas units from the right
    // edge: the gap a game leaves between the red side's own controls.
    static PanelPlacement bottomColumn(float in);

    bool operator==(const PanelPlacement&) const = default;
};

// The in-game buttons' side, in canvas units: large enough for a thumb, small enough for
// the margins the games leave.
inline constexpr float kPanelButtonSize = 92;

// The few ways a mini-game asks the shared screens to treat it differently. They are data
// of the game, so the match framework asks the open game's entry and never its number.
struct LevelTraits {
    // Where the restart and exit buttons go.
    PanelPlacement panel = PanelPlacement::rightEdgeMiddle();
    // The exit button sits higher: the game's right edge is busy lower down.
    bool raisedExitButton = false;
    // On a screen no taller than 9:16 the camera sees a unit more at top and bottom.
    bool roomyCamera = false;
    // An int key the exit button adds one to (the game moves on to its next layout); empty
    // for none.
    std::string exitCounterKey;
    // The end of a match asks for a rating (once, until the player answers) instead of
    // showing the between-matches ad.
    bool asksForRating = false;

    bool operator==(const LevelTraits&) const = default;
};

// The panel's placement as the game asks for it, the raised exit button included.
PanelPlacement panelPlacement(const LevelTraits& traits);

struct LevelEntry {
    std::string key;    // "SeaBattle": ASCII letters and digits only
    std::string title;  // "Sea Battle"
    LevelBuilder build;     // empty while the mini-game is not built
    LevelPicture picture;   // empty: the front end's drawing for the key (initials if none)
    LevelTraits traits;
    // One line on the mode panel that tells a new player what to do; empty while not built.
    std::string howToPlay;

    bool built() const { return static_cast<bool>(build); }
};

// What a built mini-game hands the level list from its own folder: the name key it is
// known by, its builder, its picture and its traits.
struct LevelRegistration {
    std::string key;
    LevelBuilder build;
    LevelPicture picture;  // empty: keep the front end's drawing for the key
    LevelTraits traits;
    // "Drag back from the white ball and let go": what a new player has to do, in one line.
    std::string howToPlay;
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

    // Puts `build` (and `picture` and `howToPlay`, when given) at a number, keeping the
    // number's traits; the template game is put on every number this way. Throws
    // std::out_of_range for a number outside the list.
    LevelList& registerLevel(int index, LevelBuilder build, LevelPicture picture = {}, std::string howToPlay = {});
    // A built mini-game joins the list under its key, with its own traits. Throws
    // std::invalid_argument for a key the list does not have, a registration without a
    // builder, or a key already registered.
    LevelList& registerLevel(LevelRegistration registration);

    // One line per level, "index  key  title  built|not built", for `faceoff --list`.
    std::string describe() const;
    // Why `index` cannot be opened (out of range, naming the valid range; or not built,
    // naming the built ones); none when it can.
    std::optional<std::string> whyNotOpenable(int index) const;

private:
    std::vector<LevelEntry> entries_;
};

// The 31 mini-games in their fixed order (0 = Sea Battle, ..., 30 = Dalgona), none built.
// The traits of the games still to be built are part of this data, so the template game
// played on their numbers is treated as they will be.
LevelList allLevels();
// allLevels() with every built mini-game registered (level_builders.cpp, which links the
// games themselves and so lives with them in faceoff_game).
LevelList productLevelList();

// The picture shown for a level: the mini-game's own drawing, else the front end's drawing
// for its key, else a badge with the title's initials.
SpriteRecipe levelPicture(const LevelEntry& entry);

}  // namespace fo::game
