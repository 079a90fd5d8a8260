/*
 * Drives the game with random gestures until enough pointer events are spent or a check fails,
 * recording the input as a replay. runMonkey opens the file and builds a Run, whose go() repeats
 * one cycle: read the screen, plan a gesture for it, then for each of its frames apply the
 * actions, step the engine, check and count. The sets of held fingers, keys and sticks that
 * apply() keeps tell the checker whether input is at rest. The file outlives the Run, since its
 * last line and whether it is kept depend on the result.
 */
#include "app/tools/monkey.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/tools/crash_note.hpp"
#include "app/tools/frame_stepper.hpp"
#include "app/tools/game_view.hpp"
#include "app/tools/gestures.hpp"
#include "app/tools/invariants.hpp"
#include "engine/core/runtime.hpp"
#include "engine/harness/engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::tools {

namespace {

using Clock = std::chrono::steady_clock;

// The monkey's own stream, apart from the game's: the game sees the run's seed as it
// would in any run, and the gestures do not shift when the game draws more numbers.
constexpr uint64_t kGestureStream = 0x6d6f6e6b6579ull;

// Gathers what planGesture() needs to aim at the present screen. `where` keeps its default when
// neither the home screen nor an open level is found, and `list` is set only on the home screen,
// when every link down to the list's rectangle exists.
ScreenState readScreen(Engine& engine) {
    ScreenState s;
    s.size = {float(engine.config().width), float(engine.config().height)};
    if (homeShown(engine)) s.where = ScreenState::Where::Home;
    else if (openLevel(engine)) s.where = ScreenState::Where::InLevel;
    for (const PressTarget& t : pressableWidgets(engine)) s.widgets.push_back(t.screen);
    if (s.where == ScreenState::Where::Home)
        if (game::UIManager* ui = uiManager(engine))
            if (ScrollView* list = ui->_contentTransform.get())
                if (auto* r = list->gameObject().getComponent<RectTransform>()) s.list = r->screenRect();
    return s;
}

// Good for one go(), as result_ is never cleared. The engine, the config and both streams must
// outlive it.
class Run {
public:
    Run(Engine& engine, const MonkeyConfig& config, std::ostream& record, std::ostream& log)
        : engine_(engine), config_(config), log_(log), stepper_(engine, &record), checker_(engine),
          random_(config.seed ^ kGestureStream) {
        note_.seed = config.seed;
        stepper_.setCrashNote(&note_);
        // The note is armed by address and is a member, so the destructor has to disarm it before
        // its memory goes.
        armCrashNote(&note_, config.replayPath);
        loads_ = engine.runtime().sceneLoadCount();
    }
    ~Run() { disarmCrashNote(); }

    MonkeyResult go() {
        auto started = Clock::now();
        uint64_t nextProgress = config_.progressEvery;
        // The limit is tested between gestures only, so none is cut short by it: with a limit of
        // 1000, a gesture of three events begun at 999 ends the run at 1002.
        for (uint64_t g = 1; result_.pointerCommands < config_.events && result_.ok; ++g) {
            note_.gesture = g;
            // Read again for each gesture, since the one before may have opened a game or left it.
            Gesture gesture = planGesture(readScreen(engine_), random_);
            ++result_.gestureKinds[gestureName(gesture.kind)];
            // A short, random breath between gestures.
            gesture.frames.resize(gesture.frames.size() + size_t(random_.range(0, 7)));
            for (const auto& actions : gesture.frames) {
                apply(actions);
                // A fault drops the rest of the gesture; ok is false by then, which ends the outer
                // loop too.
                if (!frame(g)) break;
            }
            result_.gestures = g;
            // At most one line per gesture. With a step of 10, a gesture that takes the count from
            // 8 to 25 prints once and moves the mark to 20, and the next gesture prints again.
            if (nextProgress && result_.pointerCommands >= nextProgress) {
                nextProgress += config_.progressEvery;
                double s = std::chrono::duration<double>(Clock::now() - started).count();
                char line[160];
                std::snprintf(line, sizeof line, "monkey: %llu / %llu events, %llu gestures, %llu frames, %.1f s\n",
                              static_cast<unsigned long long>(result_.pointerCommands),
                              static_cast<unsigned long long>(config_.events), static_cast<unsigned long long>(g),
                              static_cast<unsigned long long>(stepper_.frames()), s);
                log_ << line << std::flush;
            }
        }
        // Reached after a fault as well, so the record is finished either way.
        stepper_.finishRecord();
        result_.frames = stepper_.frames();
        return result_;
    }

private:
    void apply(const std::vector<PointerAction>& actions) {
        for (const PointerAction& a : actions) {
            if (a.isPointer()) ++result_.pointerCommands;
            else ++result_.otherCommands;
            switch (a.kind) {
                case PointerAction::Kind::Down:
                    stepper_.down(a.pointerId, a.screen);
                    down_.insert(a.pointerId);
                    break;
                case PointerAction::Kind::Move: stepper_.move(a.pointerId, a.screen); break;
                case PointerAction::Kind::Up:
                    stepper_.up(a.pointerId);
                    down_.erase(a.pointerId);
                    break;
                case PointerAction::Kind::Key:
                    stepper_.key(a.key, a.keyDown);
                    if (a.keyDown) keys_.insert(a.key);
                    else keys_.erase(a.key);
                    break;
                case PointerAction::Kind::Wheel: stepper_.wheel(a.screen, a.notches); break;
                case PointerAction::Kind::Stick:
                    stepper_.stick(a.pointerId, a.screen);
                    // A stick set to exactly the centre counts as let go; any other position
                    // counts as held.
                    if (a.screen == Vec2{}) sticks_.erase(a.pointerId);
                    else sticks_.insert(a.pointerId);
                    break;
            }
        }
    }

