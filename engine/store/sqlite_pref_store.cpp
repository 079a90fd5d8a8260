#include "engine/store/sqlite_pref_store.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/store/damaged_file.hpp"
#include "engine/store/memory_pref_store.hpp"

namespace fo {
namespace {

// Marks the file as ours ("FoPr") so a database from another program is never taken for
// an empty preferences file, and versions the layout for later migrations.
constexpr int kApplicationId = 0x466F5072;
constexpr int kSchemaVersion = 1;

// `value` has no declared type on purpose: a column without affinity keeps exactly the
// storage class it was given, so an int stays INTEGER, a float REAL and a string TEXT.
constexpr const char* kCreateSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),"
    "  value NOT NULL"
    ") WITHOUT ROWID";

// How long a write waits when another game process holds the file (a second window).
constexpr int kBusyTimeoutMs = 1000;

enum class Outcome { Opened, Damaged, Unavailable, ReadOnly };

std::string sqliteError(sqlite3* db, int rc) {
    std::string message = sqlite3_errstr(rc);
    if (db) {
        const char* detail = sqlite3_errmsg(db);
        if (detail && message != detail) message += std::string(": ") + detail;
    }
    return message;
}

// Codes that say the file itself is bad, as opposed to the moment being bad (busy, out of
// memory or disk) — only the former justifies moving a player's file aside.
bool meansDamaged(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM:
        case SQLITE_FORMAT:
        case SQLITE_SCHEMA:
        case SQLITE_ERROR:  // e.g. a table of ours missing its columns
            return true;
        default:
            return false;
    }
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Runs a query expected to produce one integer in its first row.
int queryInt(sqlite3* db, const char* sql, long long* out) {
    SqliteStatement statement;
    int rc = statement.prepare(db, sql);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW) {
        *out = sqlite3_column_int64(statement.get(), 0);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
}

std::optional<PrefValue> decode(sqlite3_stmt* stmt, int kindColumn) {
    long long kind = sqlite3_column_int64(stmt, kindColumn);
    int valueColumn = kindColumn + 1;
    int storage = sqlite3_column_type(stmt, valueColumn);
    // A row whose value does not match its kind (edited by hand, say) reads as absent.
    if (kind == static_cast<long long>(PrefType::Int) && storage == SQLITE_INTEGER) {
        long long v = sqlite3_column_int64(stmt, valueColumn);
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return PrefValue{static_cast<int>(v)};
    }
    if (kind == static_cast<long long>(PrefType::Float) && storage == SQLITE_FLOAT) {
        double v = sqlite3_column_double(stmt, valueColumn);
        // Converting a double beyond float range is undefined; we only ever wrote floats.
        if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return std::nullopt;
        return PrefValue{static_cast<float>(v)};
    }
    if (kind == static_cast<long long>(PrefType::String) && storage == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, valueColumn));
        int bytes = sqlite3_column_bytes(stmt, valueColumn);
        return PrefValue{std::string(text ? text : "", static_cast<std::size_t>(bytes))};
    }
    return std::nullopt;
}

struct Db {
    sqlite3* handle = nullptr;
    ~Db() { sqlite3_close_v2(handle); }
    sqlite3* release() { return std::exchange(handle, nullptr); }
};

// Checks that an existing database is ours and healthy, or empty (then creates the schema).
// Returns an SQLite code; `why` explains a failure, `newer` flags a file from a later game.
int checkSchema(sqlite3* db, bool readOnly, std::string* why, bool* newer) {
    long long appId = 0, version = 0, objects = 0;
    int rc = queryInt(db, "PRAGMA application_id", &appId);
    if (rc == SQLITE_OK) rc = queryInt(db, "PRAGMA user_version", &version);
    if (rc == SQLITE_OK) rc = queryInt(db, "SELECT count(*) FROM sqlite_schema", &objects);
    if (rc != SQLITE_OK) {
        *why = sqliteError(db, rc);
        return rc;
    }
    if (appId == 0 && version == 0 && objects == 0) {
        if (readOnly) {
            *why = "the file is empty and read-only";
            return SQLITE_READONLY;
        }
        rc = exec(db, "BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) rc = exec(db, ("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str());
        if (rc == SQLITE_OK) rc = exec(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
        if (rc == SQLITE_OK) rc = exec(db, kCreateSchema);
        if (rc == SQLITE_OK) rc = exec(db, "COMMIT");
        if (rc != SQLITE_OK) {
            *why = "cannot create the preferences table: " + sqliteError(db, rc);
            exec(db, "ROLLBACK");
        }
        return rc;
    }
    if (appId != kApplicationId) {
        *why = "not a Faceoff preferences database (wrong schema)";
        return SQLITE_NOTADB;
    }
    if (version > kSchemaVersion) {
        *why = "written by a newer version of the game (layout " + std::to_string(version) + ")";
        *newer = true;
        return SQLITE_ERROR;
    }
    if (version != kSchemaVersion) {
        *why = "unknown preferences layout " + std::to_string(version);
        return SQLITE_NOTADB;
    }
    // Column names in order; anything else is a table we would misread.
    SqliteStatement columns;
    rc = columns.prepare(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    std::string names;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW)
            names += reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0)) + std::string(",");
    }
    if (rc != SQLITE_DONE) {
        *why = sqliteError(db, rc);
        return rc;
    }
    if (names != "key,kind,value,") {
        *why = "the preferences table has the wrong columns (wrong schema)";
        return SQLITE_NOTADB;
    }
    // The file is a few kilobytes, so the full check at start-up costs next to nothing and
    // catches damage before a half-readable table feeds the game wrong statistics; the
    // quick check would pass keys stored out of order, which then read as absent.
    SqliteStatement check;
    rc = check.prepare(db, "PRAGMA integrity_check(1)");
    if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) {
        *why = sqliteError(db, rc);
        return rc;
    }
    std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict != "ok") {
        *why = "integrity check failed: " + verdict;
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

}  // namespace

