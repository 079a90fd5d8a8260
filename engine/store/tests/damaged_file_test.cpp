/*
 * Tests how a damaged file is moved aside: the name it gets, what happens when that name is taken,
 * which sibling files go with it, and the error for a missing file. The fixture fixes both the
 * time and the time zone, so the expected names can be written out literally.
 */
#include "engine/store/damaged_file.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <fstream>

#include "temp_dir.hpp"

namespace fo {
namespace {

namespace fs = std::filesystem;

void touch(const fs::path& p, const std::string& content) { std::ofstream(p) << content; }
std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

class MoveAside : public ::testing::Test {
protected:
    void SetUp() override {
        // Names use local time; pin it so the expected stamp is known.
        const char* tz = getenv("TZ");
        // Copied because setenv may invalidate getenv's pointer; nullopt lets TearDown tell an
        // unset TZ from an empty one.
        savedTz_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (savedTz_) setenv("TZ", savedTz_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

    testing::TempDir dir;
    // Built from dir, so it must be declared after it.
    fs::path path = dir / "prefs.sqlite3";
    const std::time_t when = 1700000000;  // 2023-11-14 22:13:20 UTC
    const std::string stamp = ".damaged-20231114-221320";

private:
    std::optional<std::string> savedTz_;
};

TEST_F(MoveAside, NamesCarryTheTimeAndACounterWhenTaken) {
    EXPECT_EQ(damagedName(path, when, 1), path.string() + stamp);
    EXPECT_EQ(damagedName(path, when, 3), path.string() + stamp + "-3");
}

TEST_F(MoveAside, NeverReplacesAnEarlierCopyAndTakesTheSidecarsAlong) {
    // Occupies the first-choice name, which forces the counter to 2.
    touch(path.string() + stamp, "earlier copy");
    touch(path, "broken");
    touch(path.string() + "-wal", "wal");
    touch(path.string() + "-shm", "shm");

    std::string error;
    auto aside = moveAside(path, when, &error);
    ASSERT_TRUE(aside) << error;
    EXPECT_EQ(*aside, path.string() + stamp + "-2");
    EXPECT_EQ(slurp(*aside), "broken");
    EXPECT_EQ(slurp(path.string() + stamp), "earlier copy");
    // The suffix follows the counter, giving "-2-wal", because SQLite looks for a WAL under the
    // database's full name plus "-wal".
    EXPECT_EQ(slurp(aside->string() + "-wal"), "wal");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path.string() + "-wal"));
    EXPECT_FALSE(fs::exists(path.string() + "-shm"));
}

TEST_F(MoveAside, AMissingFileIsAnErrorNamingIt) {
    std::string error;
    EXPECT_FALSE(moveAside(path, when, &error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

}  // namespace
}  // namespace fo
