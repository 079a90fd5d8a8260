// The rating prompt's two buttons. The first answer counts: "Rate us" (after a second:
// remember the player rated, start the review request, hide the prompt) or "Not now"
// (hide the prompt after `wait`); later taps of either do nothing, so a double tap cannot
// start two requests. While the prompt is up the UIManager holds the scene reload, and
// after it also waits for the review request to end (see UIManager::RateUsRoutine).
#pragma once

#include "engine/core/component.hpp"

namespace fo::game {

class RateUS : public Component {
public:
    static constexpr float kRateDelay = 1.0f;

    void GoTORateUS();
    void Close(float wait);
    bool answered() const { return answered_; }

    void onEnable() override;
    void inspect(Inspector& out) const override { out.field("answered", answered_); }
    std::string typeName() const override { return "RateUS"; }

private:
    bool claimAnswer(const char* call);
    void hide();

    bool answered_ = false;
};

}  // namespace fo::game
