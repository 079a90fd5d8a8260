// Bouts of pull the rope played by fingers on the two tap buttons. Each heave pulls away
// from the other side and the rope drags the other along, so the faster tapper wins the
// bout whichever side it is, gaining ground as the other is dragged toward the mud; and the
// winner's confetti shows until the next bout.
#include "game/levels/05_pull_the_rope/tests/rope_fixture.hpp"

namespace fo::game::testing {
namespace {

using BoutWinnerTest = BoutTest<PullTheRope>;

TEST_P(BoutWinnerTest, TheFasterTapperDragsTheOtherIntoTheMud) {
    const BoutCase& c = GetParam();
    Level_05& g = play(false);
    tapFor(60 * 20, c.redEvery, c.blueEvery, true);
    ASSERT_FALSE(g.boutOpen()) << "no bout decided in 20 s";
    expectFirstBoutWonBy(c.redWins);
    Level_05_Sumo& winner = side(c.redWins);
    Level_05_Sumo& loser = side(!c.redWins);
    // The winner gained ground away from the middle; the loser was pulled toward it.
    EXPECT_GT(std::fabs(winner.y()), std::fabs(winner.startPos.y));
    EXPECT_LT(std::fabs(loser.y()), std::fabs(loser.startPos.y));
    EXPECT_TRUE(shown(winner.winParticles.get()->gameObject().handle()));
    EXPECT_FALSE(shown(loser.winParticles.get()->gameObject().handle()));
}

INSTANTIATE_TEST_SUITE_P(Rope, BoutWinnerTest,
                         ::testing::Values(BoutCase{"RedAlone", 6, 0, true}, BoutCase{"BlueAlone", 0, 6, false},
                                           BoutCase{"RedFaster", 5, 9, true}, BoutCase{"BlueFaster", 10, 4, false},
                                           BoutCase{"BlueJustFaster", 7, 6, false}),
                         boutCaseName);

TEST_F(RopeTest, TheWinnersConfettiIsPutAwayForTheNextBout) {
    Level_05& g = play(false);
    tapFor(60 * 10, 5, 0, true);
    ASSERT_FALSE(g.boutOpen());
    ASSERT_TRUE(shown(red().winParticles.get()->gameObject().handle()));
    wait(1.1f);
    ASSERT_TRUE(g.boutOpen());
    EXPECT_FALSE(shown(red().winParticles.get()->gameObject().handle()));
}

}  // namespace
}  // namespace fo::game::testing
