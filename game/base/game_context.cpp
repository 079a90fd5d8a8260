/*
 * Keeps one GameContext in the runtime under a single key, and answers with an empty list or no
 * badge while none is installed.
 */
#include "game/base/game_context.hpp"

#include <memory>

#include "engine/core/runtime.hpp"

namespace fo::game {

namespace {
constexpr const char* kKey = "faceoff.game";
}

void installGameContext(Runtime& rt, LevelList levels, std::vector<int> lockBadges) {
    auto ctx = std::make_shared<GameContext>();
    ctx->levels = std::move(levels);
    ctx->lockBadges = std::move(lockBadges);
    rt.setValue(kKey, ctx);
}

const LevelList& levelListOf(Runtime& rt) {
    // Static because the function returns a reference, which must outlive the call even without a
    // context.
    static const LevelList empty;
    auto* ctx = rt.value<GameContext>(kKey);
    return ctx ? ctx->levels : empty;
}

bool hasLockBadge(Runtime& rt, int level) {
    auto* ctx = rt.value<GameContext>(kKey);
    if (!ctx) return false;
    for (int l : ctx->lockBadges)
        if (l == level) return true;
    return false;
}

}  // namespace fo::game
