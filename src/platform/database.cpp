/*
 * Opens an SQLite file with the access asked for and runs SQL on it through prepared statements.
 * The result codes of opening, preparing, binding, stepping and scripts go through Check, which
 * turns a failure into a DatabaseError, so callers see no codes. A Statement takes its parameters
 * from left to right, and its columns hold a row only after Next has returned true. SetPatience
 * decides how long a locked file is retried before that error comes.
 */
#include "platform/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cctype>
#include <thread>

namespace lumenwick {
namespace {

// A step reports success as SQLITE_ROW or SQLITE_DONE, so both pass through for Next to tell
// apart.
int Check(sqlite3* connection, int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  // Our SQL is sound, so a plain error means that the tables are not ours.
  const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  // SQLITE_BUSY_SNAPSHOT, for one, is 517, and 517 & 0xff is 5, SQLITE_BUSY.
  const int kind = code & 0xff;  // the primary code of an extended one
  throw DatabaseError(sqlite3_errmsg(connection), damaged,
                      kind == SQLITE_BUSY || kind == SQLITE_LOCKED);
}

// A "?", "#" or "%" in the path would be read as URI syntax, so whatever is not alphanumeric is
// escaped: "/a b" becomes "file:%2Fa%20b". The bytes are unsigned because isalnum is undefined for
// negative values.
std::string ToUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const unsigned char byte : std::filesystem::absolute(file).string()) {
    uri += std::isalnum(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return uri;
}

}  // namespace

Statement::Statement(sqlite3* connection, const char* sql) : _connection(connection) {
  sqlite3_stmt* statement = nullptr;
  Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
  _statement.reset(statement);
}

void Statement::Finalize(sqlite3_stmt* statement) { sqlite3_finalize(statement); }

void Statement::BindInteger(std::int64_t value) {
  Check(_connection, sqlite3_bind_int64(_statement.get(), ++_bound, value));
}

void Statement::Bind(double value) {
  Check(_connection, sqlite3_bind_double(_statement.get(), ++_bound, value));
}

// SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view need not outlive it.
void Statement::Bind(std::string_view text) {
  Check(_connection, sqlite3_bind_text64(_statement.get(), ++_bound, text.data(), text.size(),
                                         SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::Bind(Blob blob) {
  Check(_connection, sqlite3_bind_blob64(_statement.get(), ++_bound, blob.bytes.data(),
                                         blob.bytes.size(), SQLITE_TRANSIENT));
}

bool Statement::Next() { return Check(_connection, sqlite3_step(_statement.get())) == SQLITE_ROW; }

void Statement::Run() {
  Next();
  sqlite3_reset(_statement.get());
  sqlite3_clear_bindings(_statement.get());
  // Parameters count from 1 and ++_bound precedes each use, so the next Bind fills the first
  // again.
  _bound = 0;
}

std::int64_t Statement::Integer(int column) const {
  return sqlite3_column_int64(_statement.get(), column);
}

double Statement::Real(int column) const { return sqlite3_column_double(_statement.get(), column); }

bool Statement::IsInteger(int column) const {
  return sqlite3_column_type(_statement.get(), column) == SQLITE_INTEGER;
}

bool Statement::IsReal(int column) const {
  return sqlite3_column_type(_statement.get(), column) == SQLITE_FLOAT;
}

bool Statement::IsText(int column) const {
  return sqlite3_column_type(_statement.get(), column) == SQLITE_TEXT;
}

// Null and an empty blob both give an empty string. Zero bytes inside a value survive, as the
// length comes from SQLite.
std::string Statement::Bytes(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(_statement.get(), column)) : "";
}

Database::Database(const std::filesystem::path& file, eAccess access) {
  int flags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE;
  if (access == eAccess::Write) {
    std::error_code ignored;  // the opening fails with it
    std::filesystem::create_directories(file.parent_path(), ignored);
    flags |= SQLITE_OPEN_CREATE;
  }
  const std::string uri = ToUri(file) + (access == eAccess::Frozen ? "?immutable=1" : "");
  sqlite3* connection = nullptr;
  const int code = sqlite3_open_v2(uri.c_str(), &connection, flags, nullptr);
  // Owned before the check, as SQLite usually hands out a connection even when opening fails, and
  // it has to be closed.
  _connection.reset(connection);
  Check(connection, code);
  // Except with Write, closing the last connection must not move the log into the file, which
  // would change it.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int{access != eAccess::Write},
                    nullptr);
  // Taken before the first read, the lock keeps the log's index out of the shared file.
  if (access == eAccess::Private) RunScript("PRAGMA locking_mode = EXCLUSIVE");
}

void Database::RunScript(const char* sql) {
  Check(_connection.get(), sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

bool Database::IsIntact() {
  Statement verdict = Query("PRAGMA integrity_check(1)");
  return verdict.Next() && verdict.Bytes(0) == "ok";
}

void Database::CheckIntegrity() {
  if (!IsIntact()) throw DatabaseError("it is malformed", true);
}

void Database::SetPatience(std::chrono::milliseconds patience) {
  sqlite3_busy_timeout(_connection.get(), patience.count());
}

void Database::SetPatience(Until until) {
  if (!until) return SetPatience(std::chrono::milliseconds(0));
  _until = std::make_unique<Until>(std::move(until));
  const auto tryAgain = [](void* until, int) -> int {
    // Returning 0 gives up, and the waiting call fails with SQLITE_BUSY; 1 makes SQLite try the
    // lock again.
    if (std::chrono::steady_clock::now() >= (*static_cast<Until*>(until))()) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return 1;
  };
  sqlite3_busy_handler(_connection.get(), tryAgain, _until.get());
}

// With statements still open, sqlite3_close_v2 puts off the closing until the last is finalized.
void Database::Close(sqlite3* connection) { sqlite3_close_v2(connection); }

}  // namespace lumenwick
