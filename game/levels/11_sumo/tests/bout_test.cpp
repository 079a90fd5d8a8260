// Bouts of sumo push played by fingers on the two tap buttons: the faster tapper pushes the
// other out and wins the bout whichever side it is.
#include "game/levels/11_sumo/tests/sumo_fixture.hpp"

namespace fo::game::testing {
namespace {

using BoutWinnerTest = BoutTest<Sumo>;

TEST_P(BoutWinnerTest, TheFasterTapperPushesTheOtherOut) {
    const BoutCase& c = GetParam();
    Level_11& g = play(false);
    tapFor(60 * 20, c.redEvery, c.blueEvery, true);
    ASSERT_FALSE(g.boutOpen()) << "no bout decided in 20 s";
    expectFirstBoutWonBy(c.redWins);
}

INSTANTIATE_TEST_SUITE_P(Sumo, BoutWinnerTest,
                         ::testing::Values(BoutCase{"RedAlone", 6, 0, true}, BoutCase{"BlueAlone", 0, 6, false},
                                           BoutCase{"RedFaster", 5, 9, true}, BoutCase{"BlueFaster", 10, 4, false},
                                           BoutCase{"RedJustFaster", 6, 7, true}),
                         boutCaseName);

}  // namespace
}  // namespace fo::game::testing
