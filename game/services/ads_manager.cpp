/*
 * Runs the game's ad moments as a small state machine: flow_ says which flow is running, and
 * token_ marks the callbacks that belong to it. A flow pairs two independent events, the bar's
 * fill and the interstitial's answer, and whichever comes last ends it, with fillDone_ and
 * interstitialShowing_ recording what has happened so far. Asynchronous steps capture the token
 * when they are scheduled and do nothing if it has moved on. ensure() builds the object, its two
 * panels and the default network, and sceneStarted() returns the flow state to idle. Pacing is
 * consulted before an in-level ad and consumed when an ad closes or a paced between-matches flow
 * begins.
 */
#include "game/services/ads_manager.hpp"

#include <cstdio>

#include "engine/core/runtime.hpp"
#include "engine/harness/services.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/base/pref_keys.hpp"

namespace fo::game {

namespace {

constexpr Color kPanelShade = Color::rgb(18, 20, 28, 235);
constexpr Color kBarTrack = Color::rgb(60, 64, 80);
constexpr Color kBarFill = Color::rgb(250, 205, 50);

// The names feed the log lines and inspect(); "?" is reached only by a value outside the enum.
const char* flowName(AdsManager::Flow f) {
    switch (f) {
        case AdsManager::Flow::None: return "None";
        case AdsManager::Flow::InLevelDelay: return "InLevelDelay";
        case AdsManager::Flow::InLevel: return "InLevel";
        case AdsManager::Flow::BetweenMatches: return "BetweenMatches";
        case AdsManager::Flow::Rewarded: return "Rewarded";
    }
    return "?";
}

// A caption that reads the right way up from both ends: one copy for each side.
void twoSidedCaption(GameObject& parent, const std::string& name, const std::string& text, float size, float y) {
    Label& bottom = makeLabel(parent, name, text, size);
    // The two copies mirror each other about the centre: with y = 260 this one sits at -260 and
    // the turned one at +260.
    rectOf(bottom).setAnchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -y}, {960, 160});
    bottom.bold = true;
    Label& top = makeLabel(parent, name + " Top", text, size);
    RectTransform& tr = rectOf(top);
    tr.setAnchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {960, 160});
    tr.rotation = 180;
    top.bold = true;
}

}  // namespace

// The cached handle is static, so it outlives any one Runtime. It is trusted only while the
// component is alive and belongs to `rt`; otherwise it is cleared and the active scene is
// searched. The cast holds because only AdsManager objects are ever stored in it.
AdsManager* AdsManager::instance(Runtime& rt) {
    Component* c = s_instance.get();
    if (c && !c->isDestroyed() && &c->runtime() == &rt) return static_cast<AdsManager*>(c);
    s_instance.reset();
    if (!rt.hasActiveScene()) return nullptr;
    if (AdsManager* a = rt.scene().findObjectOfType<AdsManager>(true)) {
        s_instance = Handle<Component>(a);
        return a;
    }
    return nullptr;
}

