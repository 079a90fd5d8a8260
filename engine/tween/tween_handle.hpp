// Handles to tweens and sequences: an id and a weak link to the system, cheap to copy
// and safe to keep. Once the tween has ended (or the system is gone) a handle goes inert:
// queries answer "not active" and settings do nothing. Settings return the handle, so
// they chain:
//     tween::moveTo(piece, {1, 2, 0}, 0.3f).setEase(Ease::OutBack).setDelay(0.1f).onComplete([] { ... });
#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_types.hpp"

namespace fo {

class TweenSystem;
namespace detail {
class TweenNode;
}

class TweenHandleBase {
public:
    TweenHandleBase() = default;

    TweenId id() const { return id_; }
    // Not yet ended: not killed, not completed, target still there.
    bool isActive() const;
    // Active and not paused (a tween waiting out its delay is playing).
    bool isPlaying() const;
    // Seconds played after the delay, all cycles counted.
    float elapsed() const;
    // 0..1 over all cycles; over the current cycle when looping forever.
    float progress() const;
    // Seconds of one cycle (known for a speed-based tween only once it started).
    float duration() const;
    int completedLoops() const;

    // Stops it; with `complete`, jumps to its end first so its onComplete runs.
    void kill(bool complete = false) const;

protected:
    TweenHandleBase(std::weak_ptr<TweenSystem*> system, TweenId id) : system_(std::move(system)), id_(id) {}
    TweenSystem* system() const;
    detail::TweenNode* node() const;  // null once gone
    // The node when it may be controlled directly (not part of a sequence); else logs why.
    detail::TweenNode* freeNode(const char* what) const;
    // The node when it may still be configured (not started, not placed); else logs why.
    detail::TweenNode* unstartedNode(const char* what) const;

    void setDelayImpl(float seconds) const;
    void setLoopsImpl(int count, LoopType type) const;
    void setUpdateImpl(bool unscaled) const;
    void setCallback(int which, std::function<void()> fn) const;
    void pauseImpl() const;
    void playImpl() const;
    void restartImpl() const;
    void completeImpl() const;

    enum CallbackSlot { kOnStart, kOnUpdate, kOnStepComplete, kOnComplete };

private:
    friend class TweenSystem;
    friend class SequenceHandle;
    std::weak_ptr<TweenSystem*> system_;
    TweenId id_ = 0;
};

// What tweens and sequences share, each returning its own handle type to keep chaining.
template <class Self>
class BasicTweenHandle : public TweenHandleBase {
public:
    using TweenHandleBase::TweenHandleBase;

    // Waits this long before starting (and before reading its start values).
    Self setDelay(float seconds) const {
        setDelayImpl(seconds);
        return self();
    }
    // `count` cycles in all; -1 loops until killed.
    Self setLoops(int count, LoopType type = LoopType::Restart) const {
        setLoopsImpl(count, type);
        return self();
    }
    // Runs on real time, so it keeps moving while timeScale is 0 (an advertising pause).
    Self setUpdate(bool unscaled = true) const {
        setUpdateImpl(unscaled);
        return self();
    }

    Self onStart(std::function<void()> fn) const {
        setCallback(kOnStart, std::move(fn));
        return self();
    }
    Self onUpdate(std::function<void()> fn) const {
        setCallback(kOnUpdate, std::move(fn));
        return self();
    }
    Self onStepComplete(std::function<void()> fn) const {
        setCallback(kOnStepComplete, std::move(fn));
        return self();
    }
    Self onComplete(std::function<void()> fn) const {
        setCallback(kOnComplete, std::move(fn));
        return self();
    }

    Self pause() const {
        pauseImpl();
        return self();
    }
    Self play() const {
        playImpl();
        return self();
    }
    // Back to the start (delay included) and playing; start values are kept.
    Self restart() const {
        restartImpl();
        return self();
    }
    // Straight to the end: callbacks due on the way run, then onComplete; then it ends.
    Self complete() const {
        completeImpl();
        return self();
    }

private:
    Self self() const { return static_cast<const Self&>(*this); }
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;

    TweenHandle setEase(Ease ease) const;
    // A custom curve, called with 0..1; it should give 0 at 0 and 1 at 1.
    TweenHandle setEase(std::function<float(float)> curve) const;
    // The end given is an offset from the start value read when the tween starts.
    TweenHandle setRelative(bool relative = true) const;
    // The duration given is a speed (units, or degrees, per second) instead.
    TweenHandle setSpeedBased(bool speedBased = true) const;
    // Plays from the end given to the value the target has now (read at this call, and
    // the start is shown at once). With `relative`, the end given is an offset from now.
    TweenHandle from(bool relative = false) const;
    // Plays from `value` to the value the target has now; the type must match the tween's.
    TweenHandle from(float value, bool relative = false) const;
    TweenHandle from(Vec2 value, bool relative = false) const;
    TweenHandle from(Vec3 value, bool relative = false) const;
    TweenHandle from(Color value, bool relative = false) const;
    TweenHandle from(Quat value, bool relative = false) const;

private:
    template <class T>
    TweenHandle fromValue(T value, bool relative) const;
};

// A sequence under construction or running. Build it before it starts (before the next
// frame's tween pass); tweens added must be fresh (never advanced, in no other sequence)
// and finite.
class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;

    // Seconds of one pass through the timeline, as built so far.
    float length() const;

    // After everything so far.
    SequenceHandle append(const TweenHandleBase& tween) const;
    // With the last tween, callback or interval added.
    SequenceHandle join(const TweenHandleBase& tween) const;
    // At `at` seconds on the timeline.
    SequenceHandle insert(float at, const TweenHandleBase& tween) const;
    // At the very start, pushing everything else later.
    SequenceHandle prepend(const TweenHandleBase& tween) const;
    SequenceHandle appendInterval(float seconds) const;
    SequenceHandle prependInterval(float seconds) const;
    SequenceHandle appendCallback(std::function<void()> fn) const;
    SequenceHandle insertCallback(float at, std::function<void()> fn) const;

    operator TweenHandle() const;

private:
    enum class Place { Append, Join, Insert, Prepend };
    SequenceHandle add(Place place, float at, const TweenHandleBase& tween, const char* what) const;
};

}  // namespace fo
