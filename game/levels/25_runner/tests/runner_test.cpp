#include "game/levels/25_runner/tests/runner_fixture.hpp"
