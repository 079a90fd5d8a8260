/*
 * Turns a snapshot of the screen into one random gesture, written out as pointer actions per
 * frame. planGesture draws a kind from the weighted mix for that screen, and a Planner made for
 * that one gesture fills the frames. The draws all come from the Random passed in, so adding,
 * dropping or reordering one shifts those after it. Nothing here touches the engine: the caller
 * must play the frames through to the last, or a finger may stay down.
 */
#include "app/tools/gestures.hpp"

#include <array>

namespace fo::tools {

namespace {

using Kind = Gesture::Kind;

// A weight is a share of its mix's sum, which pickKind adds up, so the weights need not total 100.
struct Weighted {
    Kind kind;
    int weight;
};

// The mix per screen. The home screen leans on presses and flings so that every built
// mini-game is opened in turn; inside a mini-game most gestures are play.
constexpr std::array<Weighted, 7> kHomeMix{{{Kind::Widget, 35}, {Kind::Fling, 25}, {Kind::Tap, 10}, {Kind::Drag, 5},
                                            {Kind::LongPress, 5}, {Kind::MultiTouch, 10}, {Kind::Idle, 10}}};
// Fling keeps an entry of weight 0 so that the three mixes share one array type, as the choice in
// pickKind needs. A roll is never below 0, so it is not drawn.
constexpr std::array<Weighted, 7> kLevelMix{{{Kind::Tap, 30}, {Kind::Widget, 12}, {Kind::Drag, 15},
                                             {Kind::LongPress, 8}, {Kind::MultiTouch, 23}, {Kind::Idle, 12},
                                             {Kind::Fling, 0}}};
constexpr std::array<Weighted, 7> kOtherMix{{{Kind::Tap, 25}, {Kind::Widget, 25}, {Kind::Drag, 10},
                                             {Kind::LongPress, 5}, {Kind::MultiTouch, 10}, {Kind::Idle, 25},
                                             {Kind::Fling, 0}}};

Kind pickKind(const ScreenState& s, Random& r) {
    const auto& mix = s.where == ScreenState::Where::Home      ? kHomeMix
                      : s.where == ScreenState::Where::InLevel ? kLevelMix
                                                               : kOtherMix;
    int total = 0;
    for (const Weighted& w : mix) total += w.weight;
    int roll = r.range(0, total);
    // On the home mix a roll of 40 is not under Widget's 35, so 5 is left, which is under Fling's
    // 25: Fling is chosen.
    for (const Weighted& w : mix) {
        if (roll < w.weight) return w.kind;
        roll -= w.weight;
    }
    return Kind::Idle;
}

// Builds in g_ and moves it out at the end, so one Planner serves for one plan call. The screen
// and the random source are held by reference and must outlive it.
class Planner {
public:
    Planner(const ScreenState& s, Random& r) : s_(s), r_(r) {}

    // Grows the list on demand, so strokes may be added in any frame order. Frames nobody writes
    // to stay empty, and actions on the same frame keep the order they were added in.
    void at(size_t frame, PointerAction a) {
        if (g_.frames.size() <= frame) g_.frames.resize(frame + 1);
        g_.frames[frame].push_back(a);
    }
    // Anywhere on screen; now and then a little past an edge, as a mouse dragged out does.
    Vec2 anywhere() {
        // One margin serves both axes. When it is 24, x on a screen 540 wide runs from -24 to 563.
        float m = r_.chance(0.05f) ? 24.0f : 0.0f;
        return {r_.range(-m, s_.size.x - 1 + m), r_.range(-m, s_.size.y - 1 + m)};
    }
    Vec2 widgetOrAnywhere(float widgetChance) {
        if (!s_.widgets.empty() && r_.chance(widgetChance)) return *r_.pick(s_.widgets);
        return anywhere();
    }
    int singleFinger() { return r_.chance(0.5f) ? 0 : r_.range(1, 4); }

