// The faceoff executable: play in a window, or run headless for tests and tools.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/tools/level_table.hpp"
#include "app/tools/tool_runs.hpp"
#include "engine/harness/engine.hpp"
#include "engine/harness/headless_run.hpp"
#include "engine/harness/options.hpp"
#include "engine/harness/replay.hpp"
#include "engine/store/data_dir.hpp"
#include "game/game_install.hpp"
#include "game/game.hpp"
#include "game/levels/dummy/level_dummy.hpp"

namespace {

// One number, the build's (the project's version), shared with the package and its metainfo.
constexpr const char* kVersion = "faceoff " FACEOFF_VERSION;

// One line a person can act on: what was wrong, and where to look. The whole usage would
// bury the one line that matters.
int badCommandLine(const std::string& why) {
    std::cerr << "faceoff: " << why << "; see --help\n";
    return 2;
}

// A replay or a level number that cannot be used: the line already says what to do.
int badInput(const std::string& why) {
    std::cerr << "faceoff: " << why << "\n";
    return 2;
}

void printLevelList(const std::string& tabbed) {
    std::cout << (isatty(STDOUT_FILENO) ? fo::tools::alignedColumns(tabbed, fo::tools::kLevelListHeader) : tabbed);
}

// A --data-dir the game cannot keep its files in is said once, here, and the game plays
// on from memory rather than refusing to start over somewhere to save statistics.
void useDataDirOrMemory(const fo::Options& o, fo::EngineConfig& config) {
    std::string problem;
    if (o.dataDir.empty() || fo::ensureDataDir(o.dataDir, &problem)) return;
    std::cerr << "faceoff: --data-dir: " << problem << "; playing on without saving (settings and statistics last "
                 "this session only)\n";
    config.dataDir.clear();
    config.memoryStore = true;
}

// Looks only at the environment and opens nothing. A variable set to an empty string counts as
// unset, and naming an SDL_VIDEODRIVER is enough without either display variable. `why` is written
// only when the answer is false.
bool displayAvailable(std::string* why) {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if ((!x || !*x) && (!w || !*w) && (!driver || !*driver)) {
        *why = "no display available (DISPLAY is not set)";
        return false;
    }
    return true;
}

int playInWindow(fo::Engine& engine) {
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    bool focused = true;
    while (true) {
        SDL_Event ev;
        // Without focus the game waits (paused) instead of spinning.
        bool got = focused ? SDL_PollEvent(&ev) : SDL_WaitEventTimeout(&ev, 100);
        while (got) {
            if (ev.type == SDL_WINDOWEVENT) {
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
            }
            if (!engine.handleEvent(ev)) return 0;
            got = SDL_PollEvent(&ev);
        }
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>((now - last) / freq);
        last = now;
        if (!focused) continue;
        engine.frame(dt);
        if (engine.runtime().quitRequested()) return 0;
        // Present is vsynced where the driver allows; cap at ~120 fps where it does not.
        Uint64 spent = SDL_GetPerformanceCounter() - now;
        double ms = spent * 1000.0 / freq;
        if (ms < 8) SDL_Delay(static_cast<Uint32>(8 - ms));
    }
}

// The product's mini-games, or the template one on every level number (so the front end
// and the match framework can be driven on all of them).
fo::tools::GameInstaller installerFor(const fo::Options& o) {
    if (o.templateLevels) return [](fo::Engine& e) { fo::game::installGame(e, fo::game::testLevelList()); };
    return [](fo::Engine& e) { fo::game::install(e); };
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    fo::OptionsResult parsed = fo::parseOptions(args);
    if (!parsed.options) return badCommandLine(parsed.error);
    const fo::Options& o = *parsed.options;
    switch (o.action) {
        case fo::Options::Action::Help: std::cout << fo::usageText(); return 0;
        case fo::Options::Action::Version: std::cout << kVersion << "\n"; return 0;
        case fo::Options::Action::List:
            printLevelList(o.templateLevels ? fo::game::testLevelList().describe() : fo::game::levelList());
            return 0;
        case fo::Options::Action::Bench: return fo::tools::benchCommand(o, installerFor(o));
        case fo::Options::Action::Monkey: return fo::tools::monkeyCommand(o, installerFor(o), argv[0]);
        case fo::Options::Action::Soak: return fo::tools::soakCommand(o, installerFor(o));
        case fo::Options::Action::Ladder: return fo::tools::ladderCommand(o, installerFor(o));
        case fo::Options::Action::Play: break;
    }

    std::optional<fo::ReplayScript> script;
    if (!o.replayPath.empty()) {
        std::string error;
        script = fo::loadReplay(o.replayPath, &error);
        if (!script) return badInput(error);
    }
    if (!o.headless) {
        std::string why;
        if (!displayAvailable(&why)) {
            std::cerr << "faceoff: " << why << "; run it with --headless (see --help)\n";
            return 1;
        }
    }

    fo::EngineConfig config;
    config.headless = o.headless;
    config.width = o.width;
    config.height = o.height;
    config.seed = o.seed;
    config.dataDir = o.dataDir;
    config.offline = o.offline;
    config.echoLog = !o.headless && std::getenv("FACEOFF_LOG") != nullptr;
    config.storeNoticesToStderr = !config.echoLog;  // echoed with the log otherwise
    useDataDirOrMemory(o, config);
    std::string error;
    auto engine = fo::Engine::create(config, &error);
    if (!engine) {
        std::cerr << "faceoff: " << error << (o.headless ? "" : "; run it with --headless (see --help)") << "\n";
        return 1;
    }
    installerFor(o)(*engine);
    if (o.level) {
        if (auto why = fo::game::openLevel(*engine, *o.level)) return badInput(*why);
    }
    if (!o.headless) return playInWindow(*engine);

    fo::HeadlessResult r = o.checkInvariants ? fo::tools::checkedReplay(*engine, o, *script)
                                             : fo::runHeadless(*engine, o, script ? &*script : nullptr);
    if (r.exitCode != 0) std::cerr << "faceoff: " << r.error << "\n";
    return r.exitCode;
}