    bool frame(uint64_t gesture) {
        auto t0 = Clock::now();
        HeadlessResult r = stepper_.frame();
        double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        // A frame that reports an error skips the checker, and its own error becomes the fault.
        // The checker's last argument is true only when no finger, key or stick is held.
        std::string fault = r.exitCode != 0 ? r.error : checker_.afterFrame(wall, down_.empty() && keys_.empty() && sticks_.empty());
        // Comes before the fault test, so the failing frame is in the totals too.
        count();
        if (fault.empty()) return true;
        result_.ok = false;
        result_.fault = fault;
        result_.faultGesture = gesture;
        // frames() is a count, so one less is an index from zero: after 120 frames it gives 119.
        result_.faultFrame = stepper_.frames() - 1;
        return false;
    }

    // Sorts the frame into one level's total or the home screen's. A frame showing neither goes
    // into no total, so these sums can be less than the number of frames.
    void count() {
        Runtime& rt = engine_.runtime();
        if (rt.sceneLoadCount() != loads_) {
            // Adds the difference, as more than one load can fall within a frame.
            result_.reloads += rt.sceneLoadCount() - loads_;
            loads_ = rt.sceneLoadCount();
        }
        std::optional<int> open = openLevel(engine_);
        if (open) {
            std::string key = levelKey(engine_, *open);
            ++result_.levelFrames[key];
            // An open is a change from the frame before: the sequence none, 3, 3, none, 3 gives
            // level 3 two opens and three frames.
            if (open != lastOpen_) ++result_.levelOpens[key];
        } else if (homeShown(engine_)) {
            ++result_.homeFrames;
        }
        lastOpen_ = open;
    }

    Engine& engine_;
    const MonkeyConfig& config_;
    std::ostream& log_;
    FrameStepper stepper_;
    InvariantChecker checker_;
    Random random_;
    CrashNote note_;
    MonkeyResult result_;
    std::set<int> down_;
    std::set<std::string> keys_;
    std::set<int> sticks_;
    uint64_t loads_ = 0;
    // Empty when the last counted frame had no level open, which is what makes reopening the same
    // level count again.
    std::optional<int> lastOpen_;
};

}  // namespace

// Problems come back in the result: a file that cannot be opened sets couldNotStart before the
// engine is touched, while a fault during play leaves it false.
MonkeyResult runMonkey(Engine& engine, const MonkeyConfig& config, std::ostream& log) {
    std::ofstream record(config.replayPath, std::ios::trunc);
    if (!record) {
        MonkeyResult r;
        r.ok = false;
        r.couldNotStart = true;
        r.fault = config.replayPath + ": cannot write the replay file";
        return r;
    }
    record << "# faceoff monkey run: seed " << config.seed << ", " << config.events << " pointer events\n";
    if (!config.reproduce.empty()) record << "# reproduce: " << config.reproduce << "\n";
    MonkeyResult r;
    {
        // The inner block ends the Run, and with it the armed crash note, before the file gets its
        // last line and is closed.
        Run run(engine, config, record, log);
        r = run.go();
    }
    if (!r.ok) {
        record << "# fault at gesture " << r.faultGesture << " (frame " << r.faultFrame << "): " << r.fault << "\n";
    }
    record.close();
    // After a fault the file stays, whatever keepReplay says.
    if (r.ok && !config.keepReplay) {
        std::error_code ec;
        // The error_code form does not throw, so a file that cannot be removed leaves the result
        // as it was.
        std::filesystem::remove(config.replayPath, ec);
    }
    return r;
}

// Game time is whole seconds at 60 frames each, rounded down: 150 frames print as 2 s.
void printMonkeySummary(const MonkeyResult& r, const MonkeyConfig& config, std::ostream& out) {
    out << "monkey: seed " << config.seed << ", " << r.pointerCommands << " pointer events (and " << r.otherCommands
        << " key, wheel and stick events) in " << r.gestures << " gestures, " << r.frames << " frames (" << r.frames / 60 << " s of game time), " << r.reloads
        << " scene reloads\n";
    out << "  gestures:";
    for (const auto& [kind, n] : r.gestureKinds) out << " " << kind << " " << n << ";";
    out << "\n  home screen: " << r.homeFrames << " frames\n";
    if (r.levelFrames.empty()) out << "  no mini-game was opened (none is built?)\n";
    for (const auto& [key, frames] : r.levelFrames) {
        // Looked up with find(), because the result is const and operator[] would insert a missing
        // key.
        auto opens = r.levelOpens.find(key);
        out << "  " << key << ": opened " << (opens == r.levelOpens.end() ? 0 : opens->second) << " times, "
            << frames << " frames\n";
    }
    if (r.ok) {
        out << "monkey: no fault\n";
    } else {
        out << "monkey: FAULT at gesture " << r.faultGesture << " (frame " << r.faultFrame << ", after "
            << r.pointerCommands << " events), seed " << config.seed << ": " << r.fault << "\n";
        out << "monkey: replay written to " << config.replayPath << "\n";
        if (!config.reproduce.empty()) out << "monkey: reproduce with: " << config.reproduce << "\n";
    }
}

}  // namespace fo::tools
