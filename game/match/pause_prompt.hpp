// A question asked over play ("Leave this match?", "Quit Faceoff?"): the game stands still
// while it shows, and goes on at the pace it had once it is answered either way.
#pragma once

#include "engine/core/component.hpp"

namespace fo::game {

class PausePrompt : public Component {
public:
    void onEnable() override;
    void onDisable() override;
    void inspect(Inspector& out) const override;
    // Whether this question holds play paused right now.
    bool pausing() const { return paused_; }
    std::string typeName() const override { return "PausePrompt"; }

private:
    float resumeScale_ = 1;
    bool paused_ = false;
};

}  // namespace fo::game
