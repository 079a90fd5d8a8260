// A sequence: tweens and callbacks placed on one timeline and played as a unit. Children
// are rendered in the order of their start times, so a tween appended after another
// reads its start value only when the first has finished (a move to 5 then a move to 10
// goes 0 -> 5 -> 10), even when one long frame covers both.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_node.hpp"

namespace fo::detail {

class SequenceNode final : public TweenNode {
public:
    SequenceNode(TweenSystem& s, TweenId i, TweenTarget t) : TweenNode(s, i, t, "sequence") {}

    struct Entry {
        double at = 0;
        std::unique_ptr<TweenNode> tween;  // either a tween...
        Callback callback;                 // ...or a callback
        bool fired = false;                // the callback ran in the current forward pass
    };

    // Building (only before the sequence starts). Times are seconds on its timeline.
    void place(double at, std::unique_ptr<TweenNode> child);
    void placeCallback(double at, Callback cb);
    // Pushes everything later by `by` seconds (prepend).
    void shift(double by);
    void extendTo(double end) { duration = std::max(duration, end); }
    double lastStart = 0;  // where join() puts the next tween

    const std::vector<Entry>& entries() const { return entries_; }
    template <class F>
    void forEachChild(F&& f) {
        for (auto& e : entries_)
            if (e.tween) f(*e.tween);
    }

    void goTo(double p, bool callbacks) override;
    void rewind() override;
    bool isSequence() const override { return true; }
    void describeInto(nlohmann::json& out) const override;

private:
    bool forwardCycle(int k) const { return loopType != LoopType::Yoyo || k % 2 == 0; }
    // Plays the timeline from its current point to `to` (seconds within one cycle).
    bool render(double to, bool callbacks, Mark m);
    void beginCycle(int k);
    void rewindChildren();

    std::vector<Entry> entries_;  // by start time; equal times keep their order of adding
    int cycle_ = 0;
    double local_ = -1;  // position within the current cycle; -1 before its first render
};

}  // namespace fo::detail
