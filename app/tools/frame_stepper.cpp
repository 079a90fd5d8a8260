#include "app/tools/frame_stepper.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>

#include "engine/harness/engine.hpp"

namespace fo::tools {

namespace {

Options oneFrame() {
    Options o;
    o.headless = true;
    o.seconds = Engine::kHeadlessFrame;
    return o;
}

uint64_t framesFor(float seconds) { return static_cast<uint64_t>(headlessFrames(seconds)); }

}  // namespace

std::string pointerLine(const char* verb, int pointerId, std::optional<Vec2> screen) {
    char buf[96];
    if (screen) std::snprintf(buf, sizeof buf, "%s %d %.1f %.1f", verb, pointerId, screen->x, screen->y);
    else std::snprintf(buf, sizeof buf, "%s %d", verb, pointerId);
    return buf;
}

std::string waitLines(uint64_t frames) {
    constexpr uint64_t kChunk = 36000;  // ten minutes: exact as a float number of seconds
    std::string out;
    while (frames > 0) {
        uint64_t n = std::min(frames, kChunk);
        char buf[64];
        std::snprintf(buf, sizeof buf, "wait %.6f\n", static_cast<double>(n) / 60.0);
        out += buf;
        frames -= n;
    }
    return out;
}

FrameStepper::FrameStepper(Engine& engine, std::ostream* record) : engine_(engine), record_(record) {
    pending_.source = "monkey";
}

void FrameStepper::add(const std::string& line) {
    std::string error;
    auto parsed = parseReplay(line, pending_.source, &error);
    // Lines are made above from numbers and fixed words; one that does not read back is a
    // fault of this file, not of the game.
    if (!parsed || parsed->commands.size() != 1) throw std::logic_error("frame stepper: bad line '" + line + "': " + error);
    if (pending_.commands.empty() && record_) {
        // The frames since the last batch (that batch's own frame included) are one wait.
        *record_ << waitLines(framesSinceBatch_);
        framesSinceBatch_ = 0;
    }
    if (record_) *record_ << line << "\n";
    pending_.commands.push_back(parsed->commands.front());
}

void FrameStepper::down(int pointerId, Vec2 screen) { add(pointerLine("down", pointerId, screen)); }
void FrameStepper::move(int pointerId, Vec2 screen) { add(pointerLine("move", pointerId, screen)); }
void FrameStepper::up(int pointerId) { add(pointerLine("up", pointerId, std::nullopt)); }

void FrameStepper::key(const std::string& name, bool down) { add("key " + name + (down ? " down" : " up")); }

void FrameStepper::wheel(Vec2 screen, float notches) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "wheel %.1f %.1f %g", screen.x, screen.y, notches);
    add(buf);
}

void FrameStepper::stick(int pad, Vec2 value) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "stick %d %.3f %.3f", pad, value.x, value.y);
    add(buf);
}

void FrameStepper::queue(const ReplayCommand& command, const std::string& source) {
    pending_.source = source;
    pending_.commands.push_back(command);
}

HeadlessResult FrameStepper::frame() {
    if (!pending_.commands.empty()) {
        anyBatch_ = true;
        if (record_) record_->flush();  // on disk before the frame that may crash
    }
    ++frames_;
    ++framesSinceBatch_;
    if (note_) {
        note_->frame = frames_ - 1;
        note_->framesSinceBatch = framesSinceBatch_;
        note_->anyBatch = anyBatch_;
    }
    HeadlessResult r;
    try {
        static const Options kOneFrame = oneFrame();
        r = runHeadless(engine_, kOneFrame, pending_.commands.empty() ? nullptr : &pending_);
    } catch (const std::exception& ex) {
        r = {1, std::string("an exception escaped the frame: ") + ex.what()};
    } catch (...) {
        r = {1, "an exception of unknown type escaped the frame"};
    }
    pending_.commands.clear();
    return r;
}

void FrameStepper::finishRecord() {
    // The script's last batch runs on the frame after all its waits; the frames that
    // followed it are one more wait (that batch's own frame is the script's closing frame).
    if (!record_) return;
    if (framesSinceBatch_ > 0) *record_ << waitLines(framesSinceBatch_ - 1);
    record_->flush();
}

HeadlessResult runScriptByFrame(Engine& engine, const ReplayScript& script, std::optional<float> seconds,
                                const AfterFrame& afterFrame) {
    // The same reading of the script as the headless runner (runFrames).
    const auto total = static_cast<uint64_t>(runFrames(&script, seconds));
    FrameStepper stepper(engine, nullptr);
    std::set<int> down;  // the script's fingers; a tap's finger lifts after its frame
    std::set<std::string> keys;
    std::set<int> sticks;  // pads whose stick is off centre
    size_t next = 0;
    uint64_t waitFrames = 0;
    for (uint64_t frame = 0; frame < total; ++frame) {
        bool tapping = false;
        while (waitFrames == 0 && next < script.commands.size()) {
            const ReplayCommand& c = script.commands[next++];
            using K = ReplayCommand::Kind;
            if (c.kind == K::Wait) {
                waitFrames = framesFor(c.seconds);
                continue;
            }
            if (c.kind == K::Down) down.insert(c.pointerId);
            if (c.kind == K::Up) down.erase(c.pointerId);
            if (c.kind == K::Key) {
                if (c.down) keys.insert(c.text);
                else keys.erase(c.text);
            }
            if (c.kind == K::Stick) {
                if (c.position == Vec2{}) sticks.erase(c.pointerId);
                else sticks.insert(c.pointerId);
            }
            if (c.kind == K::Tap || c.kind == K::TapObject || c.kind == K::Press) tapping = true;
            stepper.queue(c, script.source);
        }
        auto t0 = std::chrono::steady_clock::now();
        HeadlessResult r = stepper.frame();
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (r.exitCode != 0) return r;
        if (afterFrame) {
            std::string fault = afterFrame(frame, wall, down.empty() && keys.empty() && sticks.empty() && !tapping);
            if (!fault.empty()) return {1, fault};
        }
        if (waitFrames > 0) --waitFrames;
    }
    return {0, {}};
}

}  // namespace fo::tools