AdsManager& AdsManager::ensure(Runtime& rt) {
    if (AdsManager* a = instance(rt)) return *a;
    Canvas& canvas = makeCanvas(rt.scene(), "AdsManager", 100);
    GameObject& root = canvas.gameObject();
    root.dontDestroyOnLoad();
    AdsManager& ads = root.addComponent<AdsManager>();
    s_instance = Handle<Component>(&ads);

    // The loading panel: a full-screen shade that takes every tap, a caption and a bar.
    Image& shade = makeImage(root, "LoadingPanel", kPanelShade);
    rectOf(shade).setFill();
    GameObject& panel = shade.gameObject();
    twoSidedCaption(panel, "Caption", "Loading...", 72, 260);
    Image& track = makeImage(panel, "Bar", kBarTrack, ImageShape::RoundedRect);
    rectOf(track).setCentered({720, 60});
    track.cornerRadius = 30;
    Image& fill = makeImage(track.gameObject(), "dummyfillImage", kBarFill, ImageShape::RoundedRect);
    rectOf(fill).setFill();
    fill.cornerRadius = 30;
    fill.setFill(FillMethod::Horizontal, FillOrigin::Left);
    // The bar starts empty; startFill() drives this amount from 0 to 1.
    fill.setFillAmount(0);
    panel.setActive(false);
    ads.LoadingPanel = panel.handle();
    ads.dummyfillImage = Handle<Image>(&fill);

    // The product's rewarded ad: the game asks, and a confirm grants the reward.
    Image& ask = makeImage(root, "RewardPanel", kPanelShade);
    rectOf(ask).setFill();
    GameObject& rp = ask.gameObject();
    twoSidedCaption(rp, "Caption", kUnlockGameQuestion, 80, 300);
    Button& yes = makeButton(rp, "Confirm", "Unlock", Colors::green);
    rectOf(yes).setCentered({400, 150}, {0, 40});
    Button& no = makeButton(rp, "Cancel", "Not now", Color::rgb(90, 94, 110));
    rectOf(no).setCentered({400, 150}, {0, -150});
    // The button and network callbacks hold a handle, not a pointer, so a call that arrives after
    // the component is destroyed finds null and does nothing.
    Handle<Component> self(&ads);
    yes.onClick.add([self] {
        if (auto* a = static_cast<AdsManager*>(self.get())) a->answerRewardPanel(true);
    });
    no.onClick.add([self] {
        if (auto* a = static_cast<AdsManager*>(self.get())) a->answerRewardPanel(false);
    });
    rp.setActive(false);
    ads.rewardPanel = rp.handle();

    ads.network_ = std::make_unique<LocalAdNetwork>([self](RewardedCallbacks cb) {
        if (auto* a = static_cast<AdsManager*>(self.get())) a->presentRewardPanel(std::move(cb));
    });
    return ads;
}

// A null network is ignored, which keeps the rule that network_ can be dereferenced without a
// check once ensure() has run.
void AdsManager::setNetwork(std::unique_ptr<AdNetwork> network) {
    if (network) network_ = std::move(network);
}

bool AdsManager::canShowAd() {
    // Refreshing here makes the answer right for the current clock even if this frame's update()
    // has not run yet.
    pacing_.update(runtime().time().unscaledTime);
    return pacing_.canShowAd();
}

void AdsManager::adLog(const std::string& line) { runtime().log().write("ad", line); }

// Claims the single flow slot, or logs and returns false without touching the running flow.
// Raising token_ turns callbacks of earlier flows stale, so a caller must read token_ after this
// call, and must set reloadAtEnd_ after it too, since it is cleared here.
bool AdsManager::beginFlow(Flow flow, const char* call) {
    if (flow_ != Flow::None) {
        adLog(std::string(call) + " ignored: the " + flowName(flow_) + " ad flow is still running");
        return false;
    }
    flow_ = flow;
    ++token_;
    fillDone_ = false;
    reloadAtEnd_ = false;
    return true;
}

void AdsManager::endFlow() {
    flow_ = Flow::None;
    // Only a pause made by an ad is lifted; a time scale set elsewhere stays as it is.
    if (pausedByAd_) setTimeScale(1);
    if (deferred_) {
        // Next frame, on real time: this may be the end of the panel's own fill tween.
        invoke(
            "_Deferred", 0,
            [this] {
                if (!deferred_ || flow_ != Flow::None) return;
                // The call is moved to a local and the slot emptied first, so betweenMatches()
                // starts with nothing waiting and the text behind c_str() lives until it returns.
                Deferred d = std::move(*deferred_);
                deferred_.reset();
                betweenMatches(d.isInGameAd, d.fixed, d.call.c_str());
            },
            true);
    }
}

bool AdsManager::allowedNow(bool needPacing) {
    int adFree = Services::of(runtime()).prefs.getInt(keys::kAdFree24, 0);
    // Without needPacing the pacing counts as passed, while the ad-free and first-minute
    // conditions still apply.
    return interstitialAllowed(needPacing ? canShowAd() : true, adFree, FirstTimeMinimunVal);
}

// Also records who paused: 0 sets pausedByAd_ and any other scale clears it. Ad code must change
// the scale through here, or endFlow() and interstitialEnded() would not know to resume.
void AdsManager::setTimeScale(float scale) {
    runtime().time().timeScale = scale;
    pausedByAd_ = scale == 0;
}

void AdsManager::showPanel(bool shown) {
    if (Image* fill = dummyfillImage.get()) {
        if (shown) fill->setFillAmount(0);
    }
    if (GameObject* p = LoadingPanel.get()) p->setActive(shown);
}

