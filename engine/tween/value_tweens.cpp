/*
 * Builds the named value tweens by wrapping the caller's getter and setter in lambdas and handing
 * them to TweenSystem::to() with a short name. Each builder asks systemFor() first and returns an
 * empty handle when that is null. The range limits sit in the setters because an overshooting ease
 * can pass the end value mid-run, so checking the end alone would not be enough.
 */
#include "engine/tween/value_tweens.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "engine/core/runtime.hpp"

namespace fo::tween {

TweenSystem* systemFor(const TweenTarget& target) {
    if (Runtime* rt = target.runtime()) return TweenSystem::of(*rt);
    if (!target.bound()) {
        // No target means no runtime to log into either.
        std::cerr << "tween: a tween needs a target (a game object or component) to live and die with\n";
    }
    return nullptr;
}

namespace {
Color clampColor(Color c) {
    return {mathf::clamp01(c.r), mathf::clamp01(c.g), mathf::clamp01(c.b), mathf::clamp01(c.a)};
}

// The smallest camera size a bouncy ease may dip to: 0 or less would show nothing.
constexpr float kMinCameraSize = 1e-3f;
}  // namespace

TweenHandle colorTo(const TweenTarget& target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                    float duration) {
    TweenSystem* s = systemFor(target);
    if (!s) return {};
    std::function<void(Color)> clamped;
    // An empty setter stays empty: once wrapped it would test as callable, then throw
    // std::bad_function_call when run.
    if (set) clamped = [set = std::move(set)](Color c) { set(clampColor(c)); };
    return s->to<Color>(target, std::move(get), std::move(clamped), end, duration, "color");
}

TweenHandle fadeTo(const TweenTarget& target, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                   float duration) {
    TweenSystem* s = systemFor(target);
    if (!s) return {};
    std::function<float()> getAlpha;
    std::function<void(float)> setAlpha;
    // The alpha setter reads before it writes, so it needs both functions; if either is missing,
    // both wrappers stay empty.
    if (get && set) {
        getAlpha = [get] { return get().a; };
        // Reads the colour afresh on each write, so red, green and blue changes made during the
        // fade are kept.
        setAlpha = [get, set = std::move(set)](float a) {
            Color c = get();
            c.a = mathf::clamp01(a);
            set(c);
        };
    }
    return s->to<float>(target, std::move(getAlpha), std::move(setAlpha), alpha, duration, "fade");
}

TweenHandle fillTo(const TweenTarget& target, std::function<float()> get, std::function<void(float)> set, float end,
                   float duration) {
    TweenSystem* s = systemFor(target);
    if (!s) return {};
    // An end of 1.5 is reported and becomes 1; NaN and infinity skip this branch and reach to()
    // unchanged.
    if (std::isfinite(end) && (end < 0 || end > 1)) {
        s->reportError("fill tween of " + target.describe() + ": fill amount " + std::to_string(end) +
                       " is outside 0..1; using " + (end < 0 ? "0" : "1"));
        end = mathf::clamp01(end);
    }
    std::function<void(float)> clamped;
    if (set) clamped = [set = std::move(set)](float v) { set(mathf::clamp01(v)); };
    return s->to<float>(target, std::move(get), std::move(clamped), end, duration, "fill");
}

TweenHandle cameraSizeTo(const TweenTarget& target, std::function<float()> get, std::function<void(float)> set,
                         float end, float duration) {
    TweenSystem* s = systemFor(target);
    if (!s) return {};
    // Negated so that NaN is refused along with 0 and negative sizes.
    if (!(end > 0)) {
        s->reportError("cameraSize tween of " + target.describe() + ": size " + std::to_string(end) +
                       " must be above 0; not tweened");
        return {};
    }
    std::function<void(float)> clamped;
    // A bounce down to -0.2 is set as 0.001.
    if (set) clamped = [set = std::move(set)](float v) { set(std::max(v, kMinCameraSize)); };
    return s->to<float>(target, std::move(get), std::move(clamped), end, duration, "cameraSize");
}

}  // namespace fo::tween