    // One finger from `from` to `to` over `frames` frames, down at `start`.
    void stroke(int id, size_t start, Vec2 from, Vec2 to, int frames) {
        // A stroke spans frames + 2 frames: with start 0 and frames 3 the finger goes down on 0,
        // moves on 1, 2 and 3, and lifts on 4.
        at(start, {PointerAction::Kind::Down, id, from});
        for (int i = 1; i <= frames; ++i) {
            float t = float(i) / float(frames);
            // The wobble is added to the ideal point each time and does not build up, so the last
            // move ends within 3 pixels of the target on each axis.
            Vec2 p = from + (to - from) * t;
            // A finger is never quite straight.
            p = p + Vec2{r_.range(-3.0f, 3.0f), r_.range(-3.0f, 3.0f)};
            at(start + size_t(i), {PointerAction::Kind::Move, id, p});
        }
        at(start + size_t(frames) + 1, {PointerAction::Kind::Up, id, {}});
    }

    // When the screen lacks what a kind needs, it calls itself with a simpler one. That call also
    // replaces g_.kind, so the gesture is named for what it really does.
    Gesture plan(Kind kind) {
        g_.kind = kind;
        switch (kind) {
            case Kind::Tap: {
                int id = singleFinger();
                at(0, {PointerAction::Kind::Down, id, anywhere()});
                // At least one frame after the down, so the press is never over before a frame has
                // seen it.
                at(size_t(r_.range(1, 4)), {PointerAction::Kind::Up, id, {}});
                break;
            }
            case Kind::Widget: {
                if (s_.widgets.empty()) return plan(Kind::Tap);
                int id = singleFinger();
                at(0, {PointerAction::Kind::Down, id, *r_.pick(s_.widgets)});
                at(size_t(r_.range(1, 6)), {PointerAction::Kind::Up, id, {}});
                break;
            }
            case Kind::Drag: {
                Vec2 from = widgetOrAnywhere(0.2f);
                stroke(singleFinger(), 0, from, anywhere(), r_.range(3, 30));
                break;
            }
            case Kind::LongPress: {
                int id = singleFinger();
                at(0, {PointerAction::Kind::Down, id, widgetOrAnywhere(0.5f)});
                at(size_t(r_.range(30, 90)), {PointerAction::Kind::Up, id, {}});
                break;
            }
            case Kind::MultiTouch: {
                int fingers = r_.range(2, 4);
                std::vector<int> ids{0, 1, 2, 3};
                // Shuffling distinct ids gives each finger its own, so one stroke's lift cannot
                // end another's.
                r_.shuffle(ids);
                for (int f = 0; f < fingers; ++f) {
                    size_t start = size_t(r_.range(0, 4));
                    Vec2 from = widgetOrAnywhere(0.25f);
                    // Some fingers hold still, some slide.
                    Vec2 to = r_.chance(0.4f) ? from : anywhere();
                    stroke(ids[size_t(f)], start, from, to, r_.range(1, 40));
                }
                break;
            }
            case Kind::Fling: {
                if (s_.list.w <= 0 || s_.list.h <= 0) return plan(Kind::Drag);
                Vec2 from{r_.range(s_.list.x + 10, s_.list.x + s_.list.w - 10),
                          r_.range(s_.list.y + 10, s_.list.y + s_.list.h - 10)};
                // Up to nine tenths of the list's height either way: 540 pixels on a list 600
                // high, so the finger may end outside it.
                float dy = r_.range(-0.9f, 0.9f) * s_.list.h;
                stroke(singleFinger(), 0, from, from + Vec2{r_.range(-10.0f, 10.0f), dy}, r_.range(4, 25));
                // Let the list coast and settle before the next gesture.
                g_.frames.resize(g_.frames.size() + size_t(r_.range(10, 60)));
                break;
            }
            case Kind::Idle: g_.frames.resize(size_t(r_.range(10, 150))); break;
        }
        return std::move(g_);
    }

private:
    const ScreenState& s_;
    Random& r_;
    Gesture g_;
};

}  // namespace

const char* gestureName(Gesture::Kind kind) {
    switch (kind) {
        case Kind::Tap: return "tap";
        case Kind::Widget: return "widget press";
        case Kind::Drag: return "drag";
        case Kind::LongPress: return "long press";
        case Kind::MultiTouch: return "several fingers";
        case Kind::Fling: return "list fling";
        case Kind::Idle: return "idle";
    }
    return "?";
}

Gesture planGesture(const ScreenState& screen, Random& random) {
    Planner p(screen, random);
    return p.plan(pickKind(screen, random));
}

}  // namespace fo::tools
