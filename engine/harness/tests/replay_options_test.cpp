/*
 * Checks the replay-script parser and the command-line parser from the outside: good input must
 * give exact fields, bad input an exact error text. Both hand back a result that tests false on
 * failure, with the reason in a string, so the tests assert success first and read fields after.
 * Bad input sits in tables that run through one loop per parser, which makes the full wording of
 * those messages part of the contract: rewording one means changing its row here.
 */
#include <gtest/gtest.h>

#include "engine/harness/options.hpp"
#include "engine/harness/replay.hpp"

namespace fo {
namespace {

// One script holds every command form once, so the indexes below follow the order of the script
// lines. The leading comment line gives no command, which leaves 12.
TEST(Replay, ParsesEveryCommand) {
    std::string error;
    auto s = parseReplay(
        "# a comment\n"
        "wait 1.5\n"
        "tap 10 20   # trailing comment\n"
        "down 3 1 2\nmove 3 4 5\nup 3\n"
        "tap-object Board/Cell 3\npress Canvas/Home/Play\n"
        "key space down\n"
        "pref set Sound int 0\npref set Name string red side\n"
        "dump out.json\nscreenshot shot.png\n",
        "r.txt", &error);
    ASSERT_TRUE(s) << error;
    // ASSERT rather than EXPECT, since the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(s->commands.size(), 12u);
    using K = ReplayCommand::Kind;
    EXPECT_EQ(s->commands[0].kind, K::Wait);
    EXPECT_FLOAT_EQ(s->commands[0].seconds, 1.5f);
    EXPECT_EQ(s->commands[0].line, 2);
    // The trailing comment on this line must be cut off before the arguments are counted, as tap
    // takes exactly two numbers.
    EXPECT_EQ(s->commands[1].position, Vec2(10, 20));
    EXPECT_EQ(s->commands[2].pointerId, 3);
    // The 3 after the space is part of the path, not a separate argument: everything after the
    // command word is one text.
    EXPECT_EQ(s->commands[5].text, "Board/Cell 3") << "paths keep their spaces";
    EXPECT_TRUE(s->commands[7].down);
    // A string preference takes the rest of the line, so a value of two words needs no quotes.
    EXPECT_EQ(s->commands[9].value, "red side");
    EXPECT_EQ(s->commands[11].kind, K::Screenshot);
}

// A key name may hold spaces, so the last word is the state and what stands before it is the name.
TEST(Replay, KeysWithSpacesWheelsAndSticks) {
    std::string error;
    auto s = parseReplay("key left shift down\nkey pad1 a   up\nwheel 20 30.5 -2\nstick 1 0.5 -1\n", "r.txt", &error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->commands.size(), 4u);
    using K = ReplayCommand::Kind;
    EXPECT_EQ(s->commands[0].text, "left shift");
    EXPECT_TRUE(s->commands[0].down);
    // The three spaces before "up" belong to neither the name nor the state, while the single
    // space inside the name stays.
    EXPECT_EQ(s->commands[1].text, "pad1 a");
    EXPECT_FALSE(s->commands[1].down);
    EXPECT_EQ(s->commands[2].kind, K::Wheel);
    EXPECT_EQ(s->commands[2].position, Vec2(20, 30.5f));
    EXPECT_FLOAT_EQ(s->commands[2].notches, -2);
    EXPECT_EQ(s->commands[3].kind, K::Stick);
    // A stick command has no fields of its own here: the pad number arrives in pointerId and the
    // two axes in position.
    EXPECT_EQ(s->commands[3].pointerId, 1);
    EXPECT_EQ(s->commands[3].position, Vec2(0.5f, -1));
}

// LF, CRLF and a lone CR each end a line, so no command hides inside another's argument.
TEST(Replay, EveryKindOfLineEndEndsALine) {
    // The last text mixes CRLF with a lone CR and stops without any line end, so the final command
    // must be accepted at the end of the text too.
    for (const char* text : {"dump a.json\nwait 1\ntap 100 100\n", "dump a.json\r\nwait 1\r\ntap 100 100\r\n",
                             "dump a.json\rwait 1\rtap 100 100\r", "dump a.json\r\nwait 1\rtap 100 100"}) {
        std::string error;
        auto script = parseReplay(text, "r.txt", &error);
        ASSERT_TRUE(script) << error;
        ASSERT_EQ(script->commands.size(), 3u);
        // An exact match also shows that no CR was left on the end of the file name.
        EXPECT_EQ(script->commands[0].text, "a.json");
        EXPECT_EQ(script->commands[1].kind, ReplayCommand::Kind::Wait);
        EXPECT_EQ(script->commands[2].kind, ReplayCommand::Kind::Tap);
        EXPECT_EQ(script->commands[2].line, 3);
    }
    // Line numbers count every end, blank lines too.
    std::string error;
    EXPECT_FALSE(parseReplay("wait 1\r\rtapp\n", "r.txt", &error));
    EXPECT_EQ(error, "r.txt:3: unknown command 'tapp'");
}

TEST(Replay, BadLinesNameTheLineAndTheReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The rows cover unknown words, too few and too many arguments, text that is not a number,
    // numbers out of range, and names with bad bytes. nan and inf are refused although float
    // parsers commonly accept them. "key down" fails because its one word cannot be both name and
    // state. In the byte rows, 0xff can never occur in UTF-8, and 0xc3 opens a two-byte sequence
    // that the following dot does not complete.
    const Case cases[] = {
        {"wait 1\ntapp 1 2\n", "r.txt:2: unknown command 'tapp'"},
        {"tap 1\n", "r.txt:1: tap needs X Y"},
        {"tap 1 2 3\n", "r.txt:1: tap needs X Y"},
        {"tap x 2\n", "r.txt:1: tap needs X Y"},
        {"wait -1\n", "r.txt:1: wait needs S (seconds, 0 or more)"},
        {"wait nan\n", "r.txt:1: wait needs S (seconds, 0 or more)"},
        {"down a 1 2\n", "r.txt:1: down needs ID X Y"},
        {"key space sideways\n", "r.txt:1: key needs NAME down|up"},
        {"key down\n", "r.txt:1: key needs NAME down|up"},
        {"wheel 1 2\n", "r.txt:1: wheel needs X Y DY"},
        {"wheel 1 2 inf\n", "r.txt:1: wheel needs X Y DY"},
        {"stick -1 0 0\n", "r.txt:1: stick needs PAD (0 or more) X Y (each -1..1)"},
        {"stick 0 1.5 0\n", "r.txt:1: stick needs PAD (0 or more) X Y (each -1..1)"},
        {"stick 0 0\n", "r.txt:1: stick needs PAD (0 or more) X Y (each -1..1)"},
        {"pref set K int 1.5\n", "r.txt:1: pref set K: '1.5' is not an int"},
        {"pref set K bool 1\n", "r.txt:1: pref set K: type must be int, float or string, not 'bool'"},
        {"press\n", "r.txt:1: press needs PATH"},
        {"key \xff\xfe down\n", "r.txt:1: key name is not valid UTF-8"},
        {"key a\tb down\n", "r.txt:1: key name holds a control character"},
        {"dump a\x01.json\n", "r.txt:1: dump: the file name holds a control character"},
        {"screenshot \xc3.png\n", "r.txt:1: screenshot: the file name is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        // A fresh string for each row, so a message left by the row before cannot make this one
        // pass.
        std::string error;
        EXPECT_FALSE(parseReplay(c.text, "r.txt", &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::string error;
    EXPECT_FALSE(loadReplay("/nonexistent/replay.txt", &error));
    // No line was read, so the message carries the path alone, without a line number.
    EXPECT_EQ(error, "/nonexistent/replay.txt: cannot read the replay file");
}

TEST(Options, ToolRunsAreHeadlessAndTakeTheirOwnValues) {
    struct Case {
        std::vector<std::string> args;
        Options::Action action;
    };
    // The checks after the loop pick rows by index (0, 1, 2, 4 and 5), so add new rows at the end
    // or adjust those indexes. The --help row also names --soak and still expects Help: asking for
    // help wins over a run.
    const Case cases[] = {
        {{"--bench", "--seconds", "3", "--bench-json", "b.json", "--level", "8"}, Options::Action::Bench},
        {{"--headless", "--monkey", "50000", "--seed", "9", "--monkey-replay", "m.replay"}, Options::Action::Monkey},
        {{"--soak", "100", "--template-levels"}, Options::Action::Soak},
        {{"--help", "--soak", "3"}, Options::Action::Help},
        {{"--ladder", "--level", "5", "--matches", "100", "--seed", "3", "--ladder-json", "l.json", "--jobs", "4"},
         Options::Action::Ladder},
        {{"--ladder"}, Options::Action::Ladder},
    };
    for (const Case& c : cases) {
        auto r = parseOptions(c.args);
        // A failed ASSERT leaves the test, so the unchecked dereferences after the loop are
        // reached only when all rows parsed.
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(r.options->action, c.action) << c.args[0];
        // Only the monkey row passes --headless itself. The bench, soak and ladder rows must come
        // out headless without it, and help is exempt because it runs nothing.
        EXPECT_TRUE(r.options->headless || c.action == Options::Action::Help) << c.args[0];
    }
    auto bench = *parseOptions(cases[0].args).options;
    EXPECT_EQ(bench.benchJsonPath, "b.json");
    EXPECT_EQ(*bench.seconds, 3.0f) << "the bench plays each mini-game this long";
    // level is an optional, and an empty optional never equals a number, so this comparison also
    // checks that a value was set.
    EXPECT_EQ(bench.level, 8) << "one mini-game measured alone";
    auto monkey = *parseOptions(cases[1].args).options;
    EXPECT_EQ(monkey.monkeyEvents, 50000u);
    EXPECT_EQ(monkey.seed, 9u);
    EXPECT_EQ(monkey.monkeyReplayPath, "m.replay");
    auto soak = *parseOptions(cases[2].args).options;
    EXPECT_EQ(soak.soakCycles, 100);
    EXPECT_TRUE(soak.templateLevels);
    auto ladder = *parseOptions(cases[4].args).options;
    EXPECT_EQ(ladder.level, 5) << "one game alone";
    EXPECT_EQ(ladder.ladderMatches, 100);
    EXPECT_EQ(ladder.seed, 3u);
    EXPECT_EQ(ladder.ladderJsonPath, "l.json");
    EXPECT_EQ(ladder.jobs, 4);
    // A bare --ladder shows the defaults: 50 matches, one job and no level chosen.
    auto plain = *parseOptions(cases[5].args).options;
    EXPECT_EQ(plain.ladderMatches, 50) << "the default number of matches";
    EXPECT_EQ(plain.jobs, 1);
    EXPECT_FALSE(plain.level) << "every game with a computer side";
    // --check is accepted here because a replay is given; the table of bad command lines below
    // holds the same flag without one.
    auto checked = parseOptions({"--headless", "--replay", "r.txt", "--check"});
    ASSERT_TRUE(checked.options) << checked.error;
    EXPECT_TRUE(checked.options->checkInvariants);
}

TEST(Options, GoodAndBadCommandLines) {
    // Distinct width and height, so swapping the two sides would show up in the width check.
    auto ok = parseOptions({"--headless", "--seconds", "2.5", "--size", "1080x1920", "--seed", "7", "--level", "5"});
    ASSERT_TRUE(ok.options) << ok.error;
    EXPECT_TRUE(ok.options->headless);
    EXPECT_EQ(ok.options->width, 1080);
    EXPECT_EQ(*ok.options->level, 5);
    EXPECT_EQ(ok.options->seed, 7u);

    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The rows go from unknown options and malformed values to options that clash or lack the run
    // they belong to. A following word that starts with two dashes is not taken as a value, so
    // "--replay --dump" reports a missing value, whereas "-1" after --seconds is taken and then
    // refused for its range. "0x5" reads as a width of 0 and a height of 5, not as a hexadecimal
    // number.
    const Case cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--headless", "--size", "0x5"}, "--size: \"0x5\" is out of range (each side 16 to 8192 pixels)"},
        {{"--headless", "--size", "big"}, "--size: \"big\" is not WIDTHxHEIGHT"},
        {{"--level", "abc"}, "--level: \"abc\" is not a whole number"},
        {{"--level"}, "--level needs a value N"},
        {{"--headless", "--seconds", "-1"}, "--seconds: \"-1\" is not a number of seconds (0 or more)"},
        {{"--headless", "--seed", "-3"}, "--seed: \"-3\" is not a non-negative whole number"},
        {{"--dump", "x.json"}, "--seconds, --replay, --dump and --screenshot need --headless"},
        {{"--headless", "--replay", "--dump"}, "--replay needs a value"},
        {{"--headless", "--monkey"}, "--monkey needs a value N (the number of pointer events)"},
        {{"--headless", "--monkey", "0"}, "--monkey: \"0\" is not a whole number of pointer events (1 or more)"},
        {{"--headless", "--monkey", "1e6"}, "--monkey: \"1e6\" is not a whole number of pointer events (1 or more)"},
        {{"--soak", "-5"}, "--soak: \"-5\" is not a whole number of cycles (1 or more)"},
        {{"--bench", "--soak", "3"}, "--bench and --soak are separate runs; give one of them"},
        {{"--monkey", "10", "--replay", "r.txt"}, "--monkey cannot be combined with --replay, --dump or --screenshot"},
        {{"--bench", "--screenshot", "x.png"}, "--bench cannot be combined with --replay, --dump or --screenshot"},
        {{"--soak", "3", "--level", "5"}, "--soak cannot be combined with --level"},
        {{"--monkey", "10", "--seconds", "3"}, "--monkey counts pointer events, not seconds: drop --seconds"},
        {{"--bench-json", "b.json"}, "--bench-json needs --bench"},
        {{"--soak", "2", "--monkey-replay", "m.replay"}, "--monkey-replay needs --monkey"},
        {{"--headless", "--check"}, "--check needs --replay FILE"},
        {{"--ladder", "--matches"}, "--matches needs a value M (matches per game and difficulty)"},
        {{"--ladder", "--matches", "0"}, "--matches: \"0\" is not a whole number of matches (1 to 100000)"},
        {{"--ladder", "--matches", "2.5"}, "--matches: \"2.5\" is not a whole number of matches (1 to 100000)"},
        {{"--ladder", "--jobs", "0"}, "--jobs: \"0\" is not a whole number of jobs (1 to 256)"},
        {{"--ladder", "--jobs", "--seed", "2"}, "--jobs needs a value J (matches run side by side)"},
        {{"--ladder", "--ladder-json"}, "--ladder-json needs a value"},
        {{"--matches", "5"}, "--matches needs --ladder"},
        {{"--bench", "--jobs", "2"}, "--jobs needs --ladder"},
        {{"--ladder-json", "l.json"}, "--ladder-json needs --ladder"},
        {{"--ladder", "--soak", "3"}, "--ladder and --soak are separate runs; give one of them"},
        {{"--ladder", "--seconds", "3"},
         "--ladder plays every match to its decision (or 10 minutes of game time): drop --seconds"},
        {{"--ladder", "--replay", "r.txt"}, "--ladder cannot be combined with --replay, --dump or --screenshot"},
    };
    for (const auto& c : cases) {
        auto r = parseOptions(c.args);
        // EXPECT lets the remaining rows run after a failure, and the expected message serves as
        // the label that tells which row it was.
        EXPECT_FALSE(r.options) << c.error;
        EXPECT_EQ(r.error, c.error);
    }
}

}  // namespace
}  // namespace fo
