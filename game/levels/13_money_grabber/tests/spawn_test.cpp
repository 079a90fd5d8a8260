// The spawner: the first piece a second after the countdown, then one every 3 s up to 4 on
// the table, a full table looked at again every 2 s, a banknote one time in four; every piece
// wholly on the table and clear of both safes, on any screen, knowing its controller from
// the moment it appears; and a table walled in, so no piece leaves it for good.
#include <map>

#include "game/levels/13_money_grabber/tests/money_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace money;

TEST_F(MoneyTest, MoneyComesASecondAfterTheCountdownThenEveryThreeSecondsUpToFour) {
    open();
    chooseMode(false);
    const float chosen = now();
    std::vector<float> spawns;
    size_t seen = 0;
    auto watch = [&](float until) {
        while (now() - chosen < until) {
            step();
            if (pieces().size() > seen) spawns.push_back(now() - chosen);
            seen = pieces().size();
        }
    };
    watch(19.0f);
    ASSERT_EQ(spawns.size(), 4u) << "at most four on the table";
    const float countdown = gm().countDownTime;
    for (size_t i = 0; i < spawns.size(); ++i)
        EXPECT_NEAR(spawns[i], countdown + kFirstSpawn + kSpawnEvery * float(i), 2 * Engine::kHeadlessFrame) << i;
    // Full since the fourth: looked at again every two seconds, so a place freed just after
    // a look is filled at the next one.
    const float fourth = spawns.back();
    const float retry = fourth + kSpawnEvery + 3 * kFullRetry;  // the looks at +3, +5, +7, +9
    ASSERT_LT(now() - chosen, retry);
    spawner().OnPickMoney(*pieces().front());
    step();
    seen = pieces().size();
    EXPECT_EQ(seen, 3u);
    spawns.clear();
    watch(retry + 0.5f);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_NEAR(spawns[0], retry, 2 * Engine::kHeadlessFrame);
}

TEST_F(MoneyTest, ABanknoteComesOneTimeInFour) {
    quietMatch();
    int notes = 0;
    constexpr int kSpawns = 400;
    for (int i = 0; i < kSpawns; ++i) {
        spawner().SpawnMoney();
        ASSERT_EQ(pieces().size(), 1u);
        notes += pieces().front()->isCash() ? 1 : 0;
        EXPECT_EQ(pieces().front()->scoreValue, pieces().front()->isCash() ? kCashValue : kCoinValue);
        spawner().Clear();
        step();
    }
    EXPECT_NEAR(float(notes) / kSpawns, kCashChance, 0.06f);
}

// Every piece lies wholly on the table, clear of both safes, and knows its controller and
// its spawner before anyone touches it.
TEST_F(MoneyTest, EveryPieceAppearsOnTheTableClearOfTheSafesAndKnowsItsGame) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 2340}, std::pair{1080, 1440}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        boot(7, w, h);
        quietMatch();
        const float halfWidth = game().CurrentAspectRatio() * game().AdjustedSize();
        const float redInner = safe(true).y + kSafeHalfHeight, blueInner = safe(false).y - kSafeHalfHeight;
        EXPECT_NEAR(safe(true).y, game().bannerSize - game().AdjustedSize(), 1e-4f);
        EXPECT_NEAR(safe(false).y, game().AdjustedSize() - game().bannerSize / 3, 1e-4f);
        EXPECT_GT(spawner().spawnReach, 3.5f) << "the disc is not shrunk where it fits";
        for (int i = 0; i < 300; ++i) {
            spawner().SpawnMoney();
            Level_13_Money* m = pieces().front();
            const Vec2 p = at(*m);
            EXPECT_LE(std::fabs(p.x) + kPieceReach, halfWidth + 1e-4f) << p.x;
            EXPECT_GE(p.y - kPieceReach, redInner - 1e-4f) << p.y;
            EXPECT_LE(p.y + kPieceReach, blueInner + 1e-4f) << p.y;
            EXPECT_LE(p.length(), kSpawnFar + 1e-4f);
            EXPECT_EQ(m->level.get(), &game());
            EXPECT_EQ(m->dragController.get(), &spawner());
            spawner().Clear();
            step();
        }
    }
    // Where a table were too narrow for the disc, the disc shrinks to fit.
    EXPECT_NEAR(spawnReach(3.0f, 6.5f, 7.5f), 3.0f - kPieceReach, 1e-6f);
    EXPECT_NEAR(spawnPoint({1, 0}, kSpawnFar, 2.0f).length(), 2.0f, 1e-6f);
    EXPECT_NEAR(spawnPoint({0, 1}, kSpawnNear, 8.0f).length(), kSpawnNear, 1e-6f);
}

// A piece nobody has grabbed, knocked into a safe by another, is banked like any other.
TEST_F(MoneyTest, APieceKnockedIntoASafeByAnotherIsBanked) {
    quietMatch();
    Level_13_Money& still = place(false, beforeSafe(true, kCoinRadius + 0.05f));
    const Handle<Level_13_Money> stillOne(&still);
    ASSERT_TRUE(still.draggingLines.empty());
    const Vec2 from = beforeSafe(true, 2.5f);
    place(false, from);
    drag(kRedFinger, from, {0, safe(true).y - 1.2f}, 0.3f);
    wait(1.5f);
    EXPECT_GE(total(true), 1);
    EXPECT_TRUE(gone(stillOne)) << "banked and flown into the slot";
    EXPECT_EQ(count("error"), 0u);
}

// Walls at the screen's edges and the counters' rims keep every piece on the table: a
// finger that pulls past an edge only presses the piece against it, and nothing reaches the
// corners behind the counters where the totals and the in-game buttons are.
TEST_F(MoneyTest, NoPieceLeavesTheTable) {
    quietMatch();
    const float halfWidth = game().CurrentAspectRatio() * game().AdjustedSize();
    Level_13_Money& left = place(false, {-2, -2});
    drag(kRedFinger, {-2, -2}, {-halfWidth - 3, -2}, 0.3f);
    wait(0.8f);
    EXPECT_GE(at(left).x, -halfWidth + kCoinRadius - 0.05f);
    // Pulled to the bottom right corner from the side, it comes to rest on red's counter rim.
    Level_13_Money& corner = place(true, {3.5f, -3});
    down(kBlueFinger, {3.5f, -3});
    step();
    fingerMove(kBlueFinger, {539, 959});
    wait(2.0f);
    fingerUp(kBlueFinger);
    step();
    EXPECT_LE(at(corner).x, halfWidth - kCashSize.x / 2 + 0.05f);
    EXPECT_GE(at(corner).y, safe(true).y + kSafeHalfHeight + kCashSize.y / 2 - 0.05f);
    EXPECT_FALSE(corner.banked());
    // Up past blue's end the same.
    Level_13_Money& top = place(false, {-3.5f, 3});
    drag(kRedFinger, {-3.5f, 3}, {-halfWidth - 1, game().AdjustedSize() + 3}, 0.3f);
    wait(0.8f);
    EXPECT_LE(at(top).y, safe(false).y - kSafeHalfHeight - kCoinRadius + 0.05f);
    EXPECT_EQ(total(true) + total(false), 0);
}

}  // namespace
}  // namespace fo::game::testing
