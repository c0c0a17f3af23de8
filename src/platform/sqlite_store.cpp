#include "platform/sqlite_store.h"

#include <fcntl.h>
#include <sys/file.h>

#include <utility>

#include "engine/log.h"

namespace lumenwick {
namespace {

namespace fs = std::filesystem;

// With a write-ahead log, a commit is an append that waits for no disk: it survives the death of
// the process at once, and a power cut can only take whole commits off the end.
constexpr const char* kSetUp = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS entry (key TEXT PRIMARY KEY, type INTEGER, value) WITHOUT ROWID;
)";

constexpr const char* kLogSuffix = "-wal";

bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

int OpenFolder(const fs::path& folder) {
  std::error_code ignored;  // the first write fails with it
  fs::create_directories(folder, ignored);
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The type is the index within the variant.
KeyValueStore::Value ReadValue(const Statement& row) {
  switch (row.Integer(1)) {
    case 0: return static_cast<int>(row.Integer(2));
    case 1: return row.Integer(2);
    case 2: return static_cast<float>(row.Real(2));
    case 3: return row.Integer(2) != 0;
    default: throw DatabaseError("a value of no known type", true);
  }
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& folder)
    : _file(folder / kFileName), _folderLock(OpenFolder(folder)) {
  if (flock(_folderLock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FatalError("another game is already running on the data folder {}", folder.string());
  }
  if (Exists(_file)) Load();
  TryToWrite();  // so that no frame has to wait for the file to be set up
}

SqliteStore::~SqliteStore() {  // NOLINT(bugprone-exception-escape): no value is ever valueless
  if (HasChanges()) TryToWrite();
}

void SqliteStore::Commit() {
  if (HasChanges() && (!_failing || --_framesUntilRetry <= 0)) TryToWrite();
}

void SqliteStore::OnEraseAll() {
  _changed.clear();
  _erased = true;
}

void SqliteStore::Load() {
  try {
    const bool frozen =
        access(_file.parent_path().c_str(), W_OK) != 0 && !Exists(_file.string() + kLogSuffix);
    Read(frozen ? Database::eAccess::Frozen : Database::eAccess::Inspect);
  } catch (const DatabaseError& error) {
    LogWarning("cannot read {}: {}", _file.string(), error.what());
    _values.clear();
    _unread = true;
    if (error.damaged) SetAside();
  }
}

void SqliteStore::Read(Database::eAccess access) {
  Database database(_file, access);
  database.CheckIntegrity();
  if (!database.Query("SELECT 1 FROM sqlite_schema").Next()) return;  // made, but never set up
  for (Statement row = database.Query("SELECT key, type, value FROM entry"); row.Next();) {
    _values[row.Bytes(0)] = ReadValue(row);
  }
}

void SqliteStore::SetAside() {
  std::string aside;
  for (int number = 1; aside.empty() || Exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", _file.string(), number);
  }
  std::error_code error;
  fs::rename(_file, aside, error);
  if (error) return;
  fs::rename(_file.string() + kLogSuffix, aside + kLogSuffix, error);

  LogWarning("the damaged store is kept as {}", aside);
  Report(eTrouble::Damaged);
  _unread = false;
}

void SqliteStore::TryToWrite() {
  try {
    Write();
    _failing = false;
  } catch (const DatabaseError& error) {
    _database.reset();  // which also rolls the transaction back
    _framesUntilRetry = kFramesBetweenRetries;
    if (std::exchange(_failing, true)) return;
    LogWarning("cannot save to {}: {}", _file.string(), error.what());
    Report(eTrouble::Unwritable);
  }
}

void SqliteStore::Write() {
  if (_unread) throw DatabaseError("it could not be read", false);
  if (!_database) _database.emplace(_file).RunScript(kSetUp);

  _database->Run("BEGIN IMMEDIATE");
  if (_erased) _database->Run("DELETE FROM entry");
  for (const std::string& key : _changed) {
    const Value& value = _values.at(key);
    const auto replace = [&](auto plain) {
      _database->Run("REPLACE INTO entry VALUES (?, ?, ?)", key, value.index(), plain);
    };
    std::visit(replace, value);
  }
  _database->Run("COMMIT");

  _changed.clear();
  _erased = false;
}

}  // namespace lumenwick
