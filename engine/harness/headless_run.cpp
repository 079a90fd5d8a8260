/*
 * Plays a replay script into an engine one fixed frame at a time and turns the outcome into an
 * exit code and a message. runHeadless first probes the output paths, then asks runFrames for the
 * length of the run. Each pass feeds the script's commands to the engine until a wait holds them
 * back, then runs one frame. The frame count and the loop's wait counter both use headlessFrames,
 * and they must agree or the run would end before the script does.
 */
#include "engine/harness/headless_run.hpp"

#include <algorithm>
#include <cmath>
#include "engine/harness/parse.hpp"
#include <fstream>
#include <vector>

#include "engine/harness/dump.hpp"
#include "engine/harness/engine.hpp"
#include "engine/harness/services.hpp"
#include "engine/input/input_system.hpp"
#include "engine/store/pref_store.hpp"

namespace fo {

// Opening in append mode tests the path without truncating a file already there. A file that the
// probe itself created is removed again, so a run that fails later leaves no empty file behind.
bool checkWritable(const std::string& path, std::string* error) {
    std::ifstream existing(path, std::ios::binary);
    bool existed = existing.good();
    existing.close();
    std::ofstream probe(path, std::ios::binary | std::ios::app);
    if (!probe) {
        if (error) *error = path + ": cannot write the file";
        return false;
    }
    probe.close();
    if (!existed) std::remove(path.c_str());
    return true;
}

int headlessFrames(float seconds) { return static_cast<int>(std::lround(seconds / Engine::kHeadlessFrame)); }

// With no script and no seconds the run is one frame. A script starts from 1, the frame that plays
// whatever follows the last wait: a single wait of 0.5 s gives 1 + 30 = 31 frames, and asking for
// 2 s raises that to 120.
int runFrames(const ReplayScript* script, std::optional<float> seconds) {
    const int asked = seconds ? headlessFrames(*seconds) : 0;
    if (!script) return seconds ? asked : 1;
    int frames = 1;
    for (const auto& c : script->commands)
        if (c.kind == ReplayCommand::Kind::Wait) frames += headlessFrames(c.seconds);
    return std::max(frames, asked);
}

HeadlessResult runHeadless(Engine& engine, const Options& options, const ReplayScript* script) {
    for (const std::string* p : {&options.dumpPath, &options.screenshotPath}) {
        std::string error;
        if (!p->empty() && !checkWritable(*p, &error)) return {2, error};
    }
    const int totalFrames = runFrames(script, options.seconds);
    const std::string source = script ? script->source : "";
    size_t next = 0;
    int waitFrames = 0;
    std::vector<int> liftNextFrame;
    InputSystem& input = engine.input();

    auto fail = [&](const ReplayCommand& c, const std::string& why) {
        return HeadlessResult{2, source + ":" + std::to_string(c.line) + ": " + why};
    };

    for (int frame = 0; frame < totalFrames; ++frame) {
        // Plays every command up to the next wait within one frame. A wait that rounds to 0 frames
        // leaves the counter at 0, so the commands after it run in the same frame.
        while (script && waitFrames == 0 && next < script->commands.size()) {
            const ReplayCommand& c = script->commands[next++];
            using K = ReplayCommand::Kind;
            std::string error;
            switch (c.kind) {
                case K::Wait: waitFrames = headlessFrames(c.seconds); break;
                case K::Tap:
                    input.pointerDown(0, c.position);
                    liftNextFrame.push_back(0);
                    break;
                case K::Down: input.pointerDown(c.pointerId, c.position); break;
                case K::Move: input.pointerMove(c.pointerId, c.position); break;
                case K::Up: input.pointerUp(c.pointerId); break;
                case K::TapObject:
                case K::Press: {
                    auto at = engine.screenPositionOf(c.text);
                    if (!at) return fail(c, "no object at '" + c.text + "'");
                    if (c.kind == K::Press) {
                        // Only Press insists that the touch would reach the object; TapObject
                        // sends it to the object's position regardless.
                        if (auto why = engine.whyPressMisses(c.text)) return fail(c, *why);
                    }
                    input.pointerDown(0, *at);
                    liftNextFrame.push_back(0);
                    break;
                }
                case K::Key: input.keyEvent(c.text, c.down); break;
                case K::Wheel: input.wheel(c.position, c.notches); break;
                case K::Stick: input.setStick(c.pointerId, c.position); break;
                case K::PrefSet: {
                    PrefStore& prefs = engine.prefs();
                    bool ok = c.prefType == "int"      ? prefs.setInt(c.text, *parseInt(c.value))
                              : c.prefType == "float" ? prefs.setFloat(c.text, *parseFloat(c.value))
                                                      : prefs.setString(c.text, c.value);
                    if (!ok) return fail(c, "pref set " + c.text + ": " + prefs.lastError());
                    break;
                }
                case K::Dump:
                    // Written before this pass's frame runs, so it does not show the effect of a
                    // frame on input given just above it.
                    if (!writeJsonFile(c.text, engine.dump(), &error)) return fail(c, error);
                    break;
                case K::Screenshot:
                    if (!engine.screenshot(c.text, &error)) return fail(c, error);
                    break;
            }
        }
        engine.frame(Engine::kHeadlessFrame);
        // Taps are lifted only after the frame, so the game gets one whole frame with the pointer
        // down.
        for (int id : liftNextFrame) input.pointerUp(id);
        liftNextFrame.clear();
        if (waitFrames > 0) --waitFrames;
        if (engine.runtime().quitRequested()) break;
    }
    // Quitting after the last command was taken is not a failure, even during a closing wait; the
    // final dump and screenshot are still written.
    if (script && next < script->commands.size()) {
        // The game quit first: what is left of the script was not played, and the run says so.
        const ReplayCommand& c = script->commands[next];
        return {1, source + ":" + std::to_string(c.line) + ": the game quit before this line ran (" +
                       std::to_string(script->commands.size() - next) + " command(s) not played)"};
    }
    std::string error;
    if (!options.dumpPath.empty() && !writeJsonFile(options.dumpPath, engine.dump(), &error)) return {2, error};
    if (!options.screenshotPath.empty() && !engine.screenshot(options.screenshotPath, &error)) return {2, error};
    return {0, {}};
}

}  // namespace fo
