// The home screen's level list: favourites first, lock badges and the rewarded unlock,
// games not built yet, and a list that scrolls on with a flick.
#include <algorithm>
#include <map>
#include <vector>

#include "game/base/game_context.hpp"
#include "game/front/level_button.hpp"
#include "game/base/lock_badges.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

constexpr const char* kContent = "Canvas/HomeSCreen/LevelList/Content";

// The level numbers of the list's rows, top to bottom.
std::vector<int> rowOrder(GameObject& content) {
    std::vector<int> out;
    for (size_t i = 0; i < content.childCount(); ++i)
        if (auto* b = content.child(i)->getComponent<LevelButton>()) out.push_back(b->level);
    return out;
}

struct FavCase {
    const char* name;
    std::map<int, int> stored;  // level -> stored "_Fav"
    std::vector<int> first;     // the rows that must lead, in this order
};
void PrintTo(const FavCase& c, std::ostream* os) { *os << c.name; }

class FavouritesFirstTest : public GameFixture, public ::testing::WithParamInterface<FavCase> {
protected:
    void SetUp() override {
        boot({}, [c = GetParam()](PrefStore& p) {
            LevelList list = testLevelList();
            for (auto [level, value] : c.stored) p.setInt(list.at(level)->key + "_Fav", value);
        });
    }
};

TEST_P(FavouritesFirstTest, FavouritesLeadThenEveryOtherGameByNumber) {
    const FavCase& c = GetParam();
    GameObject* content = find(kContent);
    ASSERT_NE(content, nullptr);
    std::vector<int> order = rowOrder(*content);
    ASSERT_EQ(order.size(), 31u);
    std::vector<int> lead(order.begin(), order.begin() + long(c.first.size()));
    EXPECT_EQ(lead, c.first);
    std::vector<int> rest(order.begin() + long(c.first.size()), order.end());
    EXPECT_TRUE(std::is_sorted(rest.begin(), rest.end()));
    for (int level : c.first) {
        bool favourite = c.stored.count(level) && c.stored.at(level) != 5000;
        EXPECT_EQ(shown(std::string(kContent) + "/Level " + std::to_string(level) + "/Favourite"), favourite) << level;
    }
    // The order is the one drawn: the first row sits highest on screen.
    Rect top = rectOf(*content->child(0)).screenRect(), next = rectOf(*content->child(1)).screenRect();
    EXPECT_LT(top.y, next.y);
    // Shown again after a reload, the list keeps the same order.
    ui().ResetGame();
    step(2);
    EXPECT_EQ(rowOrder(*find(kContent)), order);
}

