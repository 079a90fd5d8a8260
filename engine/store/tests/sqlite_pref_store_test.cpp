// What only the file store can get wrong: surviving restarts and kills, keeping keys out of
// the SQL, and recovering from a preferences file that is broken or not ours.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/store/sqlite_pref_store.hpp"
#include "temp_dir.hpp"

namespace fo {
namespace {

namespace fs = std::filesystem;

// Binary mode and raw stream iterators keep whitespace, newlines and zero bytes intact, so results
// can be compared byte for byte. A file that cannot be opened reads as an empty string, the same
// as an empty file.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held, since an output stream truncates on open. The length comes from
// the view, so zero bytes inside the data are written too.
void writeFile(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on a file through a separate connection, the way another tool would.
void rawSql(const fs::path& p, const char* sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates the file on first write when it does not exist, which lets the damage
    // cases build a foreign database from nothing.
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // SQLite sets the message only on failure, and a null char pointer must not be streamed, hence
    // the empty fallback.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    // Closing the last connection to a WAL database folds the log back into the main file, so a
    // following readFile sees these changes.
    sqlite3_close(db);
}

// Lists the set-aside databases in a directory. Sidecars carrying the same marker are left out, so
// one damaged file counts as one however many journals went with it.
std::vector<fs::path> damagedCopies(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        bool sidecar = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.find(".damaged-") != std::string::npos && !sidecar) out.push_back(entry.path());
    }
    return out;
}

// A store with one value, closed, then one byte of its header overwritten.
void setHeaderByte(const fs::path& p, size_t offset, unsigned char value) {
    {
        // The inner scope destroys the store before the bytes are read, so the edit works on a
        // complete file that no connection holds open.
        auto store = SqlitePrefStore::open(p, nullptr);
        store->setInt("wins", 3);
    }
    std::string bytes = readFile(p);
    // Guards the index below: an offset past the end would write outside the string.
    ASSERT_GT(bytes.size(), offset);
    bytes[offset] = static_cast<char>(value);
    writeFile(p, bytes);
}

class SqlitePrefStoreFile : public ::testing::Test {
protected:
    testing::TempDir dir;
    // Built from dir, so dir has to stay declared above it; members are initialised in declaration
    // order.
    fs::path path = dir / "prefs.sqlite3";
    std::string report;

    // Each open gets the same report string. Tests that open twice rely on a clean open leaving it
    // empty, even when the previous open filled it.
    std::unique_ptr<PrefStore> open() { return SqlitePrefStore::open(path, &report); }
};

TEST_F(SqlitePrefStoreFile, ValuesSurviveReopeningInWalMode) {
    {
        auto store = open();
        ASSERT_TRUE(store->setInt("stats.games", 17));
        ASSERT_TRUE(store->setFloat("volume", 0.7f));
        ASSERT_TRUE(store->setString("tournament.players", "Ana,Bo"));
        ASSERT_TRUE(store->setInt("gone", 1));
        // The deletion has to reach the file as well, or the key would be back after reopening.
        ASSERT_TRUE(store->deleteKey("gone"));
    }
    auto store = open();
    EXPECT_TRUE(report.empty()) << report;
    EXPECT_EQ(store->getInt("stats.games"), 17);
    // Exact equality is intended: SQLite's REAL is a double, which holds any float exactly, so
    // 0.7f must come back unchanged.
    EXPECT_EQ(store->getFloat("volume"), 0.7f);
    EXPECT_EQ(store->getString("tournament.players"), "Ana,Bo");
    EXPECT_FALSE(store->hasKey("gone"));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    // WAL mode is recorded in the database file, so this second connection, which sets no mode of
    // its own, still reports it.
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    // The text belongs to the statement and is valid only until it is stepped or finalized, so it
    // is compared first.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    sqlite3_finalize(mode);
    sqlite3_close(db);
}

// The child writes, signals through a pipe and then idles until it is killed, so no destructor or
// exit handler can help the data reach the disk. The parent reopens the same path and expects the
// last values.
TEST_F(SqlitePrefStoreFile, WritesSurviveAKillRightAfterThem) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // Opened after the fork, because an SQLite connection must not be carried from a parent
        // into its child.
        auto store = SqlitePrefStore::open(path, nullptr);
        bool ok = store->persistent();
        // The call stands left of the &&, so a write is still attempted after an earlier one
        // failed. Fifty writes to one key also check that the latest wins.
        for (int i = 1; i <= 50; ++i) ok = store->setInt("stats.wins", i) && ok;
        ok = store->setFloat("stats.best", 12.25f) && ok;
        ok = store->setString("tournament.round", "semi-final") && ok;
        char byte = ok ? 'y' : 'n';
        (void)!write(ready[1], &byte, 1);
        for (;;) pause();  // killed here, store still open, nothing flushed on exit
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 instead
    // of blocking for good.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child ensures that its file locks are gone before the store is reopened.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Checked only after the child has been killed and reaped, so a failed write does not leave it
    // paused in the background.
    ASSERT_EQ(byte, 'y') << "the child could not write";
    // The writes were never checkpointed: they exist only in the WAL the killed process left.
    EXPECT_TRUE(fs::exists(dir / "prefs.sqlite3-wal"));

