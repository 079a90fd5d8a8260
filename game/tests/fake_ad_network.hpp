// An ad network whose answers the tests control: whether an interstitial or a rewarded ad
// is ready, and when (or whether) it closes, fails or pays out.
#pragma once

#include "game/services/ad_network.hpp"

namespace fo::game::testing {

class FakeAdNetwork final : public AdNetwork {
public:
    struct State {
        bool interstitialReady = false;
        bool rewardedReady = true;
        int interstitialsShown = 0;
        int rewardedShown = 0;
        InterstitialCallbacks interstitial;
        RewardedCallbacks rewarded;
    };
    explicit FakeAdNetwork(State& state) : s_(state) {}

    bool interstitialReady() const override { return s_.interstitialReady; }
    void showInterstitial(InterstitialCallbacks cb) override {
        ++s_.interstitialsShown;
        s_.interstitial = std::move(cb);
    }
    bool rewardedReady() const override { return s_.rewardedReady; }
    void showRewarded(RewardedCallbacks cb) override {
        ++s_.rewardedShown;
        s_.rewarded = std::move(cb);
    }

    // What the player (or the network) does next.
    static void close(State& s) { fire(s.interstitial.onClosed); }
    static void fail(State& s) { fire(s.interstitial.onFailed); }
    static void reward(State& s) {
        fire(s.rewarded.onReward);
        fire(s.rewarded.onClosed);
    }
    static void closeRewardedEarly(State& s) { fire(s.rewarded.onClosed); }

private:
    static void fire(std::function<void()>& f) {
        auto copy = std::move(f);
        f = nullptr;
        if (copy) copy();
    }
    State& s_;
};

}  // namespace fo::game::testing
