// Pull the rope keeps every rule of the tap duel.
#include "game/kit/tap_duel/tests/tap_duel_contract.hpp"
#include "game/levels/05_pull_the_rope/tests/rope_fixture.hpp"

namespace fo::game::testing {

INSTANTIATE_TYPED_TEST_SUITE_P(PullTheRope, TapDuelContract, PullTheRope);

}  // namespace fo::game::testing