struct SqlitePrefStore::Attempt {
    Outcome outcome = Outcome::Unavailable;
    std::string why;
    std::unique_ptr<SqlitePrefStore> store;  // set when opened (also read-only, for loading)
};

SqlitePrefStore::SqlitePrefStore(std::filesystem::path path, sqlite3* db)
    : path_(std::move(path)), db_(db) {}

SqlitePrefStore::~SqlitePrefStore() {
    // Statements go first: closing with live statements would leave the handle a zombie.
    select_ = {};
    upsert_ = {};
    delete_ = {};
    deleteAll_ = {};
    selectAll_ = {};
    sqlite3_close_v2(db_);
}

int SqlitePrefStore::prepareStatements() {
    int rc = select_.prepare(db_, "SELECT kind, value FROM prefs WHERE key = ?1");
    if (rc == SQLITE_OK)
        rc = upsert_.prepare(db_,
                             "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                             "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    if (rc == SQLITE_OK) rc = delete_.prepare(db_, "DELETE FROM prefs WHERE key = ?1");
    if (rc == SQLITE_OK) rc = deleteAll_.prepare(db_, "DELETE FROM prefs");
    if (rc == SQLITE_OK) rc = selectAll_.prepare(db_, "SELECT key, kind, value FROM prefs ORDER BY key");
    return rc;
}

SqlitePrefStore::Attempt SqlitePrefStore::tryOpen(const std::filesystem::path& path) {
    Attempt attempt;
    std::error_code ec;
    auto linkStatus = std::filesystem::symlink_status(path, ec);
    bool existed = linkStatus.type() != std::filesystem::file_type::not_found;
    // Whether a failure is the file's fault: a missing file that cannot be created (no
    // directory, no permission) is nothing to move aside, and neither is a read-only one —
    // the player made it so, or the medium is.
    bool readOnly = false;
    auto refuse = [&](int rc, std::string why, bool newer = false) {
        bool damaged = existed && !readOnly && !newer && meansDamaged(rc);
        attempt.outcome = damaged ? Outcome::Damaged : Outcome::Unavailable;
        attempt.why = std::move(why);
        return std::move(attempt);
    };

    if (existed) {
        auto status = std::filesystem::status(path, ec);
        if (ec) return refuse(SQLITE_CANTOPEN, "cannot be read: " + ec.message());
        if (status.type() == std::filesystem::file_type::directory)
            return refuse(SQLITE_CANTOPEN, "a directory is in its place");
        if (status.type() != std::filesystem::file_type::regular)
            return refuse(SQLITE_CANTOPEN, "not a regular file");
        if (::access(path.c_str(), R_OK) != 0)
            return refuse(SQLITE_CANTOPEN, std::string("cannot be read: ") + std::strerror(errno));
    }
    // A readable file we may not write is opened read-only and copied into memory.
    readOnly = existed && ::access(path.c_str(), W_OK) != 0;

    Db db;
    int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    int rc = sqlite3_open_v2(path.c_str(), &db.handle, flags, nullptr);
    if (rc != SQLITE_OK) return refuse(rc, sqliteError(db.handle, rc));
    sqlite3_extended_result_codes(db.handle, 1);
    sqlite3_busy_timeout(db.handle, kBusyTimeoutMs);

    std::string why;
    bool newer = false;
    rc = checkSchema(db.handle, readOnly, &why, &newer);
    if (rc != SQLITE_OK) return refuse(rc, why, newer);
    // A header that asks for a newer file format than this SQLite writes (or a damaged one)
    // opens read-only without a word, and every save would then fail: a store that cannot
    // write is no store.
    if (!readOnly && sqlite3_db_readonly(db.handle, "main") == 1)
        return refuse(SQLITE_CORRUPT, "the file opens read-only (its header asks for another file format)");

    if (!readOnly) {
        // Some file systems (network mounts) cannot do WAL and SQLite keeps its rollback
        // journal; there NORMAL would not be crash-safe, so every commit is synced instead.
        SqliteStatement mode;
        rc = mode.prepare(db.handle, "PRAGMA journal_mode = WAL");
        if (rc == SQLITE_OK) rc = sqlite3_step(mode.get()) == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(db.handle);
        bool wal = rc == SQLITE_OK &&
                   sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0)), "wal") == 0;
        mode = {};
        if (rc == SQLITE_OK) rc = exec(db.handle, wal ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
        if (rc != SQLITE_OK) return refuse(rc, sqliteError(db.handle, rc));
    }

    attempt.store.reset(new SqlitePrefStore(path, db.release()));
    rc = attempt.store->prepareStatements();
    if (rc != SQLITE_OK) {
        std::string message = sqliteError(attempt.store->db_, rc);
        attempt.store.reset();
        return refuse(rc, message);
    }
    attempt.outcome = readOnly ? Outcome::ReadOnly : Outcome::Opened;
    return attempt;
}

