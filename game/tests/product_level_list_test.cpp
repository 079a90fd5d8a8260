// The product's list as the build assembles it: every built game arrives through its own
// folder's registration, and every game, built or not, is told apart by its drawing.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "game/base/level_icons.hpp"
#include "game/base/level_list.hpp"

namespace fo::game {
namespace {

// What a drawing looks like, shape by shape, for telling two apart.
std::string fingerprint(const SpriteRecipe& r) {
    std::ostringstream out;
    for (const SpriteShape& s : r.shapes) {
        out << s.index() << ":";
        std::visit(
            [&](const auto& shape) {
                if constexpr (requires { shape.color; })
                    out << shape.color.r << "," << shape.color.g << "," << shape.color.b << ";";
            },
            s);
    }
    return out.str();
}

TEST(ProductLevelList, TheBuiltGamesArriveFromTheirFolders) {
    LevelList list = productLevelList();
    // One from each end of the build's list of folders: a dropped registration shows here.
    for (const char* key : {"PullTheRope", "Ludo"}) {
        std::optional<int> index = list.indexOfKey(key);
        ASSERT_TRUE(index) << key;
        EXPECT_TRUE(list.built(*index)) << key;
    }
    for (const LevelEntry& e : list.entries()) {
        if (!e.built()) continue;
        EXPECT_TRUE(e.picture) << e.key << ": a built game brings its own picture";
        EXPECT_FALSE(levelIcon(e.key)) << e.key << ": the stand-in drawing of a built game is left over";
    }
}

// The mode panel tells a new player what to do from the game's own line; a game left
// without one (or with one copied from another game) shows a blank or a wrong hint.
TEST(ProductLevelList, EveryBuiltGameSaysHowToPlayItInItsOwnWords) {
    LevelList list = productLevelList();
    std::set<std::string> lines;
    for (const LevelEntry& e : list.entries()) {
        if (!e.built()) {
            EXPECT_TRUE(e.howToPlay.empty()) << e.key;
            continue;
        }
        EXPECT_FALSE(e.howToPlay.empty()) << e.key;
        EXPECT_TRUE(lines.insert(e.howToPlay).second) << e.key << " says what another game says";
    }
}

TEST(ProductLevelList, EveryGameHasADrawingOfItsOwn) {
    LevelList list = productLevelList();
    std::set<std::string> seen;
    for (const LevelEntry& e : list.entries()) {
        ASSERT_TRUE(e.picture || levelIcon(e.key)) << e.key << " would show its initials";
        SpriteRecipe drawn = levelPicture(e);
        EXPECT_GE(drawn.shapes.size(), 4u) << e.key << ": too plain to tell apart";
        EXPECT_TRUE(seen.insert(fingerprint(drawn)).second) << e.key << " looks like another game";
    }
    EXPECT_FALSE(levelIcon("NoSuchGame"));
}

}  // namespace
}  // namespace fo::game
