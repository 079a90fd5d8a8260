/*
 * Plans one random gesture as a list of frames, each holding the pointer, key, stick or wheel
 * actions to apply on it; an empty frame is simply waited through. planGesture rolls a kind from
 * the mix for the current screen, and a fresh Planner lays out its actions. Both draw from the
 * caller's generator, so adding, removing or reordering a draw changes this gesture and everything
 * drawn after it.
 */
#include "app/tools/gestures.hpp"

#include <array>

namespace fo::tools {

namespace {

using Kind = Gesture::Kind;

struct Weighted {
    Kind kind;
    int weight;
};

// The mix per screen. The home screen leans on presses and flings so that every built
// mini-game is opened in turn; inside a mini-game most gestures are play.
constexpr std::array<Weighted, 9> kHomeMix{{{Kind::Widget, 35}, {Kind::Fling, 25}, {Kind::Tap, 10}, {Kind::Drag, 5},
                                            {Kind::LongPress, 5}, {Kind::MultiTouch, 10}, {Kind::Idle, 10},
                                            {Kind::Keys, 10}, {Kind::Wheel, 6}}};
// A weight of 0 keeps a kind in the table but it is never rolled: flings happen only on the home
// screen.
constexpr std::array<Weighted, 9> kLevelMix{{{Kind::Tap, 30}, {Kind::Widget, 12}, {Kind::Drag, 15},
                                             {Kind::LongPress, 8}, {Kind::MultiTouch, 23}, {Kind::Idle, 12},
                                             {Kind::Fling, 0}, {Kind::Keys, 15}, {Kind::Wheel, 2}}};
constexpr std::array<Weighted, 9> kOtherMix{{{Kind::Tap, 25}, {Kind::Widget, 25}, {Kind::Drag, 10},
                                             {Kind::LongPress, 5}, {Kind::MultiTouch, 10}, {Kind::Idle, 25},
                                             {Kind::Fling, 0}, {Kind::Keys, 10}, {Kind::Wheel, 3}}};

// Weights are shares of their own sum, which need not be 100. The home mix adds up to 116: a roll
// of 40 is past Widget's 35, leaves 5, and 5 is below Fling's 25, so Fling is chosen.
Kind pickKind(const ScreenState& s, Random& r) {
    const auto& mix = s.where == ScreenState::Where::Home      ? kHomeMix
                      : s.where == ScreenState::Where::InLevel ? kLevelMix
                                                               : kOtherMix;
    int total = 0;
    for (const Weighted& w : mix) total += w.weight;
    int roll = r.range(0, total);
    for (const Weighted& w : mix) {
        if (roll < w.weight) return w.kind;
        roll -= w.weight;
    }
    // Reached only by a roll that is not below the total.
    return Kind::Idle;
}

// Good for one plan() call: the actions pile up in g_, which plan() moves out at the end.
class Planner {
public:
    Planner(const ScreenState& s, Random& r) : s_(s), r_(r) {}

    // Actions may be added in any frame order; the list grows to fit and the gaps stay empty. A
    // first action at frame 3 makes four frames, the first three of them empty. Within a frame,
    // actions keep the order they were added in.
    void at(size_t frame, PointerAction a) {
        if (g_.frames.size() <= frame) g_.frames.resize(frame + 1);
        g_.frames[frame].push_back(a);
    }
    // Anywhere on screen; now and then a little past an edge, as a mouse dragged out does.
    Vec2 anywhere() {
        // On a 540-wide screen x normally lies between 0 and 539; in one case out of twenty it
        // lies between -24 and 563.
        float m = r_.chance(0.05f) ? 24.0f : 0.0f;
        return {r_.range(-m, s_.size.x - 1 + m), r_.range(-m, s_.size.y - 1 + m)};
    }
    Vec2 widgetOrAnywhere(float widgetChance) {
        // The empty test comes first because pick's result is dereferenced; with no widgets the
        // chance is not drawn either.
        if (!s_.widgets.empty() && r_.chance(widgetChance)) return *r_.pick(s_.widgets);
        return anywhere();
    }
    int singleFinger() { return r_.chance(0.5f) ? 0 : r_.range(1, 4); }

    void key(size_t frame, const std::string& name, bool down) {
        PointerAction a{PointerAction::Kind::Key};
        a.key = name;
        a.keyDown = down;
        at(frame, a);
    }
    // The pad number takes the place of the finger id, and the stick's value that of the screen
    // point.
    void stick(size_t frame, int pad, Vec2 value) { at(frame, {PointerAction::Kind::Stick, pad, value}); }

    // A few keys, held a moment each, some at once; now and then a pad's stick swept
    // about and let go.
    void keys() {
        const int n = r_.range(1, 5);
        for (int i = 0; i < n; ++i) {
            const std::string name = *r_.pick(monkeyKeys());
            size_t start = size_t(r_.range(0, 12));
            key(start, name, true);
            // The release is at least one frame after the press, so the key is down for a frame at
            // least.
            key(start + size_t(r_.range(1, 30)), name, false);
        }
        if (r_.chance(0.3f)) {
            int pad = r_.range(0, 2);
            size_t frame = size_t(r_.range(0, 6));
            for (int i = r_.range(1, 6); i > 0; --i, frame += size_t(r_.range(1, 10)))
                stick(frame, pad, {r_.range(-1.0f, 1.0f), r_.range(-1.0f, 1.0f)});
            // The loop has already moved `frame` past the last deflection, so centring gets a
            // later frame. A zero value is what runScriptByFrame counts as a stick let go.
            stick(frame, pad, {});
        }
    }
    void wheel() {
        const bool overList = s_.list.w > 0 && s_.list.h > 0 && r_.chance(0.8f);
        size_t frame = 0;
        for (int i = r_.range(1, 7); i > 0; --i, frame += size_t(r_.range(1, 8))) {
            Vec2 p = overList ? Vec2{r_.range(s_.list.x, s_.list.x + s_.list.w), r_.range(s_.list.y, s_.list.y + s_.list.h)}
                              : anywhere();
            PointerAction a{PointerAction::Kind::Wheel, 0, p};
            // The sign is drawn apart from the size, so a turn of zero notches cannot come up.
            a.notches = float(r_.range(1, 4)) * (r_.chance(0.5f) ? 1.0f : -1.0f);
            at(frame, a);
        }
        g_.frames.resize(g_.frames.size() + size_t(r_.range(5, 30)));
    }

