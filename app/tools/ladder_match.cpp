/*
 * Plays one match in a headless engine built just for it and reports how it ended. playLadderMatch
 * creates the engine, installs the game and hands it to Match, whose run() goes through the
 * screens in a fixed order: home, game, difficulty, mode, then the frame loop in play().
 * MatchDriver presses the way in and RedPlayer plays red, yet both work through the one
 * FrameStepper. The first frame error stays in error_, and step() does nothing from then on.
 */
#include "app/tools/ladder_match.hpp"

#include <nlohmann/json.hpp>

#include "app/tools/frame_stepper.hpp"
#include "app/tools/game_view.hpp"
#include "app/tools/match_driver.hpp"
#include "app/tools/red_player.hpp"
#include "engine/core/runtime.hpp"
#include "engine/harness/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "game/match/game_manager.hpp"
#include "game/match/level.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::tools {

namespace {

using Result = LadderMatchOutcome::Result;

// The player's stream, apart from the game's own seed.
constexpr uint64_t kPlayerStream = 0x6c6164646572ull;
// Frames the time cap may take at most: game time standing still (a time scale left at 0)
// must not hold a match for ever.
constexpr int kFrameCap = int(kLadderMatchCap * 60 * 2);

// Scrambles with the SplitMix64 steps in wrapping unsigned arithmetic, so close inputs such as
// neighbouring levels give seeds far apart. Each step can be undone, so two different inputs never
// give the same output.
uint64_t mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

bool shown(const Handle<GameObject>& h) {
    GameObject* g = h.get();
    return g && g->activeInHierarchy();
}

// Good for a single run(), as out_ and error_ are never reset. The engine and the plan are held by
// reference and must outlive it.
class Match {
public:
    // The driver calls back into step() for its frames. It gets the bare game seed but draws from
    // it only in playFrame(), which is not called here; red's gestures come from the mixed seed.
    Match(Engine& engine, const LadderMatchPlan& plan)
        : engine_(engine), plan_(plan), stepper_(engine, nullptr),
          driver_(engine, plan.seed, [this] { step(); }), red_(engine, stepper_, mix(plan.seed ^ kPlayerStream)) {}

    LadderMatchOutcome run() {
        if (!driver_.reachHome(30)) return failed("the home screen never came up");
        if (!driver_.open(plan_.level)) return failed("the game could not be opened from the home screen");
        if (!chooseDifficulty())
            return failed(error_.empty() ? "the difficulty slider could not be pressed to the difficulty" : error_);
        if (!driver_.chooseMode()) return failed("neither mode button could be pressed");
        // chooseMode() returns true even when the frame that carried its press threw, so the error
        // is looked at before vsComputer() is believed.
        if (!error_.empty()) return failed(error_);
        if (!driver_.vsComputer()) {
            out_.result = Result::NoComputer;
            return out_;
        }
        if (plan_.probeOnly) {
            out_.result = Result::HasComputer;
            return out_;
        }
        return play();
    }

private:
    // Once a frame has failed this returns at once, so the driver's waiting loops, which know
    // nothing of errors, still count down and end.
    void step() {
        if (!error_.empty()) return;  // a frame threw: the match is over
        HeadlessResult r = stepper_.frame();
        if (r.exitCode != 0) error_ = r.error;
    }

    LadderMatchOutcome failed(const std::string& why) {
        out_.result = Result::Failed;
        out_.note = why;
        return out_;
    }

    // Looked up afresh on each call, so no pointer to the level has to survive a frame. Null when
    // the manager is gone, the index is outside its levels or the object has no Level.
    game::Level* controller() {
        game::GameManager* gm = gameManager(engine_);
        if (!gm || plan_.level < 0 || size_t(plan_.level) >= gm->levels.size()) return nullptr;
        GameObject* root = gm->levels[size_t(plan_.level)].get();
        return root ? root->getComponent<game::Level>() : nullptr;
    }

    // A person's press on the slider where the difficulty's caption sits; the slider then
    // comes to rest there and chooses it.
    bool chooseDifficulty() {
        game::UIManager* ui = uiManager(engine_);
        GameObject* panel = ui ? ui->choicePanel.get() : nullptr;
        Slider* slider = panel ? panel->getComponentInChildren<Slider>() : nullptr;
        auto* rect = slider ? slider->gameObject().getComponent<RectTransform>() : nullptr;
        if (!rect) return false;
        // Waits up to 60 frames for the slider itself to be what a finger at the point would hit,
        // since anything else there would take the press.
        for (int i = 0; i < 60; ++i) {
            Rect r = rect->screenRect();
            // Fractions of the slider's width for difficulties 0, 1 and 2: a slider at x 100 and
            // 200 wide is pressed at 104, 200 or 296.
            const float at[3] = {0.02f, 0.5f, 0.98f};
            Vec2 p{r.x + r.w * at[plan_.difficulty], r.y + r.h * 0.5f};
            if (engine_.input().handlerUnder(p) == &slider->gameObject()) {
                stepper_.down(0, p);
                step();
                stepper_.up(0);
                for (int f = 0; f < 60 && error_.empty(); ++f) step();
                if (!error_.empty()) return false;
                return ui->diffIndex == plan_.difficulty;
            }
            step();
        }
        return false;
    }