    auto store = open();
    EXPECT_TRUE(report.empty()) << report;
    EXPECT_EQ(store->getInt("stats.wins"), 50);
    EXPECT_EQ(store->getFloat("stats.best"), 12.25f);
    EXPECT_EQ(store->getString("tournament.round"), "semi-final");
}

TEST_F(SqlitePrefStoreFile, KeysAndValuesAreDataNotSql) {
    const std::string hostile[] = {
        "it's",
        "\"quoted\"",
        "'; DROP TABLE prefs; --",
        "x' OR '1'='1",
        "%_*",
        "key\nwith\nnewlines",
    };
    {
        auto store = open();
        ASSERT_TRUE(store->setInt("stats.games", 5));
        for (const std::string& key : hostile) {
            // The value carries SQL too, so both bound columns are tested, not just the key.
            ASSERT_TRUE(store->setString(key, key + "'); DELETE FROM prefs; --")) << key << store->lastError();
        }
        // A key that would match everything if spliced into a WHERE clause deletes nothing else.
        EXPECT_TRUE(store->deleteKey("' OR 1=1 --"));
        // This key exists but holds a string, so an int read must fall back to the given default
        // of -1.
        EXPECT_EQ(store->getInt("x' OR '1'='1", -1), -1);
    }
    auto store = open();
    EXPECT_EQ(store->getInt("stats.games"), 5);
    for (const std::string& key : hostile) EXPECT_EQ(store->getString(key), key + "'); DELETE FROM prefs; --");
    // Six hostile keys plus stats.games make seven rows: nothing was dropped, merged or added.
    EXPECT_EQ(store->allEntries().size(), std::size(hostile) + 1);
}

TEST_F(SqlitePrefStoreFile, RowsNotMatchingTheirTypeReadAsAbsent) {
    { open(); }
    // The columns are key, type and value, with type 0 read as int and 1 as float. 1099511627776
    // is 2^40, too big for a 32-bit int, and 1e300 is far above the largest float, about 3.4e38.
    rawSql(path,
           "INSERT INTO prefs VALUES ('text.as.int', 0, 'seven');"
           "INSERT INTO prefs VALUES ('too.big.int', 0, 1099511627776);"
           "INSERT INTO prefs VALUES ('too.big.float', 1, 1e300);"
           "INSERT INTO prefs VALUES ('fine', 0, 3);");
    auto store = open();
    EXPECT_EQ(store->getInt("text.as.int", -1), -1);
    EXPECT_EQ(store->getInt("too.big.int", -1), -1);
    EXPECT_EQ(store->getFloat("too.big.float", -1.0f), -1.0f);
    // The listing has to skip the same three rows the getters treat as absent.
    EXPECT_EQ(store->allEntries(), (std::vector<PrefEntry>{{"fine", 3}}));
}

// Ways a preferences file can be unusable; each must be set aside and replaced.
struct DamageCase {
    // Also used as the test's name suffix, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // Runs before the store has opened the path, so it starts with no file there and must create
    // whatever it damages.
    std::function<void(const fs::path&)> damage;
    const char* reason;     // part of the report that names what was wrong
    bool needsPermissions;  // root reads anything, so chmod cannot make a file unreadable
};

// Names the case in failure messages instead of dumping the struct's bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedPrefsFile : public SqlitePrefStoreFile, public ::testing::WithParamInterface<DamageCase> {};

// Three things are checked in order: the first open replaces the file and says why, the
// replacement accepts writes, and a second open finds nothing left to report.
TEST_P(DamagedPrefsFile, IsMovedAsideReportedOnceAndReplacedWithDefaults) {
    const DamageCase& c = GetParam();
    if (c.needsPermissions && geteuid() == 0) GTEST_SKIP() << "running as root: permissions are not enforced";
    c.damage(path);

    auto store = open();
    ASSERT_TRUE(store->persistent()) << report;
    EXPECT_NE(report.find(c.reason), std::string::npos) << report;
    EXPECT_NE(report.find(".damaged-"), std::string::npos) << report;
    EXPECT_NE(report.find("default preferences"), std::string::npos) << report;
    EXPECT_TRUE(store->allEntries().empty());
    ASSERT_EQ(damagedCopies(dir.path()).size(), 1u);

    ASSERT_TRUE(store->setInt("stats.games", 1)) << store->lastError();
    // Closes the first store before the next open assigns over it; otherwise both would briefly
    // hold the file.
    store.reset();
    store = open();
    EXPECT_TRUE(report.empty()) << "reported a second time: " << report;
    EXPECT_EQ(store->getInt("stats.games"), 1);
    EXPECT_EQ(damagedCopies(dir.path()).size(), 1u);
}