    // One finger from `from` to `to` over `frames` frames, down at `start`.
    void stroke(int id, size_t start, Vec2 from, Vec2 to, int frames) {
        // Takes frames + 2 frames in all: with start 2 and frames 3, the finger goes down on 2,
        // moves on 3, 4 and 5, and lifts on 6. The press is exactly on `from`, without the wobble,
        // so a stroke starting at a widget's centre does press there.
        at(start, {PointerAction::Kind::Down, id, from});
        for (int i = 1; i <= frames; ++i) {
            float t = float(i) / float(frames);
            Vec2 p = from + (to - from) * t;
            // A finger is never quite straight.
            p = p + Vec2{r_.range(-3.0f, 3.0f), r_.range(-3.0f, 3.0f)};
            at(start + size_t(i), {PointerAction::Kind::Move, id, p});
        }
        at(start + size_t(frames) + 1, {PointerAction::Kind::Up, id, {}});
    }

    // A kind the screen cannot serve is planned again as a simpler one before any action is added:
    // Widget becomes Tap without widgets, Fling becomes Drag without a list. The second call
    // overwrites g_.kind, so the gesture reports what it really does. Tap and Drag never fall
    // back, which ends the recursion.
    Gesture plan(Kind kind) {
        g_.kind = kind;
        switch (kind) {
            case Kind::Tap: {
                int id = singleFinger();
                at(0, {PointerAction::Kind::Down, id, anywhere()});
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
                // About half a second to a second and a half at 60 frames a second.
                at(size_t(r_.range(30, 90)), {PointerAction::Kind::Up, id, {}});
                break;
            }
            case Kind::MultiTouch: {
                int fingers = r_.range(2, 4);
                std::vector<int> ids{0, 1, 2, 3};
                // Shuffled ids give each finger of the gesture its own, so overlapping strokes
                // never share one.
                r_.shuffle(ids);
                for (int f = 0; f < fingers; ++f) {
                    size_t start = size_t(r_.range(0, 4));
                    Vec2 from = widgetOrAnywhere(0.25f);
                    // Some fingers hold still, some slide.
                    Vec2 to = r_.chance(0.4f) ? from : anywhere();
                    // A finger that holds still goes through stroke too, so it still wobbles by up
                    // to three pixels each way.
                    stroke(ids[size_t(f)], start, from, to, r_.range(1, 40));
                }
                break;
            }
            case Kind::Fling: {
                if (s_.list.w <= 0 || s_.list.h <= 0) return plan(Kind::Drag);
                Vec2 from{r_.range(s_.list.x + 10, s_.list.x + s_.list.w - 10),
                          r_.range(s_.list.y + 10, s_.list.y + s_.list.h - 10)};
                // Up to nine tenths of the list's height in either direction: 540 pixels for a
                // list 600 high. The stroke may therefore end outside the list.
                float dy = r_.range(-0.9f, 0.9f) * s_.list.h;
                stroke(singleFinger(), 0, from, from + Vec2{r_.range(-10.0f, 10.0f), dy}, r_.range(4, 25));
                // Let the list coast and settle before the next gesture.
                g_.frames.resize(g_.frames.size() + size_t(r_.range(10, 60)));
                break;
            }
            case Kind::Idle: g_.frames.resize(size_t(r_.range(10, 150))); break;
            case Kind::Keys: keys(); break;
            case Kind::Wheel: wheel(); break;
        }
        // g_ is a member, so without the move the whole frame list would be copied.
        return std::move(g_);
    }

private:
    const ScreenState& s_;
    Random& r_;
    Gesture g_;
};

}  // namespace

// FrameStepper::add throws on a line that does not read back, so a name added here must be one the
// replay reader accepts after "key".
const std::vector<std::string>& monkeyKeys() {
    static const std::vector<std::string> keys = {
        // the mini-games' keys, both sides
        "w", "a", "s", "d", "space", "left shift", "up", "down", "left", "right", "return", "right shift",
        // the menus'
        "tab", "escape", "backspace", "pageup", "pagedown",
        // pad buttons, as the engine names them by side
        "pad0 a", "pad1 a", "pad0 b", "pad1 b", "pad0 back", "pad1 start", "pad0 dpup", "pad1 dpdown"};
    return keys;
}

// Without a default case, the compiler can warn when a new kind has no name here.
const char* gestureName(Gesture::Kind kind) {
    switch (kind) {
        case Kind::Tap: return "tap";
        case Kind::Widget: return "widget press";
        case Kind::Drag: return "drag";
        case Kind::LongPress: return "long press";
        case Kind::MultiTouch: return "several fingers";
        case Kind::Fling: return "list fling";
        case Kind::Idle: return "idle";
        case Kind::Keys: return "keys";
        case Kind::Wheel: return "wheel";
    }
    return "?";
}

Gesture planGesture(const ScreenState& screen, Random& random) {
    Planner p(screen, random);
    return p.plan(pickKind(screen, random));
}

}  // namespace fo::tools
