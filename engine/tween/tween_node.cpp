#include "engine/tween/tween_node.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/tween/sequence_node.hpp"
#include "engine/tween/tween_system.hpp"

namespace fo {

std::string_view loopTypeName(LoopType type) {
    switch (type) {
        case LoopType::Restart: return "restart";
        case LoopType::Yoyo: return "yoyo";
        case LoopType::Incremental: return "incremental";
    }
    return "?";
}

namespace detail {

TweenNode::TweenNode(TweenSystem& s, TweenId i, TweenTarget t, std::string k)
    : system(s), id(i), target(t), kind(std::move(k)) {}

double TweenNode::span() const {
    if (infinite()) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

bool TweenNode::active() const {
    for (const TweenNode* n = this; n; n = n->parent)
        if (n->killed || n->finished || (n->target.bound() && !n->target.alive())) return false;
    return true;
}

bool TweenNode::playing() const {
    if (!active()) return false;
    for (const TweenNode* n = this; n; n = n->parent)
        if (n->paused) return false;
    return true;
}

TweenNode& TweenNode::root() {
    TweenNode* n = this;
    while (n->parent) n = n->parent;
    return *n;
}

int TweenNode::completedLoopsAt(double t) const {
    if (duration <= 0) return infinite() ? 0 : loops;
    double cycles = std::floor((t + kTimeEpsilon) / duration);
    if (infinite()) return static_cast<int>(std::min(cycles, static_cast<double>(std::numeric_limits<int>::max())));
    return static_cast<int>(std::min(cycles, static_cast<double>(loops)));
}

double TweenNode::elapsed() const {
    if (pos < 0) return 0;
    double t = std::max(0.0, pos - delay);
    return infinite() ? t : std::min(t, duration * loops);
}

double TweenNode::progress() const {
    if (infinite()) {
        if (duration <= 0) return 0;
        double t = elapsed();
        return (t - std::floor(t / duration) * duration) / duration;
    }
    double total = duration * loops;
    if (total <= 0) return reachedEnd || finished ? 1.0 : 0.0;
    return std::clamp(elapsed() / total, 0.0, 1.0);
}

void TweenNode::advance(double dt) {
    if (!active() || paused || !(dt > 0)) return;
    clock += dt;
    // goTo clamps to the end itself, once the duration is known.
    goTo(clock, true);
}

void TweenNode::complete() {
    if (parent || !active() || completing) return;
    completing = true;
    ++epoch;
    Mark m = mark();
    // Start first if still in the delay: the end depends on the start values (relative,
    // speed-based), and onStart belongs before onComplete.
    if (!started) goTo(delay, true);
    if (current(m) && started && !finished) {
        // Forever has no end: it becomes a tween that ends with the cycle under way.
        if (infinite()) loops = completedLoopsAt(std::max(0.0, pos - delay)) + 1;
        clock = span();
        goTo(clock, true);
    }
    completing = false;
    // A callback may have stopped the run short of the end; complete means done either way.
    if (!killed) finished = true;
}

void TweenNode::restart() {
    if (parent || !active() || completing) return;
    ++epoch;
    rewind();
    clock = 0;
    paused = false;
}

void TweenNode::kill() {
    if (killed) return;
    killed = true;
    ++epoch;
}

TweenNode::Mark TweenNode::mark() { return {epoch, root().epoch}; }

bool TweenNode::current(Mark m) {
    if (epoch != m.self || root().epoch != m.root) return false;
    return active() || (finished && !parent);
}

bool TweenNode::fire(const Callback& cb, const char* what, Mark m) {
    // No game code runs without a callback, so nothing can have changed meanwhile.
    if (!cb || !*cb) return true;
    Callback hold = cb;  // the callback may replace itself on this node
    try {
        (*hold)();
    } catch (const std::exception& ex) {
        system.reportError(describe() + ": " + what + " threw: " + ex.what());
    } catch (...) {
        system.reportError(describe() + ": " + what + " threw");
    }
    return current(m);
}

void TweenNode::checkStartable() {
    if (infinite() && duration <= kTimeEpsilon) {
        system.reportError(describe() + ": a tween with no length cannot loop forever; playing it once");
        loops = 1;
    }
}

std::string TweenNode::describe() const {
    return "tween " + std::to_string(id) + " (" + kind + " of " + target.describe() + ")";
}

void TweenNode::describeInto(nlohmann::json& out) const {
    out["id"] = id;
    out["kind"] = kind;
    out["target"] = target.describe();
    out["state"] = !active() ? "dead" : paused ? "paused" : !started ? "delayed" : "playing";
    out["delay"] = delay;
    out["duration"] = duration;
    out["loops"] = loops;
    out["loopType"] = std::string(loopTypeName(loopType));
    out["elapsed"] = elapsed();
    out["progress"] = progress();
    if (unscaled) out["unscaled"] = true;
}

}  // namespace detail
}  // namespace fo