std::unique_ptr<PrefStore> SqlitePrefStore::open(const std::filesystem::path& requested, std::string* report) {
    auto say = [report](std::string message) {
        if (report) *report = std::move(message);
    };
    say({});
    auto memoryOnly = std::make_unique<MemoryPrefStore>();
    if (requested.empty()) {
        say("No preferences file was given; preferences will not be saved this session.");
        return memoryOnly;
    }
    // Absolute, so SQLite can never read the name as a "file:" URI.
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(requested, ec);
    if (ec) path = requested;
    const std::string name = path.string();

    Attempt first = tryOpen(path);
    if (first.outcome == Outcome::Opened) return std::move(first.store);
    if (first.outcome == Outcome::ReadOnly) {
        auto copy = std::make_unique<MemoryPrefStore>(first.store->allEntries());
        say("Preferences file " + name + " is read-only; its " + std::to_string(copy->allEntries().size()) +
            " preferences are loaded, but changes will not be saved this session.");
        return copy;
    }
    if (first.outcome == Outcome::Unavailable) {
        say("Preferences file " + name + " could not be opened (" + first.why +
            "); preferences will not be saved this session.");
        return memoryOnly;
    }

    std::string moveError;
    auto aside = moveAside(path, std::time(nullptr), &moveError);
    if (!aside) {
        say("Preferences file " + name + " is unusable (" + first.why + ") and could not be moved aside (" +
            moveError + "); preferences will not be saved this session.");
        return memoryOnly;
    }
    Attempt fresh = tryOpen(path);
    if (fresh.outcome == Outcome::Opened) {
        say("Preferences file " + name + " was unusable (" + first.why + "); moved it to " + aside->string() +
            " and started with default preferences.");
        return std::move(fresh.store);
    }
    say("Preferences file " + name + " was unusable (" + first.why + ") and was moved to " + aside->string() +
        ", but a new one could not be created (" + fresh.why + "); preferences will not be saved this session.");
    return memoryOnly;
}

std::optional<PrefValue> SqlitePrefStore::lookup(std::string_view key) const {
    StatementUse use(select_);
    use.bindText(1, key);
    int rc = sqlite3_step(use.get());
    if (rc == SQLITE_ROW) return decode(use.get(), 0);
    if (rc != SQLITE_DONE) fail("cannot read preference \"" + std::string(key) + "\": " + sqliteError(db_, rc));
    return std::nullopt;
}

bool SqlitePrefStore::finishWrite(StatementUse& use, std::string_view what, std::string_view key) {
    int rc = sqlite3_step(use.get());
    if (rc == SQLITE_DONE) return true;
    std::string message = "cannot " + std::string(what);
    if (!key.empty()) message += " \"" + std::string(key) + "\"";
    return fail(message + ": " + sqliteError(db_, rc));
}

bool SqlitePrefStore::store(std::string_view key, const PrefValue& value) {
    StatementUse use(upsert_);
    use.bindText(1, key);
    sqlite3_bind_int(use.get(), 2, static_cast<int>(value.index()));
    if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int64(use.get(), 3, *i);
    // float -> double is exact, and so is the way back: the value returns bit for bit.
    else if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(use.get(), 3, *f);
    else use.bindText(3, std::get<std::string>(value));
    return finishWrite(use, "save preference", key);
}

bool SqlitePrefStore::erase(std::string_view key) {
    StatementUse use(delete_);
    use.bindText(1, key);
    return finishWrite(use, "delete preference", key);
}

bool SqlitePrefStore::eraseAll() {
    StatementUse use(deleteAll_);
    return finishWrite(use, "delete all preferences", {});
}

std::vector<PrefEntry> SqlitePrefStore::entries() const {
    std::vector<PrefEntry> out;
    StatementUse use(selectAll_);
    int rc;
    while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0));
        std::size_t keyBytes = static_cast<std::size_t>(sqlite3_column_bytes(use.get(), 0));
        if (auto value = decode(use.get(), 1)) out.push_back({std::string(key ? key : "", keyBytes), std::move(*value)});
    }
    if (rc != SQLITE_DONE) fail("cannot list preferences: " + sqliteError(db_, rc));
    return out;
}

}  // namespace fo