INSTANTIATE_TEST_SUITE_P(
    StoredValues, FavouritesFirstTest,
    ::testing::Values(FavCase{"NoneStored", {}, {0, 1, 2}}, FavCase{"NotAFavourite", {{6, 5000}}, {0, 1, 2}},
                      FavCase{"OneFavourite", {{12, 1000}}, {12, 0, 1}},
                      FavCase{"TwoByNumberNotByWhenShown", {{20, 1000}, {7, 1000}}, {7, 20, 0}},
                      FavCase{"AnyValueButFiveThousand", {{9, -3}, {4, 1}, {2, 5000}}, {4, 9, 0, 1, 2, 3}},
                      FavCase{"TheLastGame", {{30, 1000}}, {30, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class LevelButtonTest : public GameFixture {};

TEST_F(LevelButtonTest, FavouriteToggleMovesTheGameToTheTopAndBack) {
    open(9);
    press("Canvas/choicePanel/Card/FavouriteBtn");
    EXPECT_EQ(prefs().getInt("PoolBall_Fav"), 1000);
    press("Canvas/choicePanel/Card/BackBtn");
    step(2);
    EXPECT_EQ(rowOrder(*find(kContent)).front(), 9);
    EXPECT_TRUE(shown(std::string(kContent) + "/Level 9/Favourite"));
    open(9);
    press("Canvas/choicePanel/Card/FavouriteBtn");
    EXPECT_EQ(prefs().getInt("PoolBall_Fav"), 5000);
    press("Canvas/choicePanel/Card/BackBtn");
    step(2);
    std::vector<int> order = rowOrder(*find(kContent));
    EXPECT_EQ(order[9], 9);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

// The product's own rewarded ad: the local "Unlock this game?" panel.
class LockedGameTest : public GameFixture {
protected:
    void SetUp() override {
        localAds = true;
        lockBadges = productLockBadges();
        boot();
    }
    static constexpr int kLocked = 3;  // Knife Hit carries a lock badge
    std::string row() { return std::string(kContent) + "/Level " + std::to_string(kLocked); }
};

TEST_F(LockedGameTest, OpensOnlyAfterTheUnlockIsConfirmed) {
    ASSERT_TRUE(hasLockBadge(rt(), kLocked));
    auto* button = component<LevelButton>(row());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Locked());
    EXPECT_TRUE(shown(row() + "/Lock"));

    press(row());
    EXPECT_TRUE(shown("AdsManager/RewardPanel"));
    EXPECT_FALSE(shown("Canvas/choicePanel"));
    press("AdsManager/RewardPanel/Cancel");
    EXPECT_FALSE(shown("AdsManager/RewardPanel"));
    EXPECT_FALSE(shown("Canvas/choicePanel"));
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_EQ(prefs().getInt("KnifeHit_Locked", 1), 1);
    EXPECT_EQ(countOf("event", "rew_KnifeHit_unlock"), 0);
    EXPECT_TRUE(button->Locked());

    press(row());
    ASSERT_TRUE(shown("AdsManager/RewardPanel"));
    press("AdsManager/RewardPanel/Confirm");
    EXPECT_TRUE(shown("Canvas/choicePanel"));
    EXPECT_EQ(gm().CurLevel, kLocked);
    EXPECT_EQ(prefs().getInt("KnifeHit_Locked", 1), 0);
    EXPECT_EQ(countOf("event", "rew_KnifeHit_unlock"), 1);

    // Back home, the badge is gone and the game opens at once.
    press("Canvas/choicePanel/Card/BackBtn");
    step(2);
    EXPECT_FALSE(shown(row() + "/Lock"));
    press(row());
    EXPECT_FALSE(shown("AdsManager/RewardPanel"));
    EXPECT_TRUE(shown("Canvas/choicePanel"));
    EXPECT_EQ(countOf("event", "rew_KnifeHit_unlock"), 1);
}

TEST_F(LockedGameTest, AButtonWithoutABadgeIsNeverLocked) {
    // Stored as locked, but Pull the Rope has no badge.
    prefs().setInt("PullTheRope_Locked", 1);
    ui().ResetGame();
    step(2);
    ASSERT_FALSE(hasLockBadge(rt(), 4));
    std::string r = std::string(kContent) + "/Level 4";
    EXPECT_EQ(find(r + "/Lock"), nullptr);
    EXPECT_FALSE(component<LevelButton>(r)->Locked());
    press(r);
    EXPECT_FALSE(shown("AdsManager/RewardPanel"));
    EXPECT_TRUE(shown("Canvas/choicePanel"));
}

// A list with games not built yet: they show, greyed, and cannot be opened.
class ComingSoonTest : public GameFixture {
protected:
    void SetUp() override {
        levels = [] {
            LevelList list = allLevels();
            for (int i : {0, 1, 2, 4}) list.registerLevel(i, buildLevelDummy);
            return list;
        };
        lockBadges = productLockBadges();
        boot();
    }
};

TEST_F(ComingSoonTest, UnbuiltGamesShowComingSoonAndDoNotOpen) {
    std::string soon = std::string(kContent) + "/Level 3";
    EXPECT_EQ(labelText(soon + "/Soon/Label"), "Coming soon");
    EXPECT_EQ(find(soon)->getComponent<Button>(), nullptr);
    EXPECT_EQ(find(soon + "/Lock"), nullptr);  // a badge game, but no unlock for a game not there
    EXPECT_FALSE(shown(soon + "/Red"));
    EXPECT_EQ(find(std::string(kContent) + "/Level 2/Soon"), nullptr);
    press(soon);
    step(2);
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_FALSE(shown("Canvas/choicePanel"));
    EXPECT_FALSE(shown("AdsManager/RewardPanel"));
    EXPECT_EQ(gm().levelRoot(3), nullptr);
    // Even asked directly, as if locked, no ad is offered for it.
    gm().LoadLevelByHomeScreen(3, true);
    EXPECT_FALSE(shown("AdsManager/RewardPanel"));
    EXPECT_EQ(ads.rewardedShown, 0);
}

TEST_F(LevelButtonTest, AFlickScrollsOnAfterTheFingerLifts) {
    ScrollView* list = ui()._contentTransform.get();
    ASSERT_NE(list, nullptr);
    Rect r = rectOf(*list).screenRect();
    Vec2 from{r.x + r.w / 2, r.y + r.h * 0.8f};
    engine->input().pointerDown(1, from);
    step();
    for (int i = 1; i <= 6; ++i) {
        engine->input().pointerMove(1, from - Vec2{0, 25.0f * float(i)});
        step();
    }
    engine->input().pointerUp(1);
    step();
    float released = list->scrollPosition();
    float speed = list->velocity();
    EXPECT_GT(speed, 0);
    wait(0.25f);
    float coasting = list->scrollPosition();
    EXPECT_GT(coasting, released + 20);  // still moving on its own
    wait(3.0f);
    EXPECT_LT(list->velocity(), speed * 0.01f);  // it has all but stopped
    EXPECT_GE(list->scrollPosition(), coasting);
    EXPECT_LE(list->scrollPosition(), list->maxScroll());
    // A drag over the rows opens nothing.
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_FALSE(shown("Canvas/choicePanel"));
}

}  // namespace
}  // namespace fo::game::testing
