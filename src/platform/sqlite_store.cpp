#include "platform/sqlite_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "platform/damaged_file.h"
#include "platform/database_shape.h"
#include "platform/durable_copy.h"
#include "platform/followed_path.h"
#include "platform/owed_mark.h"
#include "platform/stored_entries.h"
#include "platform/value_digest.h"
#include "platform/write_ahead_log.h"

namespace lumenwick {
namespace {

namespace fs = std::filesystem;

// With a write-ahead log, a commit is an append that waits for no disk: it survives the death of
// the process at once, and a power cut can only take whole commits off the end.
constexpr const char* kSetUp = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
)";

// The game's tables, in the schema named: a file that holds anything else is damaged. Also those
// of the file of what is owed, which is written whole under another name and then renamed, so that
// it is there entire or not at all: its own journal is gone once it is written.
constexpr const char* kTables = R"(
  CREATE TABLE IF NOT EXISTS {0}.entry (key TEXT PRIMARY KEY, type INTEGER, value) WITHOUT ROWID;
)";

// The mark of a file of what is owed that holds all of it, made in the transaction of its rows.
constexpr const char* kOwedMark = R"(
  CREATE TABLE {0}.owed (rows INTEGER NOT NULL);
)";

// Those that a profile may hold: the game's, and the mark of the last file of what was owed that it
// took in.
std::string ProfileTables() { return std::string(kTables) + kTakenInTable; }

constexpr const char* kLogSuffix = "-wal";
constexpr const char* kPartSuffix = ".part";

bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

bool IsEmptyFile(const fs::path& file) {
  std::error_code unknown;
  return fs::is_regular_file(file, unknown) && fs::file_size(file, unknown) == 0 && !unknown;
}