void AdsManager::startFill(float seconds, std::function<void()> done) {
    Image* fill = dummyfillImage.get();
    if (!fill) {
        // No panel to animate: keep the timing on real time all the same.
        invoke("_FillDone", seconds, std::move(done), true);
        return;
    }
    // A fill still running from an earlier flow would otherwise drive the same bar as the new one.
    tween::killTweensOf(*fill);
    fill->setFillAmount(0);
    // Linear easing keeps the bar proportional to time: in a 3 s fill it stands at 0.5 after 1.5
    // s.
    tween::fillTo(*fill, [fill] { return fill->fillAmount(); }, [fill](float v) { fill->setFillAmount(v); }, 1.0f,
                  seconds)
        .setEase(Ease::Linear)
        .setUpdate(true)
        .onComplete(std::move(done));
}

void AdsManager::AdInLevel(float t) {
    char call[48];
    std::snprintf(call, sizeof call, "AdInLevel(%.2f)", t);
    // This check must come before the pacing check: the refusal below hides the panel and sets the
    // time scale to 1, which would unpause an ad already showing.
    if (flow_ != Flow::None) {
        adLog(std::string(call) + " ignored: the " + flowName(flow_) + " ad flow is still running");
        return;
    }
    if (!allowedNow(true)) {
        adLog(std::string(call) + ": no ad now");
        showPanel(false);
        setTimeScale(1);
        return;
    }
    // Cannot be refused, as flow_ was found to be None above. The token is read afterwards because
    // this call raises it.
    beginFlow(Flow::InLevelDelay, call);
    adLog(call);
    uint64_t token = token_;
    // A negative delay counts as 0. Unlike the other waits here, this one is not asked to run on
    // real time.
    invoke("_AdInLevel", t < 0 ? 0 : t, [this, token] { runInLevel(token); });
}

void AdsManager::runInLevel(uint64_t token) {
    // A scene start during the delay raises the token, so this wake-up then belongs to nobody.
    if (token != token_ || flow_ != Flow::InLevelDelay) return;
    // The chance may have gone while we waited (an ad-free period began, a reload).
    if (!allowedNow(true)) {
        adLog("AdInLevel: the chance passed during the delay");
        showPanel(false);
        setTimeScale(1);
        endFlow();
        return;
    }
    // Set directly, not through beginFlow(): this is the same flow moving on, and a new token
    // would make the one held here stale.
    flow_ = Flow::InLevel;
    // The pause comes before the request, because requestInterstitial() undoes it when no ad is
    // ready. The panel then finishes its 0.25 s fill over a running game.
    setTimeScale(0);
    showPanel(true);
    startFill(kInLevelFill, [this, token] {
        if (token != token_) return;
        fillDone_ = true;
        showPanel(false);
        if (!interstitialShowing_) endFlow();
    });
    requestInterstitial(token, true);
}

void AdsManager::requestInterstitial(uint64_t token, bool pauses) {
    if (!network_->interstitialReady()) {
        adLog("interstitial: none available");
        if (pauses) setTimeScale(1);
        return;
    }
    adLog("interstitial: shown");
    // Both fields are set before the network is called, since it may answer inside the call, as
    // LocalAdNetwork does with onFailed. Set later, that answer would be dropped as late and the
    // flag would stay up until the time-out.
    interstitialShowing_ = true;
    interstitialSince_ = runtime().time().unscaledTime;
    Handle<Component> self(this);
    network_->showInterstitial({
        [self, token] {
            if (auto* a = static_cast<AdsManager*>(self.get())) a->interstitialEnded(token, true);
        },
        [self, token] {
            if (auto* a = static_cast<AdsManager*>(self.get())) a->interstitialEnded(token, false);
        },
    });
}

void AdsManager::interstitialEnded(uint64_t token, bool closed) {
    // The flag falls with the first answer, so a second callback for the same ad is dropped even
    // when the token still matches.
    if (token != token_ || !interstitialShowing_) {
        adLog("interstitial: a late answer for an ended flow, ignored");
        return;
    }
    interstitialShowing_ = false;
    adLog(closed ? "interstitial: closed" : "interstitial: failed to show");
    // Only a real close restarts the interval; a failure or time-out leaves the pacing as it was.
    if (closed) pacing_.consume(runtime().time().unscaledTime);
    if (pausedByAd_) setTimeScale(1);
    // If the bar is still filling, nothing ends here and the fill's own completion finishes the
    // flow.
    if (flow_ == Flow::InLevel && fillDone_) endFlow();
    if (flow_ == Flow::BetweenMatches && fillDone_) afterBetweenMatches(token);
}

