// Preferences saved in a SQLite file, every write committed on its own.
//
// Durability: the file runs in WAL mode with synchronous=NORMAL. Each write is a complete
// transaction appended to the WAL before the call returns, so a crash or kill -9 of the
// game right after it loses nothing — the data is in the operating system's cache and the
// WAL is replayed on the next open. Only a power cut or kernel crash can roll back the most
// recent writes (they are fsynced at checkpoints, not per write), and even that never
// corrupts the file. That trade keeps a single write well under a millisecond. About once
// per thousand writes SQLite folds the WAL back into the file and fsyncs, which takes a
// few tens of milliseconds on a desktop disk; the game writes a handful of preferences per
// match, so that is rare, and it keeps the WAL from growing without bound.
//
// One thread at a time: the game loop owns the store.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/pref_store.hpp"
#include "engine/store/sqlite_statement.hpp"

struct sqlite3;

namespace fo {

class SqlitePrefStore final : public PrefStore {
public:
    // Opens (creating if needed) the preferences file. Never throws and always returns a
    // usable store:
    //  - a damaged or unreadable file (not a database, a directory in its place, a foreign
    //    schema, failed integrity check) is renamed to "<name>.damaged-<YYYYmmdd-HHMMSS>"
    //    and a fresh file with defaults takes its place;
    //  - a file that can be read but not written is loaded into memory;
    //  - when no file can be used at all, an in-memory store (persistent() == false).
    // Whenever one of these happens `report` (if given) receives one message for the
    // player's log; otherwise it is cleared.
    static std::unique_ptr<PrefStore> open(const std::filesystem::path& path, std::string* report);

    ~SqlitePrefStore() override;

    bool persistent() const override { return true; }
    const std::filesystem::path& path() const { return path_; }

protected:
    std::optional<PrefValue> lookup(std::string_view key) const override;
    bool store(std::string_view key, const PrefValue& value) override;
    bool erase(std::string_view key) override;
    bool eraseAll() override;
    std::vector<PrefEntry> entries() const override;

private:
    struct Attempt;
    static Attempt tryOpen(const std::filesystem::path& path);

    SqlitePrefStore(std::filesystem::path path, sqlite3* db);
    int prepareStatements();
    bool finishWrite(StatementUse& use, std::string_view what, std::string_view key);

    std::filesystem::path path_;
    sqlite3* db_;
    SqliteStatement select_, upsert_, delete_, deleteAll_, selectAll_;
};

}  // namespace fo
