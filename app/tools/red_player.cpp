#include "app/tools/red_player.hpp"

#include <algorithm>
#include <array>

#include "app/tools/frame_stepper.hpp"
#include "app/tools/game_view.hpp"
#include "engine/harness/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/selectable.hpp"

namespace fo::tools {

namespace {

// About four gestures a second at 60 frames a second: the next one starts 8 to 22 frames
// after the last.
constexpr int kMinGap = 8, kMaxGap = 23;
// Fingers of flights under way are kept apart by this much; a monkey gesture uses ids 0..3.
constexpr int kIdStride = 10;
constexpr int kIdSlots = 16;
// Where a finger a widget took slides to before it lifts: off the screen, over nothing, so
// the lift is no click.
constexpr Vec2 kOffScreen{-100000, -100000};

bool isWidget(const GameObject* g) {
    for (; g; g = g->parent())
        if (g->getComponent<Selectable>() || g->getComponent<ScrollView>()) return true;
    return false;
}

}  // namespace

bool redSideKey(const std::string& key) {
    static const std::array<const char*, 6> keys{"w", "a", "s", "d", "space", "left shift"};
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return true;
    // Pad 0 is red's; its Back and Start are the menus'.
    return key.rfind("pad0 ", 0) == 0 && key != "pad0 back" && key != "pad0 start";
}

RedPlayer::RedPlayer(Engine& engine, FrameStepper& stepper, uint64_t seed)
    : engine_(engine), stepper_(stepper), random_(seed) {}

Vec2 RedPlayer::onRedHalf(Vec2 planned) const {
    const float w = float(engine_.config().width), h = float(engine_.config().height);
    // Planned on a screen of red's half's size; the half is the bottom one.
    return {std::clamp(planned.x, 0.0f, w - 1), std::clamp(planned.y + h * 0.5f, h * 0.5f, h - 1)};
}

void RedPlayer::start() {
    ScreenState half;
    half.where = ScreenState::Where::InLevel;
    half.size = {float(engine_.config().width), float(engine_.config().height) * 0.5f};
    Flight f;
    f.gesture = planGesture(half, random_);
    f.idBase = int(started_ % kIdSlots) * kIdStride;
    ++started_;
    flights_.push_back(std::move(f));
}

void RedPlayer::play(Flight& f) {
    if (f.next >= f.gesture.frames.size()) return;
    for (const PointerAction& a : f.gesture.frames[f.next]) {
        const int id = f.idBase + a.pointerId;
        switch (a.kind) {
            case PointerAction::Kind::Down: {
                Vec2 p = onRedHalf(a.screen);
                if (!freeForPlay(engine_, p)) {
                    f.leftOut.insert(id);
                    break;
                }
                f.leftOut.erase(id);
                stepper_.down(id, p);
                landed_.push_back(id);
                break;
            }
            case PointerAction::Kind::Move:
                if (!f.leftOut.count(id)) stepper_.move(id, onRedHalf(a.screen));
                break;
            case PointerAction::Kind::Up:
                if (!f.leftOut.count(id)) stepper_.up(id);
                break;
            case PointerAction::Kind::Key:
                if (redSideKey(a.key)) stepper_.key(a.key, a.keyDown);
                break;
            case PointerAction::Kind::Stick:
                if (a.pointerId == 0) stepper_.stick(0, a.screen);
                break;
            case PointerAction::Kind::Wheel: break;
        }
    }
    ++f.next;
}

void RedPlayer::afterFrame() {
    for (int id : landed_) {
        const PointerState* p = engine_.input().pointer(id);
        if (!p || p->phase == PointerPhase::Ended || !isWidget(p->target.get())) continue;
        stepper_.move(id, kOffScreen);
        stepper_.up(id);
        for (Flight& f : flights_) f.leftOut.insert(id);
    }
    landed_.clear();
}

void RedPlayer::beforeFrame() {
    if (--untilNext_ <= 0) {
        start();
        untilNext_ = random_.range(kMinGap, kMaxGap);
    }
    for (Flight& f : flights_) play(f);
    std::erase_if(flights_, [](const Flight& f) { return f.next >= f.gesture.frames.size(); });
}

}  // namespace fo::tools
