/*
 * Exercises the recording opener directly and the process-starting one against a small shell
 * script in a temporary directory. The script writes its arguments to a file beside itself, so a
 * test opens a link, polls until the child is reaped and then reads that file. Failures are
 * checked through the captured log.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/link_opener.hpp"
#include "engine/platform/xdg_link_opener.hpp"

namespace fo {
namespace {

namespace fs = std::filesystem;

// The sink keeps a pointer to this object, so it must stay in place and outlive the openers that
// hold the sink.
struct LogLines {
    std::vector<std::string> lines;
    LogSink sink() {
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
    bool any(std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST(RecordingLinkOpener, RecordsOnlyAcceptedLinksAndLogsEachRefusalOnce) {
    LogLines log;
    RecordingLinkOpener opener(log.sink());
    EXPECT_TRUE(opener.open("https://example.com/credits"));
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    // The space is found before the leading '-' is looked at; either one is enough to refuse the
    // link.
    EXPECT_FALSE(opener.open("-x https://example.com"));
    EXPECT_FALSE(opener.open("https://example.com/\nrm -rf"));
    EXPECT_TRUE(opener.open("http://example.org"));

    EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://example.com/credits", "http://example.org"}));
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].find("file:///etc/passwd"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("not http or https"), std::string::npos) << log.lines[0];
    // The newline in the refused link must not split the log line.
    EXPECT_EQ(log.lines[2].find('\n'), std::string::npos) << log.lines[2];
    // The newline byte appears as the four characters \x0A.
    EXPECT_NE(log.lines[2].find("\\x0A"), std::string::npos) << log.lines[2];
}

// Stands in for xdg-open: a script that writes how many arguments it got and the first one.
class XdgLinkOpenerProcess : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in this buffer, which is why it must be writable and why dir is
        // set only afterwards.
        std::string pattern = (fs::temp_directory_path() / "faceoff-links-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        script = dir / "fake-opener";
        // The temporary stream closes at the end of the statement, so the script is complete and
        // no longer open for writing when it is run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > \"$0.out\"\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Reaps until no opener is left running, for at most a few seconds.
    static bool waitUntilReaped(XdgLinkOpener& opener) {
        // Reaping does not block, so this polls: 500 rounds of 10 ms give about five seconds
        // before giving up.
        for (int i = 0; i < 500 && opener.running() > 0; ++i) {
            opener.reapFinished();
            if (opener.running() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return opener.running() == 0;
    }

    fs::path dir, script;
    LogLines log;
};

TEST_F(XdgLinkOpenerProcess, PassesTheLinkAsOneUntouchedArgumentAndReapsTheChild) {
    // A shell would act on the semicolons, substitutions and pipe in this link. It holds no
    // literal space, which the link check would refuse.
    const std::string url = "https://example.com/?a=1;touch${IFS}PWNED;b=$(id)&c=`id`|x";
    XdgLinkOpener opener(log.sink(), script.string());
    ASSERT_TRUE(opener.open(url)) << (log.lines.empty() ? "" : log.lines.back());
    // A child counts as running until it is reaped, so this holds even if the script has already
    // exited.
    EXPECT_EQ(opener.running(), 1u);
    // The output file is complete only once the script has ended, so the wait must come before
    // reading.
    ASSERT_TRUE(waitUntilReaped(opener));

    std::ifstream out(script.string() + ".out");
    std::string count, argument;
    std::getline(out, count);
    std::getline(out, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    EXPECT_FALSE(fs::exists(dir / "PWNED"));
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(XdgLinkOpenerProcess, RefusedLinksStartNothing) {
    XdgLinkOpener opener(log.sink(), script.string());
    EXPECT_FALSE(opener.open("javascript:alert(1)"));
    // With no child started, the missing output file cannot merely be late.
    EXPECT_EQ(opener.running(), 0u);
    EXPECT_FALSE(fs::exists(script.string() + ".out"));
    EXPECT_TRUE(log.any("link refused"));
}

TEST_F(XdgLinkOpenerProcess, AFailingOrMissingOpenerIsLogged) {
    XdgLinkOpener failing(log.sink(), "false");
    // Opening succeeds because the program did start; its exit status is known only when it is
    // reaped. The bare name "false" is looked up in PATH.
    ASSERT_TRUE(failing.open("https://example.com"));
    ASSERT_TRUE(waitUntilReaped(failing));
    EXPECT_TRUE(log.any("exit status 1"));

    XdgLinkOpener missing(log.sink(), (dir / "no-such-opener").string());
    // Here the start itself fails, so open reports it at once and no child is left to reap.
    EXPECT_FALSE(missing.open("https://example.com"));
    EXPECT_EQ(missing.running(), 0u);
    EXPECT_TRUE(log.any("cannot start"));
}

}  // namespace
}  // namespace fo
