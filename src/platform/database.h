// A connection to an SQLite file, through which every value travels as a bound parameter.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/handle.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lumenwick {

// What everything here throws.
struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& cause, bool damaged, bool inUse = false)
      : runtime_error(cause), damaged(damaged), inUse(inUse) {}

  bool damaged;  // the file holds something else than it should, rather than being out of reach
  bool inUse;    // another connection holds a lock on it
};

struct Blob {
  std::string_view bytes;
};

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql);

  // Each takes the next parameter.
  void Bind(std::integral auto value) { BindInteger(value); }
  void Bind(double value);
  void Bind(std::string_view text);
  void Bind(Blob blob);

  // Goes to the next row; false when there is none.
  bool Next();

  // Runs a statement that gives no rows, and makes it ready to run again with new parameters, as a
  // statement that is run for each of many rows is cheaper than one prepared anew each time.
  void Run();

  std::int64_t Integer(int column) const;
  double Real(int column) const;
  bool IsInteger(int column) const;  // false for a value stored as text, a real, a blob or null
  bool IsReal(int column) const;
  bool IsText(int column) const;
  std::string Bytes(int column) const;

 private:
  static void Finalize(sqlite3_stmt* statement);
  void BindInteger(std::int64_t value);

  sqlite3* _connection;
  Handle<sqlite3_stmt, Finalize> _statement;
  int _bound = 0;
};

class Database {
 public:
  enum class eAccess {
    Write,    // makes the file and its folder when they are missing
    Inspect,  // leaves the file as it was found
    Private,  // the same, with the log's index in memory of its own: it needs no room on the disk
    Frozen,   // reads a file beside which nothing can be written, blind to its log
  };

  explicit Database(const std::filesystem::path& file, eAccess access = eAccess::Write);

  Statement Query(const char* sql, const auto&... parameters) {
    Statement statement(_connection.get(), sql);
    (statement.Bind(parameters), ...);
    return statement;
  }

  void Run(const char* sql, const auto&... parameters) { Query(sql, parameters...).Next(); }
  void RunScript(const char* sql);

  // Whether the file passes SQLite's check of its structure, which never looks into a value.
  bool IsIntact();
  void CheckIntegrity();  // throws when it is not

  // How long to wait for a file that another connection has locked. By default, not at all.
  void SetPatience(std::chrono::milliseconds patience);

  // Waits for a locked file until the time that `until` gives, which is asked again at each try.
  using Until = std::function<std::chrono::steady_clock::time_point()>;
  void SetPatience(Until until);

 private:
  static void Close(sqlite3* connection);

  std::unique_ptr<Until> _until;  // where the connection finds it, wherever the database moves
  Handle<sqlite3, Close> _connection;
};

}  // namespace lumenwick
