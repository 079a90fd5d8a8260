// The computer flying blue: what enters its look-ahead zone is queued collider by collider
// and dropped as it passes; how often it reads what comes right at each difficulty; and whole
// matches against it, which always reach their decision, Hard's going worse for red.
#include <cmath>

#include "game/levels/21_space_kill/tests/jetpack_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace jetpack;

TEST_F(JetpackTest, TheComputerQueuesWhatComesAndDropsItAsItPasses) {
    playQuiet(true);
    const int before = ai().a;
    // A line of five coins coming down blue's lane toward its rider.
    Level_21_SpawnOb& coins = place(kCoinLine, false, {-2.0f, -rowHeightOf(2)});
    step(2);
    EXPECT_EQ(int(ai().targetSpawnOb.size()), 5) << "one entry for each of its coins";
    EXPECT_EQ(ai().a - before, 5);
    ASSERT_TRUE(waitFor([&] { return ai().targetSpawnOb.empty(); }, 3.0f)) << "the coins never left the queue";
    EXPECT_TRUE(coins.collider2Ds.empty()) << "each passed collider struck off";

    // Something queued and then taken away altogether is dropped as well.
    Level_21_SpawnOb& mine = place(kMine, false, {-2.0f, -rowHeightOf(4)});
    step(2);
    ASSERT_EQ(ai().targetSpawnOb.size(), 1u);
    rt().scene().destroy(mine.gameObject());
    step(2);
    EXPECT_TRUE(ai().targetSpawnOb.empty());
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

// Red's lane feeds nothing to the computer, nor does anything in two-player play.
TEST_F(JetpackTest, TheComputerLooksOnlyAtBluesLaneAndOnlyInItsOwnMatch) {
    playQuiet(true);
    place(kCoinLine, true, {2.0f, rowHeightOf(2)});
    step(3);
    EXPECT_TRUE(ai().targetSpawnOb.empty());

    boot();
    playQuiet(false);
    place(kCoinLine, false, {-2.0f, -rowHeightOf(2)});
    step(3);
    EXPECT_TRUE(ai().targetSpawnOb.empty());
    EXPECT_FALSE(ai().enabledZone());
}

struct ExactCase {
    Difficulty difficulty;
    double share;  // of things read right
};

class Exactness : public JetpackTest, public ::testing::WithParamInterface<ExactCase> {};

// Over many things met in turn: Easy right two times in three, Medium seven in nine, Hard
// always, so each difficulty plays better than the one below it.
TEST_P(Exactness, ReadsThingsRightAsOftenAsItsDifficultySays) {
    const ExactCase& c = GetParam();
    constexpr int kThings = 9000;
    int right = 0;
    for (int i = 1; i <= kThings; ++i) {
        ai().a = i;
        switch (c.difficulty) {
            case Difficulty::Easy: ai().MakeRandomMove(); break;
            case Difficulty::Medium: ai().MakeMediumMove(); break;
            case Difficulty::Hard: ai().MakeHardMove(); break;
        }
        right += ai().isExact ? 1 : 0;
    }
    EXPECT_NEAR(double(right) / kThings, c.share, 0.015);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Exactness,
                         ::testing::Values(ExactCase{Difficulty::Easy, 2.0 / 3}, ExactCase{Difficulty::Medium, 7.0 / 9},
                                           ExactCase{Difficulty::Hard, 1.0}),
                         [](const auto& info) { return std::string(difficultyName(info.param.difficulty)); });

// Red played as a person would: it acts on what it has seen for a quarter of a second, flying
// to the row of the next coins in its lane and out of the row of the next obstacle.
class ReactingRed {
public:
    static constexpr float kReaction = 0.25f;

    explicit ReactingRed(JetpackTest& t) : t_(t) {}

    // One frame's decision: hold the button, or let it go.
    void act() {
        const Vec2 me = t_.rider(true).transform().position2D();
        const float edge = t_.game().allBounds[1].get()->transform().position().x;
        for (Level_21_SpawnOb* ob : t_.spawner().spawned()) {
            if (!ob->isRed || ob->transform().position().x > edge + 0.3f) continue;
            bool known = false;
            for (const Seen& s : seen_) known = known || s.ob.get() == ob;
            if (!known) seen_.push_back({Handle<Level_21_SpawnOb>(ob), t_.now()});
        }
        const Level_21_SpawnOb* next = nullptr;
        for (const Seen& s : seen_) {
            const Level_21_SpawnOb* ob = s.ob.get();
            if (!ob || t_.now() - s.since < kReaction || ob->transform().position().x + 1.1f < me.x) continue;
            bool live = false;
            for (const Handle<Collider2D>& c : ob->collider2Ds) live = live || (c.get() && c.get()->isActiveAndEnabled());
            if (live && (!next || ob->transform().position().x < next->transform().position().x)) next = ob;
        }
        float want = kMiddleRowY;
        if (next) {
            const float y = next->transform().position().y;
            if (next->canCollect) want = y;
            else want = std::fabs(y - me.y) < 0.9f ? (y > kMiddleRowY ? y - 1.3f : y + 1.3f) : me.y;
        }
        hold(want > me.y + 0.05f);
    }
    void hold(bool on) {
        if (on == holding_) return;
        t_.key(JetpackTest::buttonKey(true), on);
        holding_ = on;
    }

private:
    struct Seen {
        Handle<Level_21_SpawnOb> ob;
        float since;
    };
    JetpackTest& t_;
    std::vector<Seen> seen_;
    bool holding_ = false;
};

// Whole matches against the computer at each difficulty, red played as above: each reaches
// its one decision when the clock runs out, and Hard, whose scroll outpaces a person's
// reaction more than the computer's, leaves red clearly less of a lead than Easy.
TEST_F(JetpackTest, MatchesAgainstTheComputerEndAndHardIsHarderThanEasy) {
    constexpr int kSeeds = 12;
    float margin[3] = {0, 0, 0}, red[3] = {0, 0, 0}, blue[3] = {0, 0, 0};
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE("difficulty " + std::string(difficultyName(d)) + " seed " + std::to_string(seed));
            boot(seed);
            play(true, d);
            const float began = now();
            ReactingRed player(*this);
            while (!decided() && now() - began < 60) {
                player.act();
                step();
            }
            player.hold(false);
            ASSERT_TRUE(decided()) << "the match never ended";
            EXPECT_NEAR(now() - began, float(game().winTimer), 0.2f);
            EXPECT_EQ(winScreens(), 1);
            EXPECT_GT(ai().a, 20) << "the computer met nothing";
            const int i = static_cast<int>(d);
            red[i] += float(count(true)) / kSeeds;
            blue[i] += float(count(false)) / kSeeds;
            margin[i] += float(count(true) - count(false)) / kSeeds;
        }
    }
    printf("coins, red : blue, on average: Easy %.1f : %.1f, Medium %.1f : %.1f, Hard %.1f : %.1f\n", red[0], blue[0],
           red[1], blue[1], red[2], blue[2]);
    EXPECT_GT(margin[0], margin[2] + 5) << "red's lead: Easy " << margin[0] << ", Hard " << margin[2];
}

// Nobody at the red end: the computer's match still comes to its end, on time.
TEST_F(JetpackTest, AnIdleRedSideStillMeetsTheEnd) {
    play(true, Difficulty::Hard);
    const float began = now();
    ASSERT_TRUE(waitFor([&] { return decided(); }, 50));
    EXPECT_NEAR(now() - began, float(game().winTimer), 0.2f);
    EXPECT_EQ(winScreens(), 1);
}

}  // namespace
}  // namespace fo::game::testing
