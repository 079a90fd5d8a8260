/*
 * Checks a running engine after a frame and returns the first broken rule as text, or an empty
 * string when none is found. The constructor records the error, callback and scene-load counts as
 * a baseline; later checks compare the runtime's counters with it and move it forward. The checks
 * run in a fixed order and stop at the first fault, so a frame with two faults reports one. Calls
 * should follow the frames one by one, because the finger check compares with the previous call.
 */
#include "app/tools/invariants.hpp"

#include <cstdio>

#include "app/tools/game_view.hpp"
#include "engine/core/runtime.hpp"
#include "engine/harness/engine.hpp"
#include "engine/input/input_system.hpp"
#include "game/match/pause_prompt.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::tools {

InvariantChecker::InvariantChecker(Engine& engine) : engine_(engine) {
    Runtime& rt = engine.runtime();
    errors_ = rt.log().errorCount();
    callbackErrors_ = rt.callbackErrors();
    sceneLoads_ = rt.sceneLoadCount();
}

std::string InvariantChecker::afterFrame(double wallSeconds, bool fingersUp) {
    ++frames_;
    // This returns before the other checks, so their baselines stay put and an error logged during
    // the slow frame is still new at the next call.
    if (wallSeconds > kLongestFrameSeconds) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "a frame took %.3f s of wall time (more than %.1f s)", wallSeconds,
                      kLongestFrameSeconds);
        return buf;
    }
    for (auto check : {&InvariantChecker::newErrors, &InvariantChecker::routineOwners,
                       &InvariantChecker::pausedWithoutAd, &InvariantChecker::liveObjects})
        if (std::string fault = (this->*check)(); !fault.empty()) return fault;
    return heldWithoutFinger(fingersUp);
}

std::string InvariantChecker::newErrors() {
    Runtime& rt = engine_.runtime();
    const Log& log = rt.log();
    if (log.errorCount() == errors_ && rt.callbackErrors() == callbackErrors_) return {};
    // Every error line is a fault: the game's expected oddities go to the debug log, and
    // an exception thrown by a component, a routine or a delayed call is logged as an error.
    uint64_t fresh = log.errorCount() - errors_;
    std::string text;
    // With a baseline of 3 and a count of 5, the walk passes two error entries and text ends as
    // the older one. It stays empty when only the callback counter rose.
    for (auto it = log.entries().rbegin(); it != log.entries().rend() && fresh > 0; ++it) {
        if (it->category != "error") continue;
        text = it->text;  // walking back: ends on the first new one
        --fresh;
    }
    // Moved forward so that the next frame does not report the same error again.
    errors_ = log.errorCount();
    callbackErrors_ = rt.callbackErrors();
    return "an error was logged: " + (text.empty() ? std::string("(a component callback threw)") : text);
}

std::string InvariantChecker::routineOwners() {
    for (const Handle<Component>& h : engine_.runtime().scheduler().routineOwners()) {
        // The handle gives null once its component is destroyed, so this test must come before c
        // is used.
        Component* c = h.get();
        if (!c) return "a routine is still live after its owner was destroyed";
        if (!c->gameObject().activeInHierarchy())
            return "a routine of " + c->typeName() + " on " + c->gameObject().path() +
                   " is live while its object is inactive";
    }
    return {};
}

std::string InvariantChecker::pausedWithoutAd() {
    Runtime& rt = engine_.runtime();
    if (rt.time().timeScale != 0) return {};
    game::AdsManager* ads = rt.hasActiveScene() ? game::AdsManager::instance(rt) : nullptr;
    if (ads && (ads->flow() != game::AdsManager::Flow::None || ads->interstitialShowing())) return {};
    // A question put to the players ("Leave this match?") holds play while it shows.
    if (rt.hasActiveScene())
        for (game::PausePrompt* q : rt.scene().findObjectsOfType<game::PausePrompt>(false))
            if (q->pausing()) return {};
    return "the time scale is 0 with no ad flow or question holding it";
}

std::string InvariantChecker::liveObjects() {
    Runtime& rt = engine_.runtime();
    size_t live = ObjectRegistry::instance().liveCount();
    if (live > kMaxLiveObjects)
        return "live objects: " + std::to_string(live) + " (more than " + std::to_string(kMaxLiveObjects) + ")";
    if (rt.sceneLoadCount() == sceneLoads_) return {};
    // The first frame after a reload: the same fresh home screen every time.
    sceneLoads_ = rt.sceneLoadCount();
    if (!haveBaseline_) {
        reloadBaseline_ = live;
        haveBaseline_ = true;
        return {};
    }
    // With 5000 objects after the first reload, 5064 passes and 5065 is a fault. The baseline
    // stays fixed, so slow growth over many reloads adds up until it shows.
    if (live > reloadBaseline_ + kReloadSlack)
        return "live objects after a reload grew from " + std::to_string(reloadBaseline_) + " to " +
               std::to_string(live);
    return {};
}

std::string InvariantChecker::heldWithoutFinger(bool fingersUp) {
    bool justLifted = fingersUp && fingersWereDown_;
    // Stored before the early returns, so the next call compares with this frame even when a fault
    // is found below.
    fingersWereDown_ = !fingersUp;
    if (!fingersUp) return {};
    if (size_t n = engine_.input().pointersHeld(); n > 0)
        return std::to_string(n) + " pointer(s) still held after every finger lifted";
    if (const auto& keys = engine_.input().keysHeld(); !keys.empty())
        return "key '" + *keys.begin() + "' still held after every key was released";
    if (!justLifted) return {};
    std::vector<std::string> held = heldWidgets(engine_);
    if (!held.empty()) return "still held after every finger lifted: " + held.front();
    return {};
}

}  // namespace fo::tools
