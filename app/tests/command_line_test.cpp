// The executable as a person meets it: a bad command line answers with one line naming the
// problem and the way to help, --list reads as a table yet stays tab-separated for scripts,
// an unbuilt level is named by its title, and a data directory that cannot be used is said
// once while the game plays on.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/tools/level_table.hpp"

namespace fo {
namespace {

namespace fs = std::filesystem;

// A status of -1 means no normal exit was seen.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// Wraps a word for the shell in single quotes. A quote inside closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& word) {
    std::string q = "'";
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A file that cannot be opened reads as an empty string, so a test that needs the file to exist
// has to check for that separately.
std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The real executable with these words, its output in files (so --list sees no terminal).
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "faceoff-cli-XXXXXX").string();
        // mkdtemp writes the generated name over the X characters in place, so pattern holds the
        // real path only after this call. Each test gets its own directory.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        scratch = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // Owner rights are given back first, so that entries can be removed even if a test took
        // them away. Errors go to a variable nobody reads: a failed clean-up does not fail the
        // test.
        fs::permissions(scratch, fs::perms::owner_all, ignored);
        fs::remove_all(scratch, ignored);
    }

    // Arguments are quoted here, but env goes into the command as it is, so a caller must quote
    // the value itself. The out and err files are overwritten by each call; the Outcome keeps its
    // own copies of their text.
    Outcome faceoff(const std::vector<std::string>& args, const std::string& env = "") const {
        std::string command = env + " " + quoted(FACEOFF_EXE);
        for (const std::string& a : args) command += " " + quoted(a);
        command += " >" + quoted((scratch / "out").string()) + " 2>" + quoted((scratch / "err").string());
        Outcome r;
        const int raw = std::system(command.c_str());
        // system() returns a wait status, not an exit code: an exit with 2 has to be unpacked by
        // WEXITSTATUS, which is meaningful only when WIFEXITED holds.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = slurp(scratch / "out");
        r.err = slurp(scratch / "err");
        return r;
    }

    fs::path scratch;
};

TEST_F(CommandLine, AMistakeIsOneLineNamingItAndPointingToHelp) {
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    // The last two rows lack "see --help" because their command lines parse well: the replay file
    // and the level number are refused later, through badInput in main, and those messages already
    // say what is wrong.
    const Case cases[] = {
        {{"--size", "abc"}, "faceoff: --size: \"abc\" is not WIDTHxHEIGHT; see --help\n"},
        {{"--headless", "--size", "9x9"}, "faceoff: --size: \"9x9\" is out of range (each side 16 to 8192 pixels); see --help\n"},
        {{"--bogus"}, "faceoff: unknown option \"--bogus\"; see --help\n"},
        {{"--level"}, "faceoff: --level needs a value N; see --help\n"},
        {{"--level", "two"}, "faceoff: --level: \"two\" is not a whole number; see --help\n"},
        {{"--headless", "--seconds", "-1"}, "faceoff: --seconds: \"-1\" is not a number of seconds (0 or more); see --help\n"},
        {{"--dump", "d.json"}, "faceoff: --seconds, --replay, --dump and --screenshot need --headless; see --help\n"},
        {{"--bench", "--soak", "2"}, "faceoff: --bench and --soak are separate runs; give one of them; see --help\n"},
        {{"--headless", "--replay", "/nonexistent/r.txt"}, "faceoff: /nonexistent/r.txt: cannot read the replay file\n"},
        {{"--headless", "--level", "40"}, "faceoff: --level 40: level 40 is out of range: valid levels are 0..30\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = faceoff(c.args);
        EXPECT_EQ(r.status, 2) << c.line;
        // Compared whole, so a second line on standard error fails the case as well.
        EXPECT_EQ(r.err, c.line);
        EXPECT_EQ(r.out, "") << c.line;
    }
}

// Every number on the list opens its game; one past the list is refused with the range.
TEST_F(CommandLine, EveryListedLevelOpensAndOnePastTheListIsRefused) {
    const Outcome list = faceoff({"--list"});
    int rows = 0;
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line); ++rows) {
        // The tab right before the word matters: a row ending in "not built" has a space there and
        // does not match.
        EXPECT_NE(line.find("\tbuilt"), std::string::npos) << line;
    }
    // Without a row, rows - 1 would ask for level -1 below and hide the real failure.
    ASSERT_GT(rows, 0);
    // Levels count from 0, so 31 rows make 30 the last valid number and 31 the first refused one.
    const Outcome last = faceoff({"--headless", "--seconds", "0.1", "--level", std::to_string(rows - 1)});
    EXPECT_EQ(last.status, 0) << last.err;
    const Outcome past = faceoff({"--headless", "--level", std::to_string(rows)});
    EXPECT_EQ(past.status, 2);
    EXPECT_EQ(past.err, "faceoff: --level " + std::to_string(rows) + ": level " + std::to_string(rows) +
                            " is out of range: valid levels are 0.." + std::to_string(rows - 1) + "\n");
}