    // What the computer side shows the match framework: its inspected fields and the turn.
    nlohmann::json computerState() {
        nlohmann::json state = nlohmann::json::object();
        game::Level* level = controller();
        if (!level) return state;
        if (game::ComputerPlayer* c = level->computer.get()) {
            Inspector in(state);
            c->inspect(in);
            state.erase("busy");
            state.erase("currentDifficulty");
        }
        // The prefix keeps these keys apart from an inspected field of the same name.
        state["(controller) currentState"] = int(level->currentState);
        state["(controller) currentPlayer"] = int(level->currentPlayer);
        return state;
    }

    // Names one key that differs, or nothing when the two are equal. Keys run in sorted order,
    // with changed and new ones looked for before vanished ones. contains() has to come first,
    // because a const json may not be indexed with a missing key.
    static std::string firstDifference(const nlohmann::json& before, const nlohmann::json& after) {
        for (auto it = after.begin(); it != after.end(); ++it)
            if (!before.contains(it.key()) || before[it.key()] != it.value()) return it.key();
        for (auto it = before.begin(); it != before.end(); ++it)
            if (!after.contains(it.key())) return it.key();
        return {};
    }

    LadderMatchOutcome play() {
        Runtime& rt = engine_.runtime();
        const double start = rt.time().time;
        const uint64_t loads = rt.sceneLoadCount();
        for (int frame = 0; frame < kFrameCap; ++frame) {
            game::UIManager* ui = uiManager(engine_);
            game::Level* level = controller();
            if (!ui || !level) return failed("the match's controller or screens went away");
            // The gate is read on both sides of the frame, and only a frame closed at both can
            // count. An open gate already rules the frame out, so the state is not gathered then.
            const bool gateBefore = ui->DetectInput();
            nlohmann::json before = gateBefore ? nlohmann::json() : computerState();
            red_.beforeFrame();
            step();
            if (!error_.empty()) return failed(error_);
            red_.afterFrame();
            // Looked at before the screens, because a reloaded scene would show fresh, undecided
            // ones.
            if (rt.sceneLoadCount() != loads) return failed("the game left the match with no decision");
            out_.seconds = rt.time().time - start;
            out_.gestures = red_.gestures();
            // Fetched again, as the frame may have destroyed what the earlier pointers refer to.
            ui = uiManager(engine_);
            level = controller();
            if (!ui || !level) return failed("the match's controller or screens went away");
            // Decisions return before the gated-move test, so the deciding frame is never counted
            // as such a move.
            if (shown(ui->BlueWinScreen)) return decided(Result::ComputerWin);
            if (shown(ui->RedWinScreen)) return decided(Result::RedWin);
            Label* result = ui->resultText.get();
            if (result && result->text == "Draw!") return decided(Result::Draw);
            if (!gateBefore && !ui->DetectInput() && !level->matchDecided()) {
                nlohmann::json after = computerState();
                if (after != before) {
                    // Only the first gated move names its field; later ones just raise the count.
                    // A later failure replaces the note.
                    if (out_.gatedMoves++ == 0) out_.note = firstDifference(before, after);
                }
            }
            if (out_.seconds >= kLadderMatchCap) break;
        }
        out_.result = Result::Undecided;
        return out_;
    }

    LadderMatchOutcome decided(Result r) {
        out_.result = r;
        return out_;
    }

    Engine& engine_;
    const LadderMatchPlan& plan_;
    // Must stay above red_, which is handed this stepper when it is built.
    FrameStepper stepper_;
    MatchDriver driver_;
    RedPlayer red_;
    LadderMatchOutcome out_;
    std::string error_;
};

}  // namespace

const char* resultName(Result r) {
    switch (r) {
        case Result::ComputerWin: return "computer won";
        case Result::RedWin: return "red won";
        case Result::Draw: return "draw";
        case Result::Undecided: return "undecided";
        case Result::NoComputer: return "no computer side";
        case Result::HasComputer: return "has a computer side";
        case Result::Failed: return "failed";
    }
    return "?";
}

// Difficulty fills the upper 32 bits and index the lower, so no two pairs share a value:
// difficulty 2 with index 5 gives 0x200000005.
uint64_t ladderMatchSeed(uint64_t seed, int level, int difficulty, int index) {
    return mix(mix(mix(seed) ^ uint64_t(level)) ^ (uint64_t(difficulty) << 32 | uint32_t(index)));
}

LadderMatchOutcome playLadderMatch(const GameInstaller& install, const LadderMatchPlan& plan) {
    EngineConfig c;
    c.headless = true;
    c.render = false;  // drawing reads the game and changes nothing of it
    c.width = plan.width;
    c.height = plan.height;
    c.seed = plan.seed;
    c.offline = plan.offline;
    c.memoryStore = true;  // every match from a first launch
    std::string error;
    auto engine = Engine::create(c, &error);
    if (!engine) {
        // The result keeps its default, Failed.
        LadderMatchOutcome o;
        o.note = error;
        return o;
    }
    install(*engine);
    // Declared after the engine and so destroyed before it, while its references still hold.
    Match match(*engine, plan);
    return match.run();
}

}  // namespace fo::tools