const DamageCase kDamageCases[] = {
    {"GarbageBytes", [](const fs::path& p) { writeFile(p, std::string(4096, '\x5A') + "not a database"); },
     "not a database", false},
    {"DirectoryInItsPlace", [](const fs::path& p) { fs::create_directory(p); writeFile(p / "x", "x"); },
     "a directory is in its place", false},
    {"OtherProgramsDatabase", [](const fs::path& p) { rawSql(p, "CREATE TABLE scores (id INTEGER, name TEXT)"); },
     "wrong schema", false},
    {"OurIdButOtherColumns",
     [](const fs::path& p) { rawSql(p, "PRAGMA application_id = 1181700210; PRAGMA user_version = 1;"
                                       "CREATE TABLE prefs (k, v)"); },
     "wrong columns", false},
    {"Truncated",
     [](const fs::path& p) {
         {
             auto store = SqlitePrefStore::open(p, nullptr);
             // About 400,000 bytes of values, so cutting the file in half is certain to remove
             // pages that are in use.
             for (int i = 0; i < 2000; ++i) store->setString("filler." + std::to_string(i), std::string(200, 'f'));
         }
         fs::resize_file(p, fs::file_size(p) / 2);
     },
     "malformed", false},
    {"SymlinkLoop", [](const fs::path& p) { fs::create_symlink(p, p); }, "cannot be read", false},
    // Byte 18 of the header is the file format a writer needs: past 2 SQLite opens the file
    // read-only and every save would fail without a word.
    {"WriteVersion3", [](const fs::path& p) { setHeaderByte(p, 18, 3); }, "opens read-only", false},
    {"WriteVersion0x40", [](const fs::path& p) { setHeaderByte(p, 18, 0x40); }, "opens read-only", false},
    {"WriteVersion0xFF", [](const fs::path& p) { setHeaderByte(p, 18, 0xFF); }, "opens read-only", false},
    // Two keys swapped in place: the table's order is broken, and one of them would read as
    // absent; the quick check does not see it.
    {"KeysOutOfOrder",
     [](const fs::path& p) {
         {
             auto store = SqlitePrefStore::open(p, nullptr);
             for (const char* k : {"order.a", "order.m", "order.z"}) store->setInt(k, 1);
         }
         std::string bytes = readFile(p);
         const size_t at = bytes.find("order.a");
         ASSERT_NE(at, std::string::npos);
         // Offset 6 is the last letter of "order.a", which becomes "order.q". The stored sequence
         // is then q, m, z, while the file's length and structure stay as they were.
         bytes[at + 6] = 'q';
         writeFile(p, bytes);
     },
     "integrity check failed", false},
    {"NoReadPermission", [](const fs::path& p) { writeFile(p, "x"); fs::permissions(p, fs::perms::none); },
     "cannot be read", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPrefsFile, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefStoreFile, GarbageKeepsItsBytesInTheDamagedCopy) {
    const std::string garbage = "\x01\x02 definitely not SQLite \xFF";
    writeFile(path, garbage);
    // The returned store is a temporary and is destroyed at the end of this statement, so the copy
    // is inspected with nothing open.
    open();
    auto copies = damagedCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u) << report;
    EXPECT_EQ(readFile(copies[0]), garbage);
}

TEST_F(SqlitePrefStoreFile, ANewerGamesFileIsLeftAloneAndPlayGoesOnInMemory) {
    // The id is the one the damage case for our own files uses, but the version is 2 instead of 1.
    // That difference alone must turn "set aside" into "leave untouched".
    rawSql(path, "PRAGMA application_id = 1181700210; PRAGMA user_version = 2; CREATE TABLE prefs2 (x)");
    const std::string before = readFile(path);
    auto store = open();
    EXPECT_FALSE(store->persistent());
    EXPECT_NE(report.find("newer version"), std::string::npos) << report;
    EXPECT_TRUE(damagedCopies(dir.path()).empty());
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(store->setInt("stats.games", 1));
}

TEST_F(SqlitePrefStoreFile, AReadOnlyFileIsLoadedIntoMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: permissions are not enforced";
    { open()->setInt("stats.games", 8); }
    // Replaces all permission bits, leaving the owner able to read but not write.
    fs::permissions(path, fs::perms::owner_read);
    auto store = open();
    EXPECT_FALSE(store->persistent());
    EXPECT_NE(report.find("read-only"), std::string::npos) << report;
    EXPECT_EQ(store->getInt("stats.games"), 8);
    EXPECT_TRUE(damagedCopies(dir.path()).empty());
}

TEST_F(SqlitePrefStoreFile, NoUsableLocationFallsBackToMemoryAndSaysSo) {
    writeFile(dir / "file", "x");
    // A parent directory that does not exist, a parent that is a regular file, and an empty path.
    const fs::path impossible[] = {dir / "missing" / "prefs.sqlite3", dir / "file" / "prefs.sqlite3", fs::path()};
    for (const fs::path& p : impossible) {
        // Prefilled so that the phrase looked for below must come from this open and not from the
        // previous round.
        report = "stale";
        auto store = SqlitePrefStore::open(p, &report);
        EXPECT_FALSE(store->persistent()) << p;
        EXPECT_NE(report.find("will not be saved"), std::string::npos) << p << ": " << report;
        EXPECT_TRUE(store->setInt("stats.games", 2));
        EXPECT_EQ(store->getInt("stats.games"), 2);
    }
    EXPECT_TRUE(fs::exists(dir / "file"));
}

}  // namespace
}  // namespace fo
