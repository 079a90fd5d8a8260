/*
 * Pins down how a data directory is chosen, created and checked for writing. The choice is tested
 * as a plain function of two strings, so that test needs no environment, while the creation tests
 * work on real directories under a temporary one. Only the fixture at the end touches the process
 * environment, and it puts the variable back after the test. That last test follows the whole path
 * from the variable to the preferences file name.
 */
#include "engine/store/data_dir.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>

#include "temp_dir.hpp"

namespace fo {
namespace {

namespace fs = std::filesystem;

TEST(DataDir, ResolvesFromTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute first value wins even when the second is null. Null, empty and relative values
    // all fall through to the home directory, and {"relative", ""} leaves neither usable, so the
    // result is an empty path.
    const Case cases[] = {
        {"/data/xdg", "/home/ana", "/data/xdg/faceoff"},
        {nullptr, "/home/ana", "/home/ana/.local/share/faceoff"},
        {"", "/home/ana", "/home/ana/.local/share/faceoff"},
        {"relative/xdg", "/home/ana", "/home/ana/.local/share/faceoff"},  // relative is ignored
        {"/data/xdg", nullptr, "/data/xdg/faceoff"},
        {nullptr, nullptr, ""},
        {"relative", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveDataDir(c.xdg, c.home), fs::path(c.expected))
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
}

TEST(DataDir, CreatesParentsOrExplainsWhatIsInTheWay) {
    testing::TempDir dir;
    std::string error;
    EXPECT_TRUE(ensureDataDir(dir / "a/b/faceoff", &error)) << error;
    EXPECT_TRUE(fs::is_directory(dir / "a/b/faceoff"));
    EXPECT_TRUE(ensureDataDir(dir / "a/b/faceoff", &error)) << "an existing directory is fine";

    // One regular file blocks in two ways: as the requested directory itself, then as a parent of
    // it. Each has its own message.
    std::ofstream(dir / "blocker") << "x";
    EXPECT_FALSE(ensureDataDir(dir / "blocker", &error));
    EXPECT_EQ(error, "data directory " + (dir / "blocker").string() + " exists but is not a directory");
    EXPECT_FALSE(ensureDataDir(dir / "blocker/faceoff", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST(DataDir, ARightsOrMountThatRefusesWritesIsReportedAndTheCheckLeavesNothing) {
    testing::TempDir dir;
    std::string error;
    ASSERT_TRUE(ensureDataDir(dir.path(), &error)) << error;
    EXPECT_TRUE(fs::is_empty(dir.path())) << "the write check must not leave its file behind";

    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // The temporary stream closes at once, but a successful open has already created the file,
    // hence the removal before the real check.
    const bool enforced = !std::ofstream(locked / "probe");  // root writes through permission bits
    fs::remove(locked / "probe");
    if (enforced) {
        EXPECT_FALSE(ensureDataDir(locked, &error));
        EXPECT_EQ(error, "cannot write in data directory " + locked.string() + ": Permission denied");
    } else {
        EXPECT_TRUE(ensureDataDir(locked, &error)) << "what this user can write in is usable: " << error;
    }
    fs::permissions(locked, fs::perms::owner_all);
}

// defaultDataDir reads the real environment; this swaps XDG_DATA_HOME for the test only.
class DefaultDataDir : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because setenv may invalidate the pointer getenv returned.
        if (const char* v = getenv("XDG_DATA_HOME")) saved_ = v;
        setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
    }
    void TearDown() override {
        if (saved_) setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
    }
    testing::TempDir dir;

private:
    // Empty means the variable was unset, which TearDown must tell apart from one set to an empty
    // string.
    std::optional<std::string> saved_;
};

TEST_F(DefaultDataDir, IsCreatedUnderXdgDataHome) {
    std::string error;
    fs::path got = defaultDataDir(&error);
    EXPECT_EQ(got, dir / "share" / "faceoff") << error;
    EXPECT_TRUE(fs::is_directory(got));
    EXPECT_EQ(prefsPathIn(got), dir / "share" / "faceoff" / "prefs.sqlite3");
}

}  // namespace
}  // namespace fo
