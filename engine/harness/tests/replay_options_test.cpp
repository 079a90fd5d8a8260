#include <gtest/gtest.h>

#include "engine/harness/options.hpp"
#include "engine/harness/replay.hpp"

namespace fo {
namespace {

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
    ASSERT_EQ(s->commands.size(), 12u);
    using K = ReplayCommand::Kind;
    EXPECT_EQ(s->commands[0].kind, K::Wait);
    EXPECT_FLOAT_EQ(s->commands[0].seconds, 1.5f);
    EXPECT_EQ(s->commands[0].line, 2);
    EXPECT_EQ(s->commands[1].position, Vec2(10, 20));
    EXPECT_EQ(s->commands[2].pointerId, 3);
    EXPECT_EQ(s->commands[5].text, "Board/Cell 3") << "paths keep their spaces";
    EXPECT_TRUE(s->commands[7].down);
    EXPECT_EQ(s->commands[9].value, "red side");
    EXPECT_EQ(s->commands[11].kind, K::Screenshot);
}

TEST(Replay, BadLinesNameTheLineAndTheReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\ntapp 1 2\n", "r.txt:2: unknown command 'tapp'"},
        {"tap 1\n", "r.txt:1: tap needs X Y"},
        {"tap 1 2 3\n", "r.txt:1: tap needs X Y"},
        {"tap x 2\n", "r.txt:1: tap needs X Y"},
        {"wait -1\n", "r.txt:1: wait needs S (seconds, 0 or more)"},
        {"wait nan\n", "r.txt:1: wait needs S (seconds, 0 or more)"},
        {"down a 1 2\n", "r.txt:1: down needs ID X Y"},
        {"key space sideways\n", "r.txt:1: key needs NAME down|up"},
        {"pref set K int 1.5\n", "r.txt:1: pref set K: '1.5' is not an int"},
        {"pref set K bool 1\n", "r.txt:1: pref set K: type must be int, float or string, not 'bool'"},
        {"press\n", "r.txt:1: press needs PATH"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseReplay(c.text, "r.txt", &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::string error;
    EXPECT_FALSE(loadReplay("/nonexistent/replay.txt", &error));
    EXPECT_EQ(error, "/nonexistent/replay.txt: cannot read the replay file");
}

TEST(Options, GoodAndBadCommandLines) {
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
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "--size", "0x5"}, "--size: 0x5 is out of range (each side 16 to 8192 pixels)"},
        {{"--headless", "--size", "big"}, "--size: 'big' is not WxH (for example 540x960)"},
        {{"--level", "abc"}, "--level: 'abc' is not a whole number"},
        {{"--level"}, "--level needs a value N"},
        {{"--headless", "--seconds", "-1"}, "--seconds: '-1' is not a number of seconds (0 or more)"},
        {{"--headless", "--seed", "-3"}, "--seed: '-3' is not a non-negative whole number"},
        {{"--dump", "x.json"}, "--seconds, --replay, --dump and --screenshot need --headless"},
        {{"--headless", "--replay", "--dump"}, "--replay needs a value"},
    };
    for (const auto& c : cases) {
        auto r = parseOptions(c.args);
        EXPECT_FALSE(r.options) << c.error;
        EXPECT_EQ(r.error, c.error);
    }
}

}  // namespace
}  // namespace fo
