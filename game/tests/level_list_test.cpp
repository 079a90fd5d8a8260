// The product's level list: its fixed order and keys, the --list text, and why a level
// cannot be opened.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/game_object.hpp"
#include "game/base/level_icons.hpp"
#include "game/base/level_list.hpp"

namespace fo::game {
namespace {

TEST(LevelList, ProductOrderAndTheNumberedSpecialCases) {
    LevelList list = allLevels();
    // Numbers run 0 to 30, so a level added or dropped changes this count, and one inserted in the
    // middle also shifts the keys checked below.
    ASSERT_EQ(list.size(), 31);
    struct Case {
        int index;
        const char* key;
    };
    // The keys are compared letter for letter, so "RythmHammer" has to stay spelled as it is here.
    for (Case c : {Case{0, "SeaBattle"}, Case{1, "PingPong"}, Case{16, "RythmHammer"}, Case{17, "Klutz"},
                   Case{25, "Ludo"}, Case{26, "Tennis"}, Case{27, "HappyDragons"}, Case{28, "Bowling"},
                   Case{29, "PaintFight"}, Case{30, "Dalgona"}}) {
        // A fatal check, because the next line dereferences the pointer.
        ASSERT_NE(list.at(c.index), nullptr);
        EXPECT_EQ(list.at(c.index)->key, c.key) << c.index;
        EXPECT_EQ(list.indexOfKey(c.key), c.index);
    }
    // One past the last number and a negative one both give null from the lookup, whereas
    // registering at 31 throws, as a later test checks.
    EXPECT_EQ(list.at(31), nullptr);
    EXPECT_EQ(list.at(-1), nullptr);
}

TEST(LevelList, DescribeHasOneLinePerLevel) {
    LevelList list = allLevels();
    // An empty builder is enough for the level to count as built; only the state at the end of its
    // line changes.
    list.registerLevel(5, [](GameObject&) {});
    std::istringstream in(list.describe());
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        if (n == 0) {
            EXPECT_EQ(line, "0\tSeaBattle\tSea Battle\tnot built");
        }
        if (n == 5) {
            EXPECT_EQ(line, "5\tTicTacToe\tTic Tac Toe\tbuilt");
        }
        ++n;
    }
    EXPECT_EQ(n, 31);
}

TEST(LevelList, WhyNotOpenableNamesTheRangeAndTheBuiltOnes) {
    LevelList list = allLevels();
    EXPECT_EQ(*list.whyNotOpenable(31), "level 31 is out of range: valid levels are 0..30");
    EXPECT_EQ(*list.whyNotOpenable(-2), "level -2 is out of range: valid levels are 0..30");
    EXPECT_NE(list.whyNotOpenable(3)->find("no level is built yet"), std::string::npos);
    // Registered as 7 then 2, yet the message below reads "2 7": the built levels are listed by
    // number, not in order of registration.
    list.registerLevel(7, [](GameObject&) {}).registerLevel(2, [](GameObject&) {});
    EXPECT_FALSE(list.whyNotOpenable(7));
    // The quoted name is the title, not the key: a key with a space in it is rejected.
    EXPECT_EQ(*list.whyNotOpenable(3), "\"Knife Hit\" is not built yet; built: 2 7");
    EXPECT_THROW(list.registerLevel(31, [](GameObject&) {}), std::out_of_range);
}

TEST(LevelList, AGameRegistersUnderItsKeyWithItsTraits) {
    // A list whose second game is still to come and kept traits there.
    const LevelTraits kept{.raisedExitButton = true};
    // Each call builds a new list, so the first registration cannot affect the second half of the
    // test.
    auto list = [&] { return LevelList({{"Plain", "Plain", {}, {}}, {"Later", "Later", {}, {}, kept}}); };
    LevelList withTemplate = list();
    // The template put on the number keeps the number's traits ...
    withTemplate.registerLevel(1, [](GameObject&) {});
    EXPECT_EQ(withTemplate.at(1)->traits, kept);
    // ... a game registered under the key brings its own.
    LevelList fresh = list();
    // Sets a different field from the kept traits, so a mix of the two would not pass the
    // comparison at the end.
    const LevelTraits own{.exitCounterKey = "Later_Round"};
    fresh.registerLevel({.key = "Later", .build = [](GameObject&) {}, .traits = own});
    EXPECT_TRUE(fresh.built(1));
    EXPECT_EQ(fresh.at(1)->traits, own);
}

TEST(LevelList, RegistrationFaultsAreNamed) {
    auto build = [](GameObject&) {};
    struct Case {
        const char* name;
        LevelRegistration registration;
        const char* says;
    };
    for (const Case& c : {Case{"UnknownKey", {.key = "Chess", .build = build}, "no level has the name key 'Chess'"},
                          Case{"NoBuilder", {.key = "Tank"}, "'Tank' comes without a builder"},
                          Case{"Twice", {.key = "Sumo", .build = build}, "'Sumo' is registered twice"}}) {
        LevelList list = allLevels();
        // Only the "Twice" case collides with this one; the other two must fail for their own
        // reason even with Sumo already taken.
        list.registerLevel({.key = "Sumo", .build = build});
        try {
            list.registerLevel(c.registration);
            // Reached only when nothing was thrown; an exception of an unrelated type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(LevelList, RejectsBadKeys) {
    auto make = [](std::vector<std::pair<std::string, std::string>> kv) {
        std::vector<LevelEntry> e;
        for (auto& [k, t] : kv) e.push_back({k, t, {}, {}});
        return LevelList(std::move(e));
    };
    EXPECT_THROW(make({{"", "Empty"}}), std::invalid_argument);
    EXPECT_THROW(make({{"Sea Battle", "Spaced"}}), std::invalid_argument);
    // The two escaped bytes are the UTF-8 form of an accented e, so this key fails for a letter
    // outside ASCII.
    EXPECT_THROW(make({{"Caf\xc3\xa9", "Accent"}}), std::invalid_argument);
    // The titles differ, so it is the repeated key alone that is refused.
    EXPECT_THROW(make({{"Sumo", "A"}, {"Sumo", "B"}}), std::invalid_argument);
    EXPECT_THROW(make({{"Sumo", ""}}), std::invalid_argument);
    EXPECT_NO_THROW(make({{"Sumo2", "Sumo"}}));
}

// A game's picture is its own; a game without one (none is left on the product's list, as
// every game there brings its own) shows its title's initials.
TEST(LevelList, PictureIsTheGamesOwnElseItsInitials) {
    // Gathers just the text shapes, in drawing order, so the other shapes of a picture do not
    // matter to the comparisons.
    auto texts = [](const SpriteRecipe& r) {
        std::vector<std::string> out;
        for (const SpriteShape& s : r.shapes)
            if (auto* t = std::get_if<SpriteText>(&s)) out.push_back(t->text);
        return out;
    };
    LevelList list({{"Extra", "Defend the Earth", {}, {}}});  // no picture, no stand-in for this key
    // One text holds all the initials, and the small "t" of "the" comes out as a capital.
    EXPECT_EQ(texts(levelPicture(*list.at(0))), std::vector<std::string>{"DTE"});
    list.registerLevel(0, [](GameObject&) {}, [] {
        SpriteRecipe r;
        r.add(SpriteText{"own", 1, Colors::white});
        return r;
    });
    // The whole list is compared, so the initials must be gone, not merely drawn along with the
    // game's own text.
    EXPECT_EQ(texts(levelPicture(*list.at(0))), std::vector<std::string>{"own"});
}

}  // namespace
}  // namespace fo::game
