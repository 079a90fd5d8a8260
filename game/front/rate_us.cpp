/*
 * Turns the prompt's two buttons into delayed actions guarded by one flag. Both go through
 * claimAnswer, which lets the first tap pass and refuses the others until onEnable clears the
 * flag.
 */
#include "game/front/rate_us.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/harness/services.hpp"
#include "game/base/pref_keys.hpp"
#include "game/services/in_app_review_manager.hpp"

namespace fo::game {

void RateUS::onEnable() {
    // A prompt shown afresh takes a new answer, unless the last one is still on its way.
    if (!isInvoking()) answered_ = false;
}

bool RateUS::claimAnswer(const char* call) {
    if (answered_) {
        log().debug(std::string("RateUS: ") + call + " ignored: the prompt is already answered");
        return false;
    }
    answered_ = true;
    return true;
}

void RateUS::GoTORateUS() {
    if (!claimAnswer("GoTORateUS")) return;
    invoke("_GoTORateUS", kRateDelay, [this] {
        // Stored before the review is asked for, so the answer is kept even when there is no
        // review manager.
        Services::of(runtime()).prefs.setInt(keys::kRateUs, 1);
        if (InAppReviewManager* r = InAppReviewManager::Instance(runtime())) r->Review();
        hide();
    });
}

void RateUS::Close(float wait) {
    if (!claimAnswer("Close")) return;
    // A negative, infinite or NaN wait becomes 0, so the prompt still closes.
    float delay = std::isfinite(wait) && wait > 0 ? wait : 0.0f;
    invoke("_Close", delay, [this] { hide(); });
}

void RateUS::hide() { gameObject().setActive(false); }

}  // namespace fo::game
