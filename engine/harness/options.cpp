/*
 * Turns the argument list into one Options value, or into the message for the first thing wrong
 * with it. A single pass over the arguments checks each value by itself and notes which tool was
 * chosen and which tool-only flags were seen. Rules that span several flags wait until the pass is
 * over, so the order of flags on the command line does not matter to them. A run with a tool is
 * then settled in its own branch, and anything else falls through to the check on flags that need
 * headless mode.
 */
#include "engine/harness/options.hpp"

#include <cmath>

#include "engine/harness/parse.hpp"

namespace fo {

std::string usageText() {
    return "usage: faceoff [--level N] [--offline] [--data-dir DIR]\n"
           "       faceoff --headless [--seconds S] [--replay FILE [--check]] [--dump FILE] [--screenshot FILE]\n"
           "               [--size WIDTHxHEIGHT] [--seed N] [--data-dir DIR] [--level N] [--offline]\n"
           "       faceoff --bench [--level N] [--seconds S] [--bench-json FILE] [--size WIDTHxHEIGHT]\n"
           "       faceoff --headless --monkey N [--seed S] [--monkey-replay FILE] [--data-dir DIR]\n"
           "       faceoff --headless --soak N [--seconds S] [--seed S]\n"
           "       faceoff --ladder [--level N] [--matches M] [--seed S] [--ladder-json FILE] [--jobs J]\n"
           "       faceoff --list | --help | --version\n"
           "  --template-levels  every level number opens the template mini-game\n";
}

namespace {

// Gives the flag spelling for error messages. The empty default is not reached from parseOptions,
// which passes only the four tools.
const char* toolFlag(Options::Action a) {
    switch (a) {
        case Options::Action::Bench: return "--bench";
        case Options::Action::Monkey: return "--monkey";
        case Options::Action::Soak: return "--soak";
        case Options::Action::Ladder: return "--ladder";
        default: return "";
    }
}

}  // namespace

// The options are filled in as the arguments are read, but a failure returns only the message, so
// a caller never gets a half-read set. A flag that takes a value may be repeated, and the last
// value wins.
OptionsResult parseOptions(const std::vector<std::string>& args) {
    Options o;
    std::optional<Options::Action> tool;  // bench, monkey, soak or ladder: one run of one tool
    bool benchJsonGiven = false, monkeyReplayGiven = false, ladderJsonGiven = false, matchesGiven = false,
         jobsGiven = false;
    auto fail = [](std::string why) { return OptionsResult{std::nullopt, std::move(why)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // again as a flag. An argument starting with "--" is not taken: "--dump --seed 3" reports
        // a missing value for --dump instead of writing to a file named "--seed". A single dash is
        // let through, so a negative number reaches the flag's own check.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            out = args[++i];
            return true;
        };
        // Returns the complaint, or null when the choice stands. Naming the same tool twice is
        // accepted; only two different ones clash.
        auto chooseTool = [&](Options::Action t) -> std::optional<std::string> {
            if (tool && *tool != t)
                return std::string(toolFlag(*tool)) + " and " + toolFlag(t) + " are separate runs; give one of them";
            tool = t;
            return std::nullopt;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--template-levels") {
            o.templateLevels = true;
        } else if (a == "--check") {
            o.checkInvariants = true;
        } else if (a == "--list") {
            // List, help and version share one field, so the last of them given wins.
            o.action = Options::Action::List;
        } else if (a == "--help" || a == "-h") {
            o.action = Options::Action::Help;
        } else if (a == "--version") {
            o.action = Options::Action::Version;
        } else if (a == "--bench") {
            if (auto why = chooseTool(Options::Action::Bench)) return fail(*why);
        } else if (a == "--monkey") {
            if (auto why = chooseTool(Options::Action::Monkey)) return fail(*why);
            if (!value(v)) return fail("--monkey needs a value N (the number of pointer events)");
            auto n = parseU64(v);
            if (!n || *n == 0) return fail("--monkey: \"" + v + "\" is not a whole number of pointer events (1 or more)");
            o.monkeyEvents = *n;
        } else if (a == "--soak") {
            if (auto why = chooseTool(Options::Action::Soak)) return fail(*why);
            if (!value(v)) return fail("--soak needs a value N (the number of cycles)");
            auto n = parseInt(v);
            if (!n || *n < 1) return fail("--soak: \"" + v + "\" is not a whole number of cycles (1 or more)");
            o.soakCycles = *n;
        } else if (a == "--ladder") {
            if (auto why = chooseTool(Options::Action::Ladder)) return fail(*why);
        } else if (a == "--matches") {
            if (!value(v)) return fail("--matches needs a value M (matches per game and difficulty)");
            auto n = parseInt(v);
            if (!n || *n < 1 || *n > 100000)
                return fail("--matches: \"" + v + "\" is not a whole number of matches (1 to 100000)");
            o.ladderMatches = *n;
            matchesGiven = true;
        } else if (a == "--jobs") {
            if (!value(v)) return fail("--jobs needs a value J (matches run side by side)");
            auto n = parseInt(v);
            if (!n || *n < 1 || *n > 256) return fail("--jobs: \"" + v + "\" is not a whole number of jobs (1 to 256)");
            o.jobs = *n;
            jobsGiven = true;
        } else if (a == "--level") {
            if (!value(v)) return fail("--level needs a value N");
            auto n = parseInt(v);
            if (!n) return fail("--level: \"" + v + "\" is not a whole number");
            // Any whole number is accepted here; whether a game has that number is not checked in
            // this function.
            o.level = *n;
        } else if (a == "--seconds") {
            if (!value(v)) return fail("--seconds needs a value S");
            auto s = parseFloat(v);
            // The finite test is needed beside the sign test, because a NaN compares false with 0
            // and would pass as not negative.
            if (!s || !std::isfinite(*s) || *s < 0) return fail("--seconds: \"" + v + "\" is not a number of seconds (0 or more)");
            o.seconds = *s;
        } else if (a == "--size") {
            if (!value(v)) return fail("--size needs a value WIDTHxHEIGHT");
            // Splits at the first x: "540x960" has it at index 3, giving "540" and "960". Without
            // an x both halves stay null and the same error covers it.
            size_t x = v.find('x');
            auto w = x == std::string::npos ? std::nullopt : parseInt(v.substr(0, x));
            auto h = x == std::string::npos ? std::nullopt : parseInt(v.substr(x + 1));
            if (!w || !h) return fail("--size: \"" + v + "\" is not WIDTHxHEIGHT");
            if (*w < 16 || *h < 16 || *w > 8192 || *h > 8192)
                return fail("--size: \"" + v + "\" is out of range (each side 16 to 8192 pixels)");
            o.width = *w;
            o.height = *h;
            // Set even when the size equals the default, so the caller can tell a chosen 540x960
            // from an untouched one.
            o.sizeGiven = true;
        } else if (a == "--seed") {
            if (!value(v)) return fail("--seed needs a value N");
            auto s = parseU64(v);
            if (!s) return fail("--seed: \"" + v + "\" is not a non-negative whole number");
            o.seed = *s;
        } else if (a == "--replay" || a == "--dump" || a == "--screenshot" || a == "--data-dir" || a == "--bench-json" ||
                   a == "--monkey-replay" || a == "--ladder-json") {
            // An empty path is refused because the checks below and the headless run read an empty
            // path as not given.
            if (!value(v) || v.empty()) return fail(a + " needs a value");
            if (a == "--replay") o.replayPath = v;
            else if (a == "--dump") o.dumpPath = v;
            else if (a == "--screenshot") o.screenshotPath = v;
            else if (a == "--data-dir") o.dataDir = v;
            else if (a == "--bench-json") o.benchJsonPath = v, benchJsonGiven = true;
            else if (a == "--ladder-json") o.ladderJsonPath = v, ladderJsonGiven = true;
            else o.monkeyReplayPath = v, monkeyReplayGiven = true;
        } else {
            return fail("unknown option \"" + a + "\"");
        }
    }
    // With no tool chosen the optional is empty and compares unequal to every action, so this also
    // catches the flag given without any tool.
    if (benchJsonGiven && tool != Options::Action::Bench) return fail("--bench-json needs --bench");
    if (monkeyReplayGiven && tool != Options::Action::Monkey) return fail("--monkey-replay needs --monkey");
    for (auto [given, flag] : {std::pair{ladderJsonGiven, "--ladder-json"}, std::pair{matchesGiven, "--matches"},
                               std::pair{jobsGiven, "--jobs"}})
        if (given && tool != Options::Action::Ladder) return fail(std::string(flag) + " needs --ladder");
    // The checks run after each frame of a replay, so without one there is nothing to apply them
    // to.
    if (o.checkInvariants && o.replayPath.empty()) return fail("--check needs --replay FILE");
    if (tool) {
        // The tools drive the game themselves, always headless, from the home screen.
        const char* flag = toolFlag(*tool);
        if (!o.replayPath.empty() || !o.dumpPath.empty() || !o.screenshotPath.empty())
            return fail(std::string(flag) + " cannot be combined with --replay, --dump or --screenshot");
        // The benchmark and the ladder can take one game alone; the others cover them all.
        if (o.level && *tool != Options::Action::Bench && *tool != Options::Action::Ladder)
            return fail(std::string(flag) + " cannot be combined with --level");
        if (*tool == Options::Action::Monkey && o.seconds)
            return fail("--monkey counts pointer events, not seconds: drop --seconds");
        if (*tool == Options::Action::Ladder && o.seconds)
            return fail("--ladder plays every match to its decision (or 10 minutes of game time): drop --seconds");
        // List, help or version keeps its place when given beside a tool: "--bench --help" shows
        // the help. The combination checks above still apply first.
        if (o.action == Options::Action::Play) o.action = *tool;
        // Implied, so "--bench" alone works without --headless.
        o.headless = true;
        return {o, {}};
    }
    // Tests whether seconds was given, not its size, so "--seconds 0" also needs --headless.
    // Beside --list, --help or --version these flags are let through.
    bool headlessOnly = o.seconds || !o.replayPath.empty() || !o.dumpPath.empty() || !o.screenshotPath.empty();
    if (headlessOnly && !o.headless && o.action == Options::Action::Play)
        return fail("--seconds, --replay, --dump and --screenshot need --headless");
    return {o, {}};
}

}  // namespace fo
