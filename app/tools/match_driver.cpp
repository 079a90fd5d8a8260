/*
 * Steers a match with one finger, advancing the game only through the caller's runFrame_. Every
 * path ends in frame(), which runs a frame and then counts held_ down, lifting the finger at zero.
 * A press therefore lasts one frame, and its release is put in after that frame has run.
 */
#include "app/tools/match_driver.hpp"

#include "app/tools/game_view.hpp"
#include "engine/core/runtime.hpp"
#include "engine/harness/engine.hpp"
#include "engine/input/input_system.hpp"
#include "game/match/game_manager.hpp"

namespace fo::tools {

namespace {
constexpr int kFinger = 1;
}

MatchDriver::MatchDriver(Engine& engine, uint64_t seed, std::function<void()> runFrame)
    : engine_(engine), random_(seed), runFrame_(std::move(runFrame)) {}

void MatchDriver::frame() {
    runFrame_();
    if (held_ && --*held_ <= 0) {
        engine_.input().pointerUp(kFinger);
        held_.reset();
    }
}

bool MatchDriver::press(const std::optional<PressTarget>& target) {
    if (!target) return false;
    // A finger still down from play is lifted first, as both use the same pointer id.
    if (held_) idle(1);
    engine_.input().pointerDown(kFinger, target->screen);
    held_ = 1;
    frame();
    return true;
}

bool MatchDriver::open(int level) {
    game::GameManager* gm = gameManager(engine_);
    if (!gm || !gm->LoadLevelByHomeScreen(level)) return false;
    frame();
    return true;
}

bool MatchDriver::chooseMode() {
    for (int i = 0; i < 60; ++i) {
        if (auto b = modeButton(engine_, &vsComputer_)) {
            press(b);
            // One more frame lets the game handle the release that press() put in after its own.
            idle(1);
            return true;
        }
        frame();
    }
    return false;
}

void MatchDriver::playFrame() {
    // The wait for the next tap runs only while no finger is down, so taps never overlap.
    if (!held_ && --nextTap_ <= 0) {
        nextTap_ = random_.range(6, 21);
        const EngineConfig& c = engine_.config();
        float w = float(c.width), h = float(c.height);
        // Against the computer only red's half (the bottom) is the player's.
        float top = vsComputer_ ? h * 0.5f : 0.0f;
        Vec2 p{random_.range(0.0f, w - 1), random_.range(top, h - 1)};
        if (freeForPlay(engine_, p)) {
            engine_.input().pointerDown(kFinger, p);
            held_ = random_.range(1, 4);
            ++taps_;
        }
    }
    frame();
}

bool MatchDriver::pressExit() { return press(exitButton(engine_)); }

bool MatchDriver::untilHome(float seconds) {
    Runtime& rt = engine_.runtime();
    uint64_t loads = rt.sceneLoadCount();
    int frames = static_cast<int>(seconds / Engine::kHeadlessFrame);
    for (int i = 0; i < frames; ++i) {
        frame();
        // The home screen alone is not enough: a scene load since the call must have come first.
        if (rt.sceneLoadCount() != loads && homeShown(engine_)) return true;
    }
    return false;
}

bool MatchDriver::reachHome(float seconds) {
    int frames = static_cast<int>(seconds / Engine::kHeadlessFrame);
    size_t next = 0;
    for (int i = 1; i <= frames; ++i) {
        if (homeShown(engine_)) return true;
        if (i % 60 == 0) {
            std::vector<PressTarget> widgets = pressableWidgets(engine_);
            if (!widgets.empty()) {
                // Takes the widgets in turn, so one that leads nowhere is not pressed for ever.
                // The press runs this turn's frame itself, hence the continue.
                press(widgets[next++ % widgets.size()]);
                continue;
            }
        }
        frame();
    }
    return homeShown(engine_);
}

void MatchDriver::idle(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (held_) held_ = 1;  // lifts on this frame
        frame();
    }
}

}  // namespace fo::tools