// faceoff() sends standard output to a file, so isatty in main is false and the raw tabbed text is
// printed instead of the aligned columns.
TEST_F(CommandLine, ListIsTabSeparatedWhenPiped) {
    const Outcome r = faceoff({"--list"});
    EXPECT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::string first;
    std::getline(lines, first);
    EXPECT_EQ(first, "0\tSeaBattle\tSea Battle\tbuilt");
    // The newlines at both ends pin this to one complete row, so the 5 cannot be the tail of a
    // number such as 15.
    EXPECT_NE(r.out.find("\n5\tTicTacToe\tTic Tac Toe\tbuilt\n"), std::string::npos) << r.out;
    // Every line: number, key, title, state, split by tabs (games still to come say so).
    const std::regex row("[0-9]+\t[A-Za-z]+\t[^\t\n]+\t(built|not built)");
    // Starts at 1 because getline above has already taken the first row; the loop matches and
    // counts the remaining 30.
    int rows = 1;
    for (std::string line; std::getline(lines, line); ++rows) EXPECT_TRUE(std::regex_match(line, row)) << line;
    EXPECT_EQ(rows, 31);
}

// Each column but the last is padded to its widest cell plus two spaces. "SeaBattle" has 9
// letters, so the key column takes 11 and "Sumo" is followed by 7 spaces; the status column gets
// no trailing blanks.
TEST(LevelTable, LinesTheFieldsUpUnderTheHeader) {
    const std::string tabbed = "0\tSeaBattle\tSea Battle\tnot built\n10\tSumo\tSumo\tbuilt\n";
    EXPECT_EQ(tools::alignedColumns(tabbed, tools::kLevelListHeader),
              "#   key        title       status\n"
              "0   SeaBattle  Sea Battle  not built\n"
              "10  Sumo       Sumo        built\n");
}

TEST_F(CommandLine, AnUnusableDataDirIsSaidOnceAndTheGamePlaysFromMemory) {
    std::ofstream(scratch / "file") << "x";
    struct Case {
        fs::path dir;
        std::string problem;
    };
    // Both paths fail because a regular file is in the way, once as the directory itself and once
    // as its parent. Neither case relies on permissions, which would not stop a run as root.
    const Case cases[] = {
        {scratch / "file", "data directory " + (scratch / "file").string() + " exists but is not a directory"},
        {scratch / "file" / "sub", "cannot create data directory " + (scratch / "file" / "sub").string() + ": Not a directory"},
    };
    for (const Case& c : cases) {
        const fs::path dump = scratch / "dump.json";
        const Outcome r = faceoff({"--headless", "--seconds", "0.5", "--data-dir", c.dir.string(), "--dump", dump.string()});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "faceoff: --data-dir: " + c.problem +
                             "; playing on without saving (settings and statistics last this session only)\n");
        EXPECT_TRUE(fs::exists(dump)) << "the run went on to its end";
        // Removed so that the next case cannot pass its exists check on the dump left by this one.
        fs::remove(dump);
    }
    // Neither "new" nor "dir" exists yet, so this also covers creating the parent directories.
    const Outcome fine = faceoff({"--headless", "--seconds", "0.2", "--data-dir", (scratch / "new" / "dir").string()});
    EXPECT_EQ(fine.status, 0);
    EXPECT_EQ(fine.err, "");
    EXPECT_TRUE(fs::exists(scratch / "new" / "dir" / "prefs.sqlite3")) << "a usable directory is used";
}

