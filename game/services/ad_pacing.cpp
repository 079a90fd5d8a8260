/*
 * Raises the flag once the current interval has fully run out, and keeps it raised until a consume
 * starts the next wait.
 */
#include "game/services/ad_pacing.hpp"

namespace fo::game {

void AdPacing::update(double now) {
    if (!canShowAd_ && now - intervalStart_ >= interval()) canShowAd_ = true;
}

void AdPacing::consume(double now) {
    canShowAd_ = false;
    consumed_ = true;
    intervalStart_ = now;
}

bool interstitialAllowed(bool canShowAd, int adFree24, float firstTimeMinimunVal) {
    return canShowAd && adFree24 == 0 && firstTimeMinimunVal <= 0;
}

}  // namespace fo::game