void AdsManager::AdCallTimer(bool isInGameAd) {
    betweenMatches(isInGameAd, false, isInGameAd ? "AdCallTimer(true)" : "AdCallTimer(false)");
}

void AdsManager::AdCallFixed() { betweenMatches(false, true, "AdCallFixed()"); }

// Handles each between-matches call in one of three ways: during an in-level flow it is kept for
// later, during another between-matches or a rewarded flow beginFlow() refuses it, and otherwise
// it starts now.
void AdsManager::betweenMatches(bool isInGameAd, bool fixed, const char* call) {
    if (flow_ == Flow::InLevelDelay || flow_ == Flow::InLevel) {
        adLog(std::string(call) + " waits for the " + flowName(flow_) + " ad flow to end");
        // Two calls waiting become one: a reload asked by either is kept.
        if (deferred_) {
            // For example, a waiting AdCallTimer(true) joined by AdCallFixed() becomes isInGameAd
            // = false and fixed = true: it reloads and skips the pacing. The logged call name
            // stays that of the first.
            deferred_->isInGameAd = deferred_->isInGameAd && isInGameAd;
            deferred_->fixed = deferred_->fixed || fixed;
        } else {
            deferred_ = Deferred{isInGameAd, fixed, call};
        }
        return;
    }
    if (!beginFlow(Flow::BetweenMatches, call)) return;
    adLog(call);
    uint64_t token = token_;
    reloadAtEnd_ = !isInGameAd;
    showPanel(true);
    bool paced = canShowAd();
    if (paced || fixed) {
        // Used up at the start, even if no ad turns out to be ready. A fixed call made too early
        // leaves the interval running and restarts it only if its ad closes.
        if (paced) pacing_.consume(runtime().time().unscaledTime);
        invoke(
            "_Interstitial", kInterstitialDelay,
            [this, token] {
                if (token != token_ || flow_ != Flow::BetweenMatches) return;
                // Pacing is left out of this check because the chance was already consumed above;
                // asking again would refuse every paced ad.
                if (allowedNow(false)) requestInterstitial(token, false);
                else adLog("interstitial: not now (ad-free period or first minute)");
            },
            true);
    } else {
        char line[96];
        std::snprintf(line, sizeof line, "Time is not Cpmplete :: %.2f", pacing_.elapsed(runtime().time().unscaledTime));
        runtime().log().debug(line);
    }
    // The ad is requested at 0.8 s and the bar is full at 3 s. An ad closed at 2 s leaves the end
    // to the bar at 3 s; one closed at 10 s ends the flow at 10 s, through interstitialEnded().
    startFill(kBetweenMatchesFill, [this, token] {
        if (token != token_) return;
        fillDone_ = true;
        // An interstitial still up holds the reload until it closes.
        if (!interstitialShowing_) afterBetweenMatches(token);
    });
}

void AdsManager::afterBetweenMatches(uint64_t token) {
    if (token != token_) return;
    showPanel(false);
    bool reload = reloadAtEnd_;
    // The flow ends before the reload, so the new scene starts with no flow running and any ad
    // pause lifted.
    endFlow();
    if (!reload) return;
    if (reloadGameScene && reloadGameScene()) return;
    runtime().log().debug("AdsManager: no screens to reload the game scene; reloading it directly");
    std::string name = runtime().scene().name();  // the load may free the scene at once
    runtime().loadScene(name);
}

