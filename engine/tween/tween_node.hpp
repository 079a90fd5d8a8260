// The timeline every tween and sequence shares: an optional delay, then `loops` cycles
// of `duration` seconds. A node is driven by position (seconds since it began, delay
// included), so a sequence can play its children forwards, backwards or rewind them;
// a free-standing node just advances its own clock each frame.
//
// Internal to the tween module: games use TweenHandle and the functions in tweens.hpp.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/tween/ease.hpp"
#include "engine/tween/tween_target.hpp"
#include "engine/tween/tween_types.hpp"

namespace fo {

class TweenSystem;

namespace detail {

class SequenceNode;

// Frame times are floats summed in doubles; comparing with this slack makes a 0.3 s tween
// at 60 Hz end on frame 18, as the rules' durations intend, not a frame late.
inline constexpr double kTimeEpsilon = 1e-5;

// Shared so a callback may replace its own tween's callbacks while it runs.
using Callback = std::shared_ptr<const std::function<void()>>;

class TweenNode {
public:
    TweenNode(TweenSystem& system, TweenId id, TweenTarget target, std::string kind);
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    TweenSystem& system;
    const TweenId id;
    const TweenTarget target;
    const std::string kind;  // "move", "fade", "sequence", ... for dumps and error lines
    SequenceNode* parent = nullptr;

    // Settings.
    double delay = 0;
    double duration = 0;  // one cycle (the speed, for a speed-based tween not yet started)
    int loops = 1;        // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    Callback onStart, onUpdate, onStepComplete, onComplete;

    // State.
    bool paused = false;
    bool started = false;     // the delay is over and start values were read
    bool killed = false;      // by kill, or because the target went away
    bool finished = false;    // a free-standing node that played to its end
    bool completing = false;  // inside complete(): guards against re-entry from callbacks
    double clock = 0;         // free-standing: seconds advanced so far
    double pos = -1;          // last position rendered; -1 before the first
    int loopsReported = 0;    // cycles whose onStepComplete has fired
    bool reachedEnd = false;  // onComplete fired for the current pass
    uint64_t epoch = 0;       // bumped by kill / restart / complete, so running code notices

    bool infinite() const { return loops < 0; }
    // Delay plus every cycle; infinite when looping forever.
    double span() const;
    // Not killed or finished, target still there, and the same for any sequence holding it.
    bool active() const;
    bool playing() const;
    TweenNode& root();
    int completedLoopsAt(double t) const;
    double elapsed() const;   // seconds played after the delay, every cycle counted
    double progress() const;  // 0..1 over all cycles (the current cycle when infinite)

    // Driving a free-standing node.
    void advance(double dt);
    void complete();
    void restart();
    void kill();

    // Renders the node at position p (0..span). Callbacks fire only when asked.
    virtual void goTo(double p, bool callbacks) = 0;
    // Back to before the start: start values shown again, callbacks re-armed.
    virtual void rewind() = 0;
    virtual bool isSequence() const { return false; }
    // Settings only a value tween has; false when this node cannot take them.
    virtual bool setEase(Ease) { return false; }
    virtual bool setCustomEase(std::function<float(float)>) { return false; }
    virtual bool setRelative(bool) { return false; }
    virtual bool setSpeedBased(bool) { return false; }
    virtual bool fromEnd(bool /*relative*/) { return false; }
    virtual bool isSpeedBased() const { return false; }

    virtual void describeInto(nlohmann::json& out) const;
    // "tween 12 (move of Board/Piece 3)".
    std::string describe() const;

    // The target went away: the node stops without another touch or callback.
    void lose() {
        killed = true;
        ++epoch;
    }

protected:
    struct Mark {
        uint64_t self, root;
    };
    Mark mark();
    // False once this node or its root was killed or re-driven: the caller must stop.
    bool current(Mark m);
    bool fire(const Callback& cb, const char* what, Mark m);
    // True (and nothing to render) while p is still inside the delay: before the first
    // start, or again after a restart. A node sent back into its delay from beyond it (a
    // sequence rewinding) is rendered once more, to show its start values.
    bool waitingOutDelay(double p) {
        if (p + kTimeEpsilon >= delay) return false;
        if (started && pos + kTimeEpsilon >= delay) return false;
        pos = p;
        return true;
    }
    // Start-of-run checks that need the final duration (known only once started).
    void checkStartable();
};

}  // namespace detail
}  // namespace fo
