/*
 * Plays a list of tweens and callbacks, sorted by start time, as if it were one tween. goTo turns
 * a position that includes delay and loops into a cycle number and a time within that cycle, plays
 * the cycles in between to their ends, then lets render move the children. cycle_ and local_ keep
 * the point where the last call stopped. Callbacks may kill or move the sequence in mid-call, so a
 * Mark is taken first and work stops once it is no longer current.
 */
#include "engine/tween/sequence_node.hpp"

#include <algorithm>

#include "engine/tween/tween_system.hpp"

namespace fo::detail {

namespace {
// upper_bound finds the first entry that starts strictly later, so a new entry at 0.2 goes behind
// others at 0.2 and they run in the order they were added.
auto insertionPoint(std::vector<SequenceNode::Entry>& entries, double at) {
    return std::upper_bound(entries.begin(), entries.end(), at,
                            [](double t, const SequenceNode::Entry& e) { return t < e.at; });
}
}  // namespace

void SequenceNode::place(double at, std::unique_ptr<TweenNode> child) {
    child->parent = this;
    // span() has to be read before child is moved into the entry.
    extendTo(at + child->span());
    Entry e;
    e.at = at;
    e.tween = std::move(child);
    entries_.insert(insertionPoint(entries_, at), std::move(e));
}

void SequenceNode::placeCallback(double at, Callback cb) {
    extendTo(at);
    Entry e;
    e.at = at;
    e.callback = std::move(cb);
    entries_.insert(insertionPoint(entries_, at), std::move(e));
}

void SequenceNode::shift(double by) {
    for (auto& e : entries_) e.at += by;
    duration += by;
    lastStart += by;
}

void SequenceNode::goTo(double p, bool callbacks) {
    Mark m = mark();
    if (waitingOutDelay(p)) return;
    if (target.bound() && !target.alive()) return lose();
    if (!started) {
        started = true;
        checkStartable();
        if (callbacks && !fire(onStart, "onStart", m)) return;
    }
    if (!infinite()) p = std::min(p, span());
    pos = p;

    double t = std::max(0.0, p - delay);
    int done = completedLoopsAt(t);
    bool atEnd = !infinite() && done >= loops;
    // The end belongs to the last cycle, not to a new one. With two yoyo loops of 0.2 s and no
    // delay, 0.25 s gives k = 1, f = 0.25 and to = 0.15 on the way back; at 0.4 s k stays 1, f is
    // 1 and to is 0.
    int k = atEnd ? loops - 1 : done;
    double f = atEnd ? 1.0 : (duration > 0 ? std::clamp((t - k * duration) / duration, 0.0, 1.0) : 0.0);
    double to = forwardCycle(k) ? f * duration : (1.0 - f) * duration;

    if (k < cycle_) {
        // Sent back to an earlier cycle (a parent rewinding): start over from the top.
        rewindChildren();
        cycle_ = 0;
        local_ = -1;
        beginCycle(0);
    }
    while (cycle_ < k) {
        if (!render(forwardCycle(cycle_) ? duration : 0.0, callbacks, m)) return;
        ++cycle_;
        if (loopsReported < cycle_) {
            loopsReported = cycle_;
            if (callbacks && !fire(onStepComplete, "onStepComplete", m)) return;
        }
        beginCycle(cycle_);
    }
    if (!render(to, callbacks, m)) return;

    // A silent move can clear reachedEnd but not set it, so a later move with callbacks still
    // fires onComplete.
    if (!callbacks) {
        loopsReported = std::min(loopsReported, done);
        reachedEnd = atEnd && reachedEnd;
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

// A yoyo's turn can land exactly on the cycle's end, where render takes its forward branch; the
// flags left set there keep a callback from running twice.
void SequenceNode::beginCycle(int k) {
    if (loopType == LoopType::Restart) {
        rewindChildren();
        local_ = -1;
    }
    // Callbacks run on the way forward only: a yoyo's return trip replays the motion,
    // not the rules in its callbacks.
    if (forwardCycle(k))
        for (auto& e : entries_) e.fired = false;
}

bool SequenceNode::render(double to, bool callbacks, Mark m) {
    double from = local_;
    local_ = to;
    if (from < 0 || to >= from) {
        for (auto& e : entries_) {
            if (to + kTimeEpsilon < e.at) break;  // sorted: nothing later is reached yet
            if (e.tween) {
                TweenNode& c = *e.tween;
                if (c.killed) continue;
                double cp = std::clamp(to - e.at, 0.0, c.span());
                // A child already at its end is left alone, or a finished move would overwrite a
                // later one on the same property.
                if (cp == c.pos) continue;
                c.goTo(cp, callbacks);
                if (!current(m)) return false;
            } else if (!e.fired) {
                e.fired = true;
                if (callbacks && !fire(e.callback, "sequence callback", m)) return false;
            }
        }
    } else {
        // Backwards, later children first, so earlier ones have the last word on values
        // they share.
        for (size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (!e.tween || e.tween->killed || e.tween->pos < 0) continue;
            TweenNode& c = *e.tween;
            double cp = std::clamp(to - e.at, 0.0, c.span());
            if (cp == c.pos) continue;
            c.goTo(cp, callbacks);
            if (!current(m)) return false;
        }
    }
    return true;
}

// Goes last to first: with moves 0 to 1 and 1 to 2 on one property, undoing the second gives 1 and
// the first then gives 0. The other order would leave 1.
void SequenceNode::rewindChildren() {
    for (size_t i = entries_.size(); i-- > 0;) {
        Entry& e = entries_[i];
        e.fired = false;
        if (e.tween && !e.tween->killed) e.tween->rewind();
    }
}

void SequenceNode::rewind() {
    rewindChildren();
    cycle_ = 0;
    local_ = -1;
    pos = -1;
    loopsReported = 0;
    reachedEnd = false;
}

void SequenceNode::describeInto(nlohmann::json& out) const {
    TweenNode::describeInto(out);
    nlohmann::json children = nlohmann::json::array();
    for (const auto& e : entries_) {
        nlohmann::json c;
        if (e.tween) {
            e.tween->describeInto(c);
        } else {
            c["kind"] = "callback";
        }
        c["at"] = e.at;
        children.push_back(std::move(c));
    }
    out["children"] = std::move(children);
}

}  // namespace fo::detail
