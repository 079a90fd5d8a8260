/*
 * Holds the mini-games by number and works out which can be opened and how each is shown.
 * allLevels makes the bare table, the constructor checks its keys and titles, and registerLevel
 * then fills in builders, pictures and traits. An entry counts as built as soon as it has a
 * builder. Registration never changes a number, key or title, so those stay as they were checked.
 * panelPlacement and levelPicture turn one entry's data into what the screens draw.
 */
#include "game/base/level_list.hpp"

#include <cctype>
#include <set>
#include <sstream>
#include <stdexcept>

#include "game/base/level_icons.hpp"
#include "game/base/ui_style.hpp"

namespace fo::game {

// Throwing here keeps empty and repeated keys out of every list, which is why indexOfKey can stop
// at its first match.
LevelList::LevelList(std::vector<LevelEntry> entries) : entries_(std::move(entries)) {
    std::set<std::string> seen;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const std::string& k = entries_[i].key;
        std::string where = "level " + std::to_string(i) + " ('" + k + "')";
        if (k.empty()) throw std::invalid_argument("level " + std::to_string(i) + ": the name key is empty");
        // The unsigned type matters: isalnum is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes. Some locales count such bytes as letters, so the test
        // against 127 turns them away as well.
        for (unsigned char c : k)
            if (!std::isalnum(c) || c > 127)
                throw std::invalid_argument(where + ": a name key may hold only ASCII letters and digits");
        if (!seen.insert(k).second) throw std::invalid_argument(where + ": the name key is used twice");
        if (entries_[i].title.empty()) throw std::invalid_argument(where + ": the title is empty");
    }
}

std::optional<int> LevelList::indexOfKey(const std::string& key) const {
    for (int i = 0; i < size(); ++i)
        if (entries_[size_t(i)].key == key) return i;
    return std::nullopt;
}

// An empty picture or hint leaves the entry's present one in place. The builder is replaced every
// time, so an empty one makes the level count as not built again.
LevelList& LevelList::registerLevel(int index, LevelBuilder build, LevelPicture picture, std::string howToPlay) {
    if (!contains(index))
        throw std::out_of_range("registerLevel: level " + std::to_string(index) + " is outside 0.." +
                                std::to_string(size() - 1));
    entries_[size_t(index)].build = std::move(build);
    if (picture) entries_[size_t(index)].picture = std::move(picture);
    if (!howToPlay.empty()) entries_[size_t(index)].howToPlay = std::move(howToPlay);
    return *this;
}

// Every check comes before the first change, so a refused registration leaves the list as it was.
// A number already given a builder through the other overload is refused here too.
LevelList& LevelList::registerLevel(LevelRegistration registration) {
    std::optional<int> index = indexOfKey(registration.key);
    if (!index) throw std::invalid_argument("registerLevel: no level has the name key '" + registration.key + "'");
    if (!registration.build)
        throw std::invalid_argument("registerLevel: '" + registration.key + "' comes without a builder");
    if (built(*index))
        throw std::invalid_argument("registerLevel: '" + registration.key + "' is registered twice");
    registerLevel(*index, std::move(registration.build), std::move(registration.picture),
                  std::move(registration.howToPlay));
    // The overload called above leaves traits alone, so they are set here. They replace the
    // entry's traits as a whole: anything the table held is gone unless the registration repeats
    // it.
    entries_[size_t(*index)].traits = std::move(registration.traits);
    return *this;
}

std::string LevelList::describe() const {
    std::ostringstream out;
    for (int i = 0; i < size(); ++i) {
        const LevelEntry& e = entries_[size_t(i)];
        out << i << "\t" << e.key << "\t" << e.title << "\t" << (e.built() ? "built" : "not built") << "\n";
    }
    return out.str();
}

std::optional<std::string> LevelList::whyNotOpenable(int index) const {
    // Tested before the range, whose message would otherwise read "0..-1".
    if (size() == 0) return "level " + std::to_string(index) + ": the level list is empty";
    if (!contains(index))
        return "level " + std::to_string(index) + " is out of range: valid levels are 0.." + std::to_string(size() - 1);
    if (built(index)) return std::nullopt;
    // The player knows a game by its title; the numbers that do open come space-separated,
    // ready to paste after --level.
    std::string built;
    // The local string hides the member function of the same name from here on, so the loop asks
    // each entry instead. With 1 and 4 built, the message for level 0 ends in "built: 1 4".
    for (int i = 0; i < size(); ++i)
        if (entries_[size_t(i)].built()) built += (built.empty() ? "" : " ") + std::to_string(i);
    return "\"" + entries_[size_t(index)].title + "\" is not built yet; " +
           (built.empty() ? "no level is built yet" : "built: " + built);
}