// What becomes of the statistics is said on standard error once, also without --data-dir:
// the usual place unusable, or a damaged file set aside.
TEST_F(CommandLine, WhatBecomesOfTheStatisticsIsSaidOnce) {
    std::ofstream(scratch / "file") << "x";
    // No --data-dir is given, so the usual place is derived from XDG_DATA_HOME, which here names a
    // regular file.
    const Outcome noPlace = faceoff({"--headless", "--seconds", "0.2"}, "XDG_DATA_HOME=" + quoted((scratch / "file").string()));
    EXPECT_EQ(noPlace.status, 0);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(noPlace.err.rfind("faceoff: No data directory (", 0), 0u) << noPlace.err;
    EXPECT_NE(noPlace.err.find("statistics last only this session"), std::string::npos) << noPlace.err;
    EXPECT_EQ(std::count(noPlace.err.begin(), noPlace.err.end(), '\n'), 1);

    const fs::path dir = scratch / "data";
    fs::create_directories(dir);
    // 5000 letters do not begin with the SQLite file header, so opening the file reports that it
    // is not a database.
    std::ofstream(dir / "prefs.sqlite3") << std::string(5000, 'Z');
    const Outcome damaged = faceoff({"--headless", "--seconds", "0.2", "--data-dir", dir.string()});
    EXPECT_EQ(damaged.status, 0);
    EXPECT_NE(damaged.err.find("was unusable (file is not a database); moved it to"), std::string::npos) << damaged.err;
    // The first run moved the damaged file away, so this one meets a usable directory and must
    // stay silent.
    const Outcome again = faceoff({"--headless", "--seconds", "0.2", "--data-dir", dir.string()});
    EXPECT_EQ(again.err, "") << "said once, not on every run";
}

// The ladder's table depends on its seed only: each match has its own seed, engine and
// process, whichever job runs it.
TEST_F(CommandLine, TheLadderIsTheSameForAnyNumberOfJobs) {
    std::string json[2];
    // One job runs the matches in turn, three let them overlap; the seed and all other settings
    // stay equal, so a difference in the JSON can come only from the scheduling.
    for (int j : {1, 3}) {
        const fs::path file = scratch / ("ladder-" + std::to_string(j) + ".json");
        const Outcome r = faceoff({"--ladder", "--level", "5", "--matches", "3", "--seed", "11", "--jobs",
                                   std::to_string(j), "--ladder-json", file.string()});
        ASSERT_EQ(r.status, 0) << r.err;
        for (const char* d : {" Easy ", " Medium ", " Hard "})
            EXPECT_NE(r.out.find(std::string("TicTacToe            5") + d), std::string::npos) << r.out;
        json[j == 1 ? 0 : 1] = slurp(file);
    }
    // slurp gives an empty string for a missing file, and two missing files would compare equal
    // below.
    EXPECT_FALSE(json[0].empty());
    EXPECT_EQ(json[0], json[1]);
}

// The template game has no win test: every match runs to the cap and the game is named.
TEST_F(CommandLine, ALadderGameThatLeftAMatchUndecidedIsNamed) {
    // One match at each of three difficulties, which is why the expected line reads "1 of 1" three
    // times.
    const Outcome r = faceoff({"--ladder", "--template-levels", "--level", "0", "--matches", "1", "--jobs", "3"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("undecided matches: \n  SeaBattle: Easy 1 of 1, Medium 1 of 1, Hard 1 of 1\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("computer moves while the gate was closed: none\n"), std::string::npos) << r.out;
}

TEST_F(CommandLine, ALadderOfAGameThatCannotBeOpenedSaysWhy) {
    const Outcome r = faceoff({"--ladder", "--level", "40"});
    EXPECT_EQ(r.status, 2);
    // The reason is the one a normal start gives for level 40, with "ladder: " put before it.
    EXPECT_EQ(r.err, "faceoff: ladder: --level 40: level 40 is out of range: valid levels are 0..30\n");
}

}  // namespace
}  // namespace fo
