// What the advertising hooks ask of an ad network. The product has none: no interstitial is
// ever ready, and a rewarded ad is the game's own "Unlock this game?" panel. Tests plug in
// a network whose answers they control.
#pragma once

#include <functional>

namespace fo::game {

struct InterstitialCallbacks {
    std::function<void()> onClosed;  // the player closed it
    std::function<void()> onFailed;  // it could not be shown after all
};

struct RewardedCallbacks {
    std::function<void()> onReward;  // the player earned the reward
    std::function<void()> onClosed;  // it ended (after a reward or without one)
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual bool interstitialReady() const = 0;
    // Called only when ready; exactly one of the callbacks should follow, some time later.
    virtual void showInterstitial(InterstitialCallbacks callbacks) = 0;
    virtual bool rewardedReady() const = 0;
    virtual void showRewarded(RewardedCallbacks callbacks) = 0;
};

// The product's network: no interstitials; a rewarded ad is presented by `presenter`
// (the advertising object's local panel with its confirm and cancel buttons).
class LocalAdNetwork final : public AdNetwork {
public:
    explicit LocalAdNetwork(std::function<void(RewardedCallbacks)> presenter) : presenter_(std::move(presenter)) {}
    bool interstitialReady() const override { return false; }
    void showInterstitial(InterstitialCallbacks callbacks) override {
        if (callbacks.onFailed) callbacks.onFailed();
    }
    bool rewardedReady() const override { return static_cast<bool>(presenter_); }
    void showRewarded(RewardedCallbacks callbacks) override { presenter_(std::move(callbacks)); }

private:
    std::function<void(RewardedCallbacks)> presenter_;
};

}  // namespace fo::game