// None for a folder that can be written but not read: what is renamed in it then goes unsynced.
int OpenFolder(const fs::path& folder) {
  std::error_code ignored;  // the first write fails with it
  fs::create_directories(folder, ignored);
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Nothing for a file that is missing.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Which changes whenever another program changes the tables.
std::int64_t SchemaVersion(Database& database) {
  Statement version = database.Query("PRAGMA schema_version");
  return version.Next() ? version.Integer(0) : 0;
}

// All that a run owed, from a file that proves to hold the whole of it; anything else is damaged.
StringMap<KeyValueStore::Value> ReadOwed(const fs::path& file,
                                         const KeyValueStore::TypeOfKey& typeOf) {
  Database database(file, Database::eAccess::Inspect);
  Entries entries = ReadEntries(database, std::string(kTables) + kOwedMark, typeOf);
  if (entries.malformed) throw DatabaseError("it is malformed", true);
  if (!entries.dropped.empty()) throw DatabaseError("it holds values of the wrong types", true);
  Statement mark = database.Query("SELECT rows FROM owed");
  if (!mark.Next() || !mark.IsInteger(0) || mark.Integer(0) != entries.rows || mark.Next()) {
    throw DatabaseError("it is not all of what a run kept", true);
  }
  return std::move(entries.values);
}

void Put(Database& database, const std::string& key, const KeyValueStore::Value& value) {
  Statement replace = database.Query("REPLACE INTO entry VALUES (?, ?, ?)");
  BindStoredValue(replace, key, value);
  replace.Next();
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& folder, TypeOfKey typeOf)
    : _file(FollowLinks(folder / kFileName)),
      _owed(folder / kOwedName),
      _kept(_file),
      _typeOf(std::move(typeOf)),
      _folder(OpenFolder(folder)),
      _lock(folder / kFileName) {
  _keptMark = _kept.mark();
  if (Exists(_file)) {
    Load();
  } else {
    _keptMark.reset();  // the copy of a file that is gone, which the next quit replaces
  }
  TakeInOwed();
  TryToWrite(kPatience);  // so that no frame has to wait for the file to be set up
}

// A lock that another program holds past the wait is no reason to lose the run.
SqliteStore::~SqliteStore() {  // NOLINT(bugprone-exception-escape): no value is ever valueless
  if (HasChanges()) TryToWrite(kPatienceAtQuit);
  if (!HasChanges()) {
    KeepTheProgress();
  } else if (!_unread) {
    KeepOwed();
  }
}

void SqliteStore::Commit() {
  if ((HasChanges() || _checkpointDue) && (!_failing || --_framesUntilRetry <= 0)) {
    TryToWrite(kPatience);
  }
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
  const std::string log = _file.string() + kLogSuffix;
  // Nothing is left of a log that has been checkpointed and emptied, or that cannot be a file.
  const bool logEmpty = !HoldsSomething(log);
  // A file that holds nothing has lost all that it held, unless it never held anything, as after a
  // first start cut short, which leaves neither a log nor a kept copy. SQLite deletes the log of an
  // empty file as it opens it, so the file goes aside with its log before anything opens it.
  if (IsEmptyFile(_file) && (!logEmpty || _keptMark)) {
    LogWarning("{} is empty", _file.string());
    if (SetAside()) return MendFromKeptCopy();
    _unread = true;
    return Report(eTrouble::Unreadable);
  }
  const eLogEnd logEnd = logEmpty ? eLogEnd::Whole : ExamineLog(log);
  std::vector<Database::eAccess> ways{Inspect, Private};
  if (logEmpty) ways.push_back(Frozen);  // which is blind to the log
  if (access(_file.parent_path().c_str(), W_OK) != 0 && logEmpty) ways = {Frozen};
  bool malformed = false;
  for (const Database::eAccess way : ways) {
    try {
      Database database(_file, way);
      Entries entries = ReadEntries(database, ProfileTables(), _typeOf);
      _values = std::move(entries.values);
      _dropped = std::move(entries.dropped);
      // As a file cut to its first byte reads: it has lost what its kept copy holds.
      malformed = entries.malformed || (!entries.setUp && _keptMark);
      _generation = entries.generation;
      _takenIn = TakenIn(database);
      _unread = false;
      break;
    } catch (const DatabaseError& error) {
      LogWarning("cannot read {}: {}", _file.string(), error.what());
      _values.clear();
      _dropped.clear();
      _unread = true;
      if (error.damaged && SetAside()) return MendFromKeptCopy();
      // Another program's lock may hide a change that it is making.
      if (error.damaged || error.inUse) break;
    }
  }
  if (_unread) return Report(eTrouble::Unreadable);
  // What reads starts the fresh file, in the place of the damaged one.
  if (malformed) {
    LogWarning("{} is malformed: the {} values that still read are kept", _file.string(),
               _values.size());
    if (SetAside()) return MendFromKeptCopy();
    _values.clear();
    _dropped.clear();
    _unread = true;
    return Report(eTrouble::Unreadable);
  }
  if (logEnd == eLogEnd::Damaged) {
    LogWarning("the log of {} is damaged: what it held since its last checkpoint is lost",
               _file.string());
  } else if (logEnd == eLogEnd::Unfinished) {
    LogWarning("the log of {} ends in a write that it cannot take in", _file.string());
  }
  // The checkpoint empties the log, so that the next start does not find it again.
  _checkpointDue = logEnd != eLogEnd::Whole;
  if (!_dropped.empty()) LogWarning("{} values of {} are damaged", _dropped.size(), _file.string());
  // Until the file is written again it holds what its kept copy does, so that a value that differs
  // is damage that SQLite's check cannot see.
  const bool asKept = _keptMark && _generation == _keptMark->generation;
  const bool altered = asKept && DigestOf(_values) != _keptMark->digest;
  if (altered) LogWarning("{} holds other values than the last quit left", _file.string());
  _damageKnown = logEnd == eLogEnd::Damaged || !_dropped.empty() || altered;
  _copyDue = logEnd != eLogEnd::Whole || !_dropped.empty() || altered;
  if ((!_dropped.empty() || altered) && FillFromKeptCopy()) WriteEverything();
  _keptWasCurrent = asKept && !altered;
  if (_copyDue) KeepACopy();
}

bool SqliteStore::SetAside() {
  const auto aside = SetAsideDamaged(_file);
  if (!aside) return false;
  LogWarning("the damaged store is kept as {}", aside->string());
  Report(eTrouble::Damaged);
  _unread = false;
  _movedOn = false;  // the fresh file has yet to take this run's generation
  return true;
}

// Until the file is written again, its kept copy holds all of it; once it is, the rows that still
// read are newer than the copy, which fills in only the keys that do not. Whether a value changed.
bool SqliteStore::FillFromKeptCopy() {
  if (!_keptMark) return false;
  StringMap<Value> kept;
  try {
    kept = _kept.Read();
  } catch (const DatabaseError& error) {
    LogWarning("cannot fill in {} from {}: {}", _file.string(), _kept.path().string(),
               error.what());
    _keptMark.reset();  // so that the next quit makes it again
    return false;
  }
  // A file that lost the mark of what it took in has lost it since the copy was made.
  if (!_takenIn) _takenIn = _keptMark->takenIn;
  if (_generation == _keptMark->generation) {
    const bool changed = _values != kept;
    _values = std::move(kept);
    LogWarning("{} is back as the last quit kept it", _file.string());
    return changed;
  }
  std::size_t filled = 0;
  for (const auto& [key, value] : kept) filled += _values.try_emplace(key, value).second;
  LogWarning("{} values of {} are back as the last quit kept them", filled, _file.string());
  return filled > 0;
}

// The fresh file in the place of one set aside starts with what of that still reads, and what the
// kept copy holds of the rest.
void SqliteStore::MendFromKeptCopy() {
  FillFromKeptCopy();
  WriteEverything();
}

// The values that did not match their types, or that differ from what the last quit left, take
// those of the kept copy or their defaults, and what a damaged log held since the last checkpoint
// is gone: the file is kept as it was, with its log, before anything is written over it. So is a
// file whose log ends in a write that it cannot take in, which a crash may have cut short, but
// which a kill leaves whole, and which damage makes look the same; the player is told only of what
// is certainly damage. While the file cannot be mended, every start finds the same: it is kept
// once, not at each start. Where there is no room for the copy, nothing is written until there is.
void SqliteStore::KeepACopy() {
  const std::string log = _file.string() + kLogSuffix;
  const int number = FreeAsideNumber(_file);
  std::string aside = AsideName(_file, number - 1).string();
  if (number == 1 || Contents(_file) != Contents(aside) ||
      Contents(log) != Contents(aside + kLogSuffix)) {
    aside = AsideName(_file, number).string();
    std::error_code error;
    CopyWithLog(_file, aside, error);
    if (error) {
      if (!_failing) LogWarning("cannot keep a copy of {}: {}", _file.string(), error.message());
      return;
    }
  }
  LogWarning("{} as it was found is kept as {}", _file.string(), aside);
  _copyDue = false;
  if (_damageKnown) Report(eTrouble::Damaged);
}

// What a run owed stands for all its progress, so it replaces what the file holds: but only a file
// that proves to hold all of it, and once what it replaces is kept. Anything else in its place is
// set aside, or left where it cannot be moved, and the file is written on. A file of what is owed
// that cannot be read yet may be newer than the file, which is then not written over.
void SqliteStore::TakeInOwed() {
  std::error_code unknown;
  const fs::file_status found = fs::status(_owed, unknown);
  if (_unread || !fs::exists(found)) return;
  if (!fs::is_regular_file(found)) {
    LogWarning("{} is not a file, so it holds nothing that a run owed: it is left as it is",
               _owed.string());
    return;
  }
  StringMap<Value> owed;
  try {
    owed = ReadOwed(_owed, _typeOf);
  } catch (const DatabaseError& error) {
    LogWarning("cannot take in {}: {}", _owed.string(), error.what());
    if (!error.damaged) {
      _unread = true;
      return Report(eTrouble::Unreadable);
    }
    if (const auto aside = SetAsideDamaged(_owed)) {
      LogWarning("the damaged {} is kept as {}", _owed.string(), aside->string());
    } else {
      LogWarning("{} cannot be moved: it is left as it is, and never taken in", _owed.string());
    }
    return Report(eTrouble::NotTakenIn);
  }
  // One that stayed where it could not be removed once the file held it is never taken in again,
  // over the plays since.
  const std::int64_t mark = OwedMark(owed);
  if (mark == _takenIn) {
    LogWarning("{} has been taken in already: it is only removed", _owed.string());
    _owedTaken = true;
    return;
  }
  _takenIn = mark;
  LogWarning("taking in the progress that the last run kept in {}", _owed.string());
  // A start that died after it wrote what was owed, but before it forgot it, finds the file holding
  // it already, and its copy holding what came before.
  if (owed != _values) {
    _replacedCopyDue = Exists(_file);
    _values = std::move(owed);
    WriteEverything();
  }
  _owedTaken = true;
  Report(eTrouble::Deferred);
}

// The file as it was, with its log, beside it: the copy of the last take-in replaces any older one,
// once it is whole, so that a disk too full for it leaves the older one as it was. A folder in the
// place of the copy is set aside, rather than let it stop every save.
void SqliteStore::KeepWhatOwedReplaces() {
  const std::string log = _file.string() + kLogSuffix;
  const std::string copy = (_owed.parent_path() / kBeforeOwedName).string();
  const std::string copyLog = copy + kLogSuffix;
  std::error_code error;
  for (const std::string& path : {copy, copyLog}) {
    if (fs::is_directory(fs::symlink_status(path, error))) SetAsideDamaged(path);
  }
  CopyDurably(_file, copy + kPartSuffix, error);
  const bool logged = HoldsSomething(log);
  if (!error && logged) CopyDurably(log, copyLog + kPartSuffix, error);
  // A start that dies between the two finds the file as it was, and what was owed, again.
  if (!error) fs::rename(copy + kPartSuffix, copy, error);
  if (!error && logged) fs::rename(copyLog + kPartSuffix, copyLog, error);
  if (!error && !logged) fs::remove(copyLog, error);  // which belongs to the older copy
  if (error) {
    if (!_failing) LogWarning("cannot keep a copy of {}: {}", _file.string(), error.message());
    std::error_code ignored;
    fs::remove(copy + kPartSuffix, ignored);
    fs::remove(copyLog + kPartSuffix, ignored);
    return;
  }
  fsync(_folder.get());  // before the file is written over
  LogWarning("{} as it was before what was owed is kept as {}", _file.string(), copy);
  _replacedCopyDue = false;
}

// At quit, with the file still out of reach.
void SqliteStore::KeepOwed() {
  const std::string part = _owed.string() + kPartSuffix;
  std::error_code error;
  try {
    fs::remove(part + "-journal", error);  // of a run that died while it wrote, which is no use
    fs::remove(part, error);
    {
      Database owed(part);
      owed.Run("BEGIN");
      owed.RunScript(fmt::format(kTables, "main").c_str());
      owed.RunScript(fmt::format(kOwedMark, "main").c_str());
      for (const auto& [key, value] : _values) Put(owed, key, value);
      owed.Run("INSERT INTO owed VALUES (?)", static_cast<std::int64_t>(_values.size()));
      owed.Run("COMMIT");
    }
    fs::rename(part, _owed, error);
    if (error) throw DatabaseError(error.message(), false);
    fsync(_folder.get());
  } catch (const DatabaseError& failed) {
    LogError("cannot save to {}, nor keep this run's progress in {}: {}", _file.string(),
             _owed.string(), failed.what());
    fs::remove(part, error);
    return;
  }
  LogWarning("cannot save to {}: this run's progress is kept in {}, and the next start takes it in",
             _file.string(), _owed.string());
}

// Once the file holds it, and its mark. One that cannot be removed, as a file that another user
// made in a folder that lets each user remove only their own, stays where it is.
void SqliteStore::ForgetOwed() {
  _owedTaken = false;
  std::error_code error;
  fs::remove(_owed, error);
  if (error) {
    return LogWarning("cannot remove {}, which has been taken in: {}", _owed.string(),
                      error.message());
  }
  fsync(_folder.get());  // or a cut of the power might bring it back, to be removed again
}

// At a clean quit, with everything saved, once the file has moved on from its copy. A copy that was
// current at the start takes only what this run changed, which costs little however large the
// profile; any other is made afresh from every value. A quit that can do neither leaves the older.
void SqliteStore::KeepTheProgress() {
  if (_unread || (_keptMark && _keptMark->generation == _generation)) return;
  if (_keptWasCurrent) {
    try {
      return _kept.Update(_values, _changedSinceKept, _generation, _takenIn);
    } catch (const DatabaseError& error) {
      LogWarning("cannot bring {} up to date: {}", _kept.path().string(), error.what());
    }
  }
  try {
    _kept.Make(_values, _generation, _takenIn);
  } catch (const DatabaseError& error) {
    LogWarning("cannot keep a copy of {}: {}", _file.string(), error.what());
  }
}

// For a file that starts afresh: what was to be written of the values that these replace is not.
void SqliteStore::WriteEverything() {
  _erased = true;
  _dropped.clear();
  _changed.clear();
  for (const auto& [key, value] : _values) _changed.insert(key);
}

void SqliteStore::TryToWrite(std::chrono::milliseconds patience) {
  if (_unread) return;
  if (_copyDue) KeepACopy();
  if (_replacedCopyDue) KeepWhatOwedReplaces();
  for (bool afresh = false;; afresh = true) {
    try {
      if (_copyDue || _replacedCopyDue) {
        throw DatabaseError("there is no room for a copy of what it holds", false);
      }
      Write(patience);
      _failing = false;
      if (_owedTaken) ForgetOwed();
      return;
    } catch (const DatabaseError& error) {
      _database.reset();  // which also rolls the transaction back
      // A table that is not ours would refuse every write, however long the game waited for it.
      if (error.damaged && !afresh) {
        LogWarning("cannot save to {}: {}", _file.string(), error.what());
        if (SetAside()) {
          WriteEverything();
          continue;
        }
      }
      _framesUntilRetry = kFramesBetweenRetries;
      if (std::exchange(_failing, true)) return;
      LogWarning("cannot save to {}: {}", _file.string(), error.what());
      return Report(error.inUse ? eTrouble::InUse : eTrouble::Unwritable);
    }
  }
}

void SqliteStore::Write(std::chrono::milliseconds patience) {
  _giveUpAt = std::chrono::steady_clock::now() + patience;
  if (!_database) {
    _database.emplace(_file).SetPatience([this] { return _giveUpAt; });
    _shapeKnown.reset();
  }
  // Another program may have added to the file since it was read: its trigger might undo every
  // write. Once it is set aside, everything is written afresh, and nothing is lost.
  if (const std::int64_t version = SchemaVersion(*_database); version != _shapeKnown) {
    if (!HoldsOnly(*_database, ProfileTables())) {
      throw DatabaseError("it holds more than the game's tables", /*damaged=*/true);
    }
    _database->RunScript(kSetUp);
    _database->RunScript(fmt::format(kTables, "main").c_str());
    _shapeKnown = SchemaVersion(*_database);
  }

  // What was owed is forgotten once this holds it, so this must outlast a cut of the power.
  if (_owedTaken) _database->RunScript("PRAGMA synchronous = FULL");
  _database->Run("BEGIN IMMEDIATE");
  // The first change of a run moves the file on from its kept copy, in the same transaction, so
  // that a later start tells what changed since the copy from damage.
  const bool movesOn = !_movedOn && HasChanges();
  const std::int64_t generation = NextGeneration(_keptMark ? _keptMark->generation : _generation);
  if (movesOn) _database->RunScript(fmt::format("PRAGMA user_version = {}", generation).c_str());
  if (_erased) _database->Run("DELETE FROM entry");
  for (const std::string& key : _dropped) _database->Run("DELETE FROM entry WHERE key = ?", key);
  for (const std::string& key : _changed) Put(*_database, key, _values.at(key));
  // A file that starts afresh keeps the mark of the one that it replaces.
  if (_takenIn && (_owedTaken || _erased)) MarkTakenIn(*_database, *_takenIn);
  _database->Run("COMMIT");
  if (_owedTaken) _database->RunScript(kSetUp);  // back to the usual
  if (movesOn) {
    _generation = generation;
    _movedOn = true;
  }
  // A file written afresh holds nothing that the copy can be told by key.
  _keptWasCurrent = _keptWasCurrent && !_erased;
  if (_keptWasCurrent) _changedSinceKept.insert(_changed.begin(), _changed.end());

  _changed.clear();
  _dropped.clear();
  _erased = false;

  // Into the file itself, and the log emptied. Nothing is lost when another program's reading
  // holds it up: it is done at the next end of a play.
  if (std::exchange(_checkpointDue, false)) {
    try {
      _database->Run("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const DatabaseError& error) {
      LogWarning("cannot checkpoint {}: {}", _file.string(), error.what());
    }
  }
}

}  // namespace lumenwick
