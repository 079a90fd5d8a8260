// The advertising hooks: the one persistent object of the game (it survives scene
// reloads), with the loading panel shown before an ad and the local rewarded-ad panel.
//
// One ad flow runs at a time (an in-level pause, a between-matches panel, or a rewarded
// ad); a second call while one runs is ignored with a line in the "ad" log, so a double
// exit tap cannot start two panels or two reloads, and a second in-level call cannot
// unpause a showing ad. Every game-scene start ends any flow the old scene left and sets
// the time scale back to 1. The panel's fill runs on real time, so it moves while the game
// is paused.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "game/services/ad_network.hpp"
#include "game/services/ad_pacing.hpp"

namespace fo {
class Image;
class Label;
}  // namespace fo

namespace fo::game {

class AdsManager : public Component {
public:
    static constexpr float kInLevelDefaultDelay = 1.0f;
    static constexpr float kInLevelFill = 0.25f;
    static constexpr float kBetweenMatchesFill = 3.0f;
    static constexpr float kInterstitialDelay = 0.8f;

    enum class Flow { None, InLevelDelay, InLevel, BetweenMatches, Rewarded };

    // The instance, or null when the game has not made it yet.
    static AdsManager* instance(Runtime& rt);
    // The instance, made (with its panels, surviving every reload) the first time.
    static AdsManager& ensure(Runtime& rt);

    // Pacing: false for timeToShowAd (15 s) after start, then true until an interstitial
    // closes or a between-matches flow uses it; true again abTestBasedAdTime (20 s) later.
    bool canShowAd();
    AdPacing& pacing() { return pacing_; }
    // No interstitial while this is above 0; the home screen sets it to 60 the first time.
    float FirstTimeMinimunVal = 0;

    // An interstitial whose close never arrives is given up on after this long (real
    // seconds), so the game cannot stay paused for ever.
    float interstitialTimeout = 45.0f;

    Handle<GameObject> LoadingPanel;
    Handle<Image> dummyfillImage;
    Handle<GameObject> rewardPanel;  // "Unlock this game?" with confirm and cancel

    // A mid-game interstitial chance after `t` seconds (1 s by default).
    void AdInLevel() { AdInLevel(kInLevelDefaultDelay); }
    void AdInLevel(float t);
    // The between-matches loading panel (3 s, with an interstitial 0.8 s in when paced);
    // with isInGameAd false it ends in a reload of the game scene.
    void AdCallTimer(bool isInGameAd);
    // As AdCallTimer(false), but the interstitial does not wait for the pacing.
    void AdCallFixed();
    // A rewarded ad; `rewarded` runs only when the reward is earned and only if the scene
    // that asked is still the one loaded. `unlockKey`, when given, is set to 0 on the
    // reward whatever scene is loaded by then.
    // `question` is what the local panel asks (what the reward unlocks). `earned`, when
    // given, also runs on the reward whatever scene is loaded by then, before `rewarded`:
    // what the reward buys for good (stored keys other than a lock's 0, the event that
    // reports it). It is handed the runtime and must not reach into any scene.
    void ShowRewardedAd(std::function<void()> rewarded, std::string unlockKey = {},
                        std::string question = kUnlockGameQuestion, std::function<void(Runtime&)> earned = {});
    static constexpr const char* kUnlockGameQuestion = "Unlock this game?";

    void setNetwork(std::unique_ptr<AdNetwork> network);
    AdNetwork& network() { return *network_; }

    // The game scene calls this when it starts: the old scene's flow ends here.
    void sceneStarted();
    // How a between-matches flow reloads the game: the game scene hands its screens' own
    // reload in here, which answers false when there are no screens to do it. Without one
    // (or on false) the scene loaded is loaded again directly.
    std::function<bool()> reloadGameScene;

    Flow flow() const { return flow_; }
    bool interstitialShowing() const { return interstitialShowing_; }

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "AdsManager"; }

private:
    void adLog(const std::string& line);
    bool beginFlow(Flow flow, const char* call);
    void endFlow();
    bool allowedNow(bool needPacing);
    void runInLevel(uint64_t token);
    void betweenMatches(bool isInGameAd, bool fixed, const char* call);
    void requestInterstitial(uint64_t token, bool pauses);
    void interstitialEnded(uint64_t token, bool closed);
    void afterBetweenMatches(uint64_t token);
    void showPanel(bool shown);
    void startFill(float seconds, std::function<void()> done);
    void presentRewardPanel(RewardedCallbacks callbacks);
    void answerRewardPanel(bool confirmed);
    void setTimeScale(float scale);

    std::unique_ptr<AdNetwork> network_;
    AdPacing pacing_;
    Flow flow_ = Flow::None;
    uint64_t token_ = 0;  // bumped by every flow and scene start; late callbacks compare
    bool interstitialShowing_ = false;
    double interstitialSince_ = 0;
    bool pausedByAd_ = false;
    bool fillDone_ = false;
    bool reloadAtEnd_ = false;
    // A between-matches call (the exit, the end of a match) that came during an in-level
    // ad: it runs once that ad is over. Refused, it would leave the match marked over with
    // nothing ever taking the players home.
    struct Deferred {
        bool isInGameAd;
        bool fixed;
        std::string call;
    };
    std::optional<Deferred> deferred_;
    RewardedCallbacks panelCallbacks_;
    std::string panelQuestion_ = kUnlockGameQuestion;

    static inline Handle<Component> s_instance;
};

}  // namespace fo::game