void AdsManager::ShowRewardedAd(std::function<void()> rewarded, std::string unlockKey, std::string question,
                                std::function<void(Runtime&)> earned) {
    if (!beginFlow(Flow::Rewarded, "ShowRewardedAd")) return;
    // Stored only once the flow is claimed, so a refused call cannot change the question of the
    // request in progress.
    panelQuestion_ = std::move(question);
    if (!network_->rewardedReady()) {
        adLog("rewarded: none available");
        flow_ = Flow::None;
        return;
    }
    adLog("rewarded: shown");
    uint64_t token = token_;
    uint64_t sceneAtRequest = runtime().sceneLoadCount();
    Handle<Component> self(this);
    Runtime* rt = &runtime();
    // The reward callback does not compare tokens, so a network that pays late, after a scene
    // start, still has its reward recorded. Only the close callback is tied to the flow.
    network_->showRewarded({
        [self, rt, sceneAtRequest, rewarded = std::move(rewarded), unlockKey, earned = std::move(earned)] {
            // The reward is the player's whatever happened to the scene meanwhile; the
            // scene's own follow-up only runs if that scene is still there.
            if (!self.get()) return;
            if (!unlockKey.empty()) Services::of(*rt).prefs.setInt(unlockKey, 0);
            if (earned) earned(*rt);
            rt->log().write("ad", "rewarded: reward earned");
            // With a load count of 4 at the request and 5 now, the key and `earned` have already
            // been handled above, and only `rewarded` is skipped.
            if (rt->sceneLoadCount() != sceneAtRequest) {
                rt->log().write("ad", "rewarded: the scene that asked is gone; its callback is dropped");
                return;
            }
            if (rewarded) rewarded();
        },
        [self, token] {
            auto* a = static_cast<AdsManager*>(self.get());
            if (!a || token != a->token_) return;
            a->adLog("rewarded: closed");
            a->flow_ = Flow::None;
        },
    });
}

void AdsManager::presentRewardPanel(RewardedCallbacks callbacks) {
    panelCallbacks_ = std::move(callbacks);
    GameObject* p = rewardPanel.get();
    if (!p) return;
    // These names must match the ones twoSidedCaption() builds, or a caption would keep its
    // earlier question. Both are rewritten for each request because the panel is reused.
    for (const char* name : {"Caption", "Caption Top"})
        if (GameObject* c = p->find(name))
            if (auto* l = c->getComponent<Label>()) l->text = panelQuestion_;
    p->setActive(true);
}

void AdsManager::answerRewardPanel(bool confirmed) {
    if (GameObject* p = rewardPanel.get()) p->setActive(false);
    // The callbacks are taken out before either runs: a reward may lead to sceneStarted(), which
    // clears panelCallbacks_. The flow is still Rewarded during onReward, so a new ad request made
    // from it is refused; onClosed then frees the slot.
    RewardedCallbacks cb = std::move(panelCallbacks_);
    panelCallbacks_ = {};
    if (confirmed && cb.onReward) cb.onReward();
    if (cb.onClosed) cb.onClosed();
}

// Clears every part of a flow that could act on the new scene: waiting invokes, the bar's tween,
// both panels, the unanswered reward and the pause. The raised token covers network answers that
// cannot be cancelled. pacing_ is left alone, so the wait between ads carries on across reloads.
void AdsManager::sceneStarted() {
    if (flow_ != Flow::None) adLog(std::string("scene start: the ") + flowName(flow_) + " ad flow ends here");
    ++token_;
    cancelInvoke();
    deferred_.reset();  // it belonged to the match that just ended
    if (Image* fill = dummyfillImage.get()) tween::killTweensOf(*fill);
    showPanel(false);
    if (GameObject* p = rewardPanel.get()) p->setActive(false);
    panelCallbacks_ = {};
    flow_ = Flow::None;
    interstitialShowing_ = false;
    fillDone_ = false;
    reloadAtEnd_ = false;
    setTimeScale(1);
}

void AdsManager::update() {
    double now = runtime().time().unscaledTime;
    pacing_.update(now);
    // Measured on the unscaled clock, since the game may be paused by this very ad. With the
    // default 45 s, an ad shown at 100 is given up at the first update after 145 and treated as a
    // failure.
    if (interstitialShowing_ && now - interstitialSince_ > interstitialTimeout) {
        adLog("interstitial: no close after the time-out; the game goes on");
        interstitialEnded(token_, false);
    }
}

void AdsManager::inspect(Inspector& out) const {
    // Reports the flag as last updated; being const, this does not refresh the pacing as
    // canShowAd() does.
    out.field("canShowAd", pacing_.canShowAd())
        .field("FirstTimeMinimunVal", FirstTimeMinimunVal)
        .field("flow", std::string(flowName(flow_)))
        .field("interstitialShowing", interstitialShowing_)
        .field("pausedByAd", pausedByAd_);
}

}  // namespace fo::game
