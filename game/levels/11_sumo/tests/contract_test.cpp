// Sumo push keeps every rule of the tap duel.
#include "game/kit/tap_duel/tests/tap_duel_contract.hpp"
#include "game/levels/11_sumo/tests/sumo_fixture.hpp"

namespace fo::game::testing {

INSTANTIATE_TYPED_TEST_SUITE_P(Sumo, TapDuelContract, Sumo);

}  // namespace fo::game::testing
