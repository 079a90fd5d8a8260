// Owning handle for a statement that is prepared once when the store opens and reused for
// every call, plus a scope guard that resets it after each use.
#pragma once

#include <sqlite3.h>

#include <string_view>
#include <utility>

namespace fo {

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement() { sqlite3_finalize(stmt_); }
    SqliteStatement(SqliteStatement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}
    SqliteStatement& operator=(SqliteStatement&& other) noexcept {
        if (this != &other) {
            sqlite3_finalize(stmt_);
            stmt_ = std::exchange(other.stmt_, nullptr);
        }
        return *this;
    }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Returns the SQLite result code; on success the statement is ready to bind and step.
    // PERSISTENT tells SQLite the statement lives long, so it allocates it accordingly.
    int prepare(sqlite3* db, std::string_view sql) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                  SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }

    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Binds are made with SQLITE_STATIC (no copy of the key), which is only safe while the
// caller's string is alive — so every use ends, on any path, by resetting the statement
// and clearing its bindings. That also releases the read transaction a SELECT holds open.
class StatementUse {
public:
    explicit StatementUse(const SqliteStatement& statement) : stmt_(statement.get()) {}
    ~StatementUse() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    sqlite3_stmt* get() const { return stmt_; }

    int bindText(int index, std::string_view text) {
        // An empty view may have a null data pointer, which SQLite would bind as NULL.
        const char* data = text.data() ? text.data() : "";
        return sqlite3_bind_text(stmt_, index, data, static_cast<int>(text.size()), SQLITE_STATIC);
    }

private:
    sqlite3_stmt* stmt_;
};

}  // namespace fo