PanelPlacement PanelPlacement::rightEdgeMiddle() {
    // With a side of 92, in is -62 and apart is 60. The buttons stand 120 units apart, which
    // leaves a gap of 28 between them.
    constexpr float in = -(kPanelButtonSize / 2 + 16), apart = kPanelButtonSize / 2 + 14;
    return {.restart = {{1, 0.5f}, {in, -apart}}, .exit = {{1, 0.5f}, {in, apart}}};
}

PanelPlacement PanelPlacement::bottomRightCorner() {
    // Low down: a table's drawn rail reaches below its colliders.
    constexpr float up = kPanelButtonSize / 2 + 8, in = kPanelButtonSize / 2 + 24;
    // Here up is 54 and in is 70, so the exit sits at -70 and the restart at -70 - 92 - 28 = -190,
    // again with a gap of 28.
    return {.restart = {{1, 0}, {-in - kPanelButtonSize - 28, up}}, .exit = {{1, 0}, {-in, up}}};
}

PanelPlacement PanelPlacement::bottomColumn(float in) {
    // The restart is the lower one at 46 + 20 = 66, the exit stands at 66 + 92 + 24 = 182, and 24
    // units stay free between them.
    constexpr float low = kPanelButtonSize / 2 + 20;
    return {.restart = {{1, 0}, {-in, low}}, .exit = {{1, 0}, {-in, low + kPanelButtonSize + 24}}};
}

PanelPlacement panelPlacement(const LevelTraits& traits) {
    // A copy, so the entry's own traits keep their offset. With the default placement a raised
    // exit moves from 60 to 260 above the middle line, and the restart stays where it is.
    PanelPlacement p = traits.panel;
    // The raised exit keeps clear of a busy lower right edge.
    if (traits.raisedExitButton) p.exit.offset.y += 200;
    return p;
}

LevelList allLevels() {
    // The order is fixed: the tournament plays neighbours by number, and the keys are stored
    // on players' devices. A game that is built carries its traits in its registration;
    // the ones here belong to games still to be built.
    std::vector<LevelEntry> e = {
        {"SeaBattle", "Sea Battle"},
        {"PingPong", "Ping Pong"},
        {"SpinWar", "Spin War"},
        {"KnifeHit", "Knife Hit"},
        {"PullTheRope", "Pull the Rope"},
        {"TicTacToe", "Tic Tac Toe"},
        {"FourInARow", "Four in a Row"},
        {"TrafficJam", "Traffic Jam"},
        {"Slap", "Slap"},
        {"PoolBall", "Pool Ball"},
        {"Sumo", "Sumo"},
        {"PenaltyKicks", "Penalty Kicks"},
        {"MoneyGrabber", "Money Grabber"},
        {"Tank", "Tank"},
        {"SwordThrow", "Sword Throw"},
        {"BombMan", "Bomb Man"},
        {"RythmHammer", "Rhythm Hammer"},
        {"Klutz", "Klutz"},
        {"GlutonouGhost", "Gluttonous Ghost"},
        {"MinesAreComing", "Mines Are Coming"},
        {"SpaceKill", "Space Kill"},
        {"DeffendTheEarth", "Defend the Earth"},
        {"HappyToMeet", "Happy to Meet"},
        {"CardPairs", "Card Pairs"},
        {"Runner", "Runner"},
        {"Ludo", "Ludo"},
        {"Tennis", "Tennis"},
        {"HappyDragons", "Happy Dragons"},
        {"Bowling", "Bowling"},
        {"PaintFight", "Paint Fight"},
        {"Dalgona", "Dalgona"},
    };
    return LevelList(std::move(e));
}

SpriteRecipe levelPicture(const LevelEntry& entry) {
    if (entry.picture) return entry.picture();
    if (auto icon = levelIcon(entry.key)) return *icon;
    // The badge takes the first letter of each word: a space arms take, and the next other
    // character uses it up, so repeated spaces add nothing.
    std::string initials;
    bool take = true;
    for (char c : entry.title) {
        if (c == ' ') {
            take = true;
        } else if (take) {
            initials += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            take = false;
        }
    }
    // Three letters at most go on the badge: "Four in a Row" gives FIAR, which is cut to FIA.
    if (initials.size() > 3) initials.resize(3);
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.3f, Color::rgb(255, 196, 61)});
    r.add(SpriteCircle{{-0.45f, -0.45f}, 0.3f, style::kRed});
    r.add(SpriteCircle{{0.45f, 0.45f}, 0.3f, style::kBlue});
    r.add(SpriteText{initials, 0.8f, Color::rgb(40, 40, 60), TextAlign::centered(), {0, 0}, true});
    return r;
}

}  // namespace fo::game
