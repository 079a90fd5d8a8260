// When a between-matches or in-level interstitial may be offered. After the application
// starts none is for `timeToShowAd` seconds; then one may be, until an ad closes or a
// between-matches flow uses the chance up; from then on the next chance comes
// `abTestBasedAdTime` seconds later. Real (unscaled) seconds: an ad pause must not hold the
// pacing still.
#pragma once

namespace fo::game {

class AdPacing {
public:
    float timeToShowAd = 15;
    float abTestBasedAdTime = 20;

    // Brings the flag up to date for the clock `now` (seconds since start).
    void update(double now);
    bool canShowAd() const { return canShowAd_; }
    // The chance is used (an ad closed, or a between-matches flow took it): wait a full
    // interval from `now`.
    void consume(double now);
    // Seconds since the current pacing interval began, for the "not yet" debug line.
    double elapsed(double now) const { return now - intervalStart_; }
    // Seconds the current interval needs before the next chance.
    float interval() const { return consumed_ ? abTestBasedAdTime : timeToShowAd; }

private:
    bool canShowAd_ = false;
    bool consumed_ = false;
    double intervalStart_ = 0;
};

// Whether an interstitial may be requested at all: the pacing allows it, no ad-free period
// runs ("ADFree24" = 0) and the first-minute grace period is over.
bool interstitialAllowed(bool canShowAd, int adFree24, float firstTimeMinimunVal);

}  // namespace fo::game
