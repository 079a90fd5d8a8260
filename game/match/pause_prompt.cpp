#include "game/match/pause_prompt.hpp"

#include "engine/core/runtime.hpp"

namespace fo::game {

void PausePrompt::onEnable() {
    if (paused_) return;
    float& scale = runtime().time().timeScale;
    resumeScale_ = scale;
    scale = 0;
    paused_ = true;
}

void PausePrompt::onDisable() {
    if (!paused_) return;
    paused_ = false;
    float& scale = runtime().time().timeScale;
    // Only our own pause is lifted: whoever changed the pace meanwhile keeps theirs.
    if (scale == 0) scale = resumeScale_;
}

void PausePrompt::inspect(Inspector& out) const { out.field("paused", paused_); }

}  // namespace fo::game
