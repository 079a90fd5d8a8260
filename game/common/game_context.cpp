/*
 * Keeps the level list as a value of the runtime under a single key, so readers need only the
 * runtime to find it.
 */
#include "game/common/game_context.hpp"

#include <memory>

#include "engine/core/runtime.hpp"

namespace fo::game {

namespace {
constexpr const char* kKey = "faceoff.game";
}

void installGameContext(Runtime& rt, LevelList levels) {
    auto ctx = std::make_shared<GameContext>();
    ctx->levels = std::move(levels);
    rt.setValue(kKey, ctx);
}

const LevelList& levelListOf(Runtime& rt) {
    // Static, so the returned reference stays valid after the call.
    static const LevelList empty;
    auto* ctx = rt.value<GameContext>(kKey);
    return ctx ? ctx->levels : empty;
}

}  // namespace fo::game
