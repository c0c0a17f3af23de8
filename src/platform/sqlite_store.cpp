#include "platform/sqlite_store.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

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

// Nothing is left of a log that has been checkpointed and emptied, or that cannot be a file.
bool HoldsNothing(const fs::path& log) {
  std::error_code unknown;
  return !fs::is_regular_file(log, unknown) || fs::file_size(log, unknown) == 0;
}

// Nothing for a file that is missing.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool FitsAFloat(double value) {
  return std::isinf(value) || std::abs(value) <= std::numeric_limits<float>::max();
}

// The type is the index within the variant. None for a value that does not match its type.
std::optional<KeyValueStore::Value> ReadValue(const Statement& row) {
  if (!row.IsInteger(1)) return std::nullopt;
  const std::int64_t integer = row.Integer(2);
  switch (row.Integer(1)) {
    case 0:
      if (row.IsInteger(2) && std::in_range<int>(integer)) return static_cast<int>(integer);
      break;
    case 1:
      if (row.IsInteger(2)) return integer;
      break;
    case 2:
      if (row.IsReal(2) && FitsAFloat(row.Real(2))) return static_cast<float>(row.Real(2));
      break;
    case 3:
      if (row.IsInteger(2)) return integer != 0;
      break;
    default: break;
  }
  return std::nullopt;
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
  _dropped.clear();
  _erased = true;
}

// A file that cannot be written can mostly still be read: on a full disk, or beside a log that
// cannot be opened, the progress is shown and kept in memory until the file can take it.
void SqliteStore::Load() {
  using enum Database::eAccess;
  const bool logEmpty = HoldsNothing(_file.string() + kLogSuffix);
  std::vector<Database::eAccess> ways{Inspect, Private};
  if (logEmpty) ways.push_back(Frozen);  // which is blind to the log
  if (access(_file.parent_path().c_str(), W_OK) != 0 && logEmpty) ways = {Frozen};
  for (const Database::eAccess way : ways) {
    try {
      Read(way);
      _unread = false;
      break;
    } catch (const DatabaseError& error) {
      LogWarning("cannot read {}: {}", _file.string(), error.what());
      _values.clear();
      _dropped.clear();
      _unread = true;
      if (error.damaged) SetAside();
      // Another program's lock may hide a change that it is making.
      if (error.damaged || error.inUse) break;
    }
  }
  if (_unread) Report(eTrouble::Unreadable);
  if (!_dropped.empty()) KeepACopy();
}

void SqliteStore::Read(Database::eAccess access) {
  Database database(_file, access);
  database.CheckIntegrity();
  if (!database.Query("SELECT 1 FROM sqlite_schema").Next()) return;  // made, but never set up
  for (Statement row = database.Query("SELECT key, type, value FROM entry"); row.Next();) {
    if (std::optional<Value> value = ReadValue(row)) {
      _values[row.Bytes(0)] = *value;
    } else {
      _dropped.insert(row.Bytes(0));
    }
  }
}

std::string SqliteStore::AsideName(int number) const {
  return fmt::format("{}.damaged-{}", _file.string(), number);
}

int SqliteStore::FreeAsideNumber() const {
  int number = 1;
  while (Exists(AsideName(number))) ++number;
  return number;
}

void SqliteStore::SetAside() {
  const std::string aside = AsideName(FreeAsideNumber());
  std::error_code error;
  fs::rename(_file, aside, error);
  if (error) return;
  fs::rename(_file.string() + kLogSuffix, aside + kLogSuffix, error);

  LogWarning("the damaged store is kept as {}", aside);
  Report(eTrouble::Damaged);
  _unread = false;
}

// The values that did not match their types take their defaults, and the file is kept as it was.
// While the file cannot be mended, every start finds the same: it is kept once, not at each start.
void SqliteStore::KeepACopy() {
  const std::string log = _file.string() + kLogSuffix;
  const int number = FreeAsideNumber();
  const std::string last = AsideName(number - 1);
  if (number > 1 && Contents(_file) == Contents(last) &&
      Contents(log) == Contents(last + kLogSuffix)) {
    LogWarning("{} values of {} are damaged; the file is kept as {}", _dropped.size(),
               _file.string(), last);
    return Report(eTrouble::Damaged);
  }
  const std::string aside = AsideName(number);
  std::error_code error;
  fs::copy_file(_file, aside, error);
  if (!error && !HoldsNothing(log)) fs::copy_file(log, aside + kLogSuffix, error);
  if (error) {
    LogWarning("cannot keep a copy of {}: {}", _file.string(), error.message());
    std::error_code ignored;  // a part of a copy, on a full disk, would only take a number
    fs::remove(aside + kLogSuffix, ignored);
    fs::remove(aside, ignored);
  } else {
    LogWarning("{} values of {} are damaged; the file is kept as {}", _dropped.size(),
               _file.string(), aside);
  }
  Report(eTrouble::Damaged);
}

void SqliteStore::TryToWrite() {
  if (_unread) return;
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
  if (!_database) _database.emplace(_file).RunScript(kSetUp);

  _database->Run("BEGIN IMMEDIATE");
  if (_erased) _database->Run("DELETE FROM entry");
  for (const std::string& key : _dropped) _database->Run("DELETE FROM entry WHERE key = ?", key);
  for (const std::string& key : _changed) {
    const Value& value = _values.at(key);
    const auto replace = [&](auto plain) {
      _database->Run("REPLACE INTO entry VALUES (?, ?, ?)", key, value.index(), plain);
    };
    std::visit(replace, value);
  }
  _database->Run("COMMIT");

  _changed.clear();
  _dropped.clear();
  _erased = false;
}

}  // namespace lumenwick
