// A tween of one value read and written through a getter / setter pair: every move,
// scale, colour and generic tween is one of these.
#pragma once

#include <algorithm>
#include <functional>

#include "engine/tween/ease.hpp"
#include "engine/tween/tween_node.hpp"
#include "engine/tween/value_ops.hpp"

namespace fo::detail {

template <Tweenable T>
class ValueTweener final : public TweenNode {
public:
    using Ops = ValueOps<T>;
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Adjusts the resolved start and end before the run (rotateZ picks the short way
    // unless the end was an offset).
    using Prepare = std::function<void(T& start, T& end, bool relative)>;

    ValueTweener(TweenSystem& s, TweenId i, TweenTarget t, std::string k, Getter g, Setter st, T end, double d, Ease e)
        : TweenNode(s, i, t, std::move(k)), get(std::move(g)), set(std::move(st)), endArg(end), ease(e) {
        duration = d;
    }

    Getter get;
    Setter set;
    Prepare prepare;
    T endArg;  // as given: an absolute end, or an offset when relative
    T startValue{};
    T endValue{};
    bool relative = false;
    bool fromFixed = false;  // from(): both ends were fixed when it was asked for
    bool speedBased = false;
    Ease ease;
    std::function<float(float)> customEase;

    bool setEase(Ease e) override {
        ease = e;
        customEase = nullptr;
        return true;
    }
    bool setCustomEase(std::function<float(float)> f) override {
        customEase = std::move(f);
        return true;
    }
    bool setRelative(bool r) override {
        relative = r;
        return true;
    }
    bool setSpeedBased(bool s) override {
        speedBased = s;
        return true;
    }
    bool fromEnd(bool rel) override { return from(endArg, rel); }
    bool isSpeedBased() const override { return speedBased; }

    // Starts at `value` (an offset from the current value when relative) and goes to
    // the current value, which is read now. The start is shown at once, so a pop-in
    // with a delay does not flash at full size first.
    bool from(T value, bool rel) {
        if (!target.alive()) {
            lose();
            return true;
        }
        T current = get();
        startValue = rel ? Ops::add(current, value) : value;
        endValue = current;
        fromFixed = true;
        relative = rel;
        if (prepare) prepare(startValue, endValue, relative);
        set(startValue);
        return true;
    }

    void goTo(double p, bool callbacks) override {
        Mark m = mark();
        if (waitingOutDelay(p)) return;
        if (!target.alive()) return lose();
        if (!started) {
            begin();
            // onStart may have destroyed the target; fire() then says stop.
            if (callbacks && !fire(onStart, "onStart", m)) return;
        }
        // Clamped only now: a speed-based tween learns its duration when it starts.
        if (!infinite()) p = std::min(p, span());
        bool forward = p >= pos;
        pos = p;

        double t = std::max(0.0, p - delay);
        int done = completedLoopsAt(t);
        bool atEnd = !infinite() && done >= loops;
        int k = atEnd ? loops - 1 : done;
        double f = atEnd ? 1.0 : (duration > 0 ? std::clamp((t - k * duration) / duration, 0.0, 1.0) : 0.0);
        set(valueAt(k, f));
        if (killed || epoch != m.self) return;  // a setter is game code too

        if (!callbacks || !forward) {
            // Rewinding or played backwards by a yoyo sequence: cycles and the end count
            // again on the next pass forwards.
            loopsReported = std::min(loopsReported, done);
            reachedEnd = atEnd && reachedEnd;
            if (callbacks) fire(onUpdate, "onUpdate", m);
            return;
        }
        if (!fire(onUpdate, "onUpdate", m)) return;
        while (loopsReported < done) {
            ++loopsReported;
            if (!fire(onStepComplete, "onStepComplete", m)) return;
        }
        if (atEnd && !reachedEnd) {
            reachedEnd = true;
            if (!parent) finished = true;
            fire(onComplete, "onComplete", m);
        } else if (!atEnd) {
            reachedEnd = false;
        }
    }

    void rewind() override {
        if (started && target.alive()) set(valueAt(0, 0.0));
        pos = -1;
        loopsReported = 0;
        reachedEnd = false;
    }

    // The value `f` (0..1 in time) through cycle `k`. The ends are returned exactly, not
    // through a lerp that could miss them by a rounding step.
    T valueAt(int k, double f) const {
        bool backwards = loopType == LoopType::Yoyo && (k % 2) == 1;
        double ff = backwards ? 1.0 - f : f;
        float e = ff <= 0 ? 0.0f : ff >= 1 ? 1.0f : (customEase ? customEase(static_cast<float>(ff))
                                                                : evaluateEase(ease, static_cast<float>(ff)));
        if (loopType == LoopType::Incremental && k > 0) {
            T step = Ops::difference(startValue, endValue);
            T from = Ops::add(startValue, Ops::repeat(step, k));
            if (e == 0.0f) return from;
            T to = Ops::add(startValue, Ops::repeat(step, k + 1.0));
            return e == 1.0f ? to : Ops::lerp(from, to, e);
        }
        if (e == 0.0f) return startValue;
        if (e == 1.0f) return endValue;
        return Ops::lerp(startValue, endValue, e);
    }

    void describeInto(nlohmann::json& out) const override {
        TweenNode::describeInto(out);
        out["ease"] = customEase ? std::string("custom") : std::string(easeName(ease));
        if (relative) out["relative"] = true;
        if (speedBased) out["speedBased"] = true;
    }

private:
    void begin() {
        if (!fromFixed) {
            startValue = get();
            endValue = relative ? Ops::add(startValue, endArg) : endArg;
        }
        if (prepare && !fromFixed) prepare(startValue, endValue, relative);
        if (speedBased) {
            // The duration given was a speed, in units (or degrees) per second.
            double speed = duration;
            duration = speed > 0 ? Ops::distance(startValue, endValue) / speed : 0.0;
        }
        started = true;
        checkStartable();
    }
};

extern template class ValueTweener<float>;
extern template class ValueTweener<Vec2>;
extern template class ValueTweener<Vec3>;
extern template class ValueTweener<Color>;
extern template class ValueTweener<Quat>;

}  // namespace fo::detail
