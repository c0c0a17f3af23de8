// The key-value store, kept in a file of the data folder.
#pragma once

#include <chrono>
#include <optional>
#include <set>

#include "engine/backend/key_value_store.h"
#include "platform/database.h"
#include "platform/descriptor.h"
#include "platform/kept_copy.h"
#include "platform/progress_lock.h"

namespace lumenwick {

class SqliteStore final : public KeyValueStore {
 public:
  static constexpr const char* kFileName = "progress.db";
  // All the progress of a run that could not write it before it ended, in a file of the same kind:
  // the next start takes it in.
  static constexpr const char* kOwedName = "progress-owed.db";
  // What the newest file of what was owed replaced, with its log.
  static constexpr const char* kBeforeOwedName = "progress.db.before-owed";
  static constexpr int kFramesBetweenRetries = 300;
  // How long a write waits for another program's lock: two frames while the game runs, since a
  // frame waits with it, and longer as it quits, when nothing else can keep the progress.
  static constexpr std::chrono::milliseconds kPatience{30};
  static constexpr std::chrono::milliseconds kPatienceAtQuit{1000};

  // Throws FatalError when another store uses the file, by whatever path, or when the lock that
  // keeps others off it cannot be taken. A value that does not have the type that `typeOf` gives
  // its key is damaged.
  explicit SqliteStore(const std::filesystem::path& folder, TypeOfKey typeOf = {});
  ~SqliteStore() override;  // NOLINT(bugprone-exception-escape)

  void Commit() override;
  void Checkpoint() override { _checkpointDue = true; }

 private:
  void OnChange(const std::string& key) override { _changed.insert(key); }
  void OnEraseAll() override;

  void Load();
  bool SetAside();
  bool FillFromKeptCopy();
  void MendFromKeptCopy();
  void KeepACopy();
  void TakeInOwed();
  void KeepWhatOwedReplaces();
  void KeepOwed();
  void ForgetOwed();
  void KeepTheProgress();

  bool HasChanges() const { return _erased || !_changed.empty() || !_dropped.empty(); }
  void WriteEverything();
  void TryToWrite(std::chrono::milliseconds patience);
  void Write(std::chrono::milliseconds patience);

  std::filesystem::path _file;
  std::filesystem::path _owed;
  KeptCopy _kept;
  TypeOfKey _typeOf;
  Descriptor _folder;  // to make what is renamed in it last
  ProgressLock _lock;
  std::optional<Database> _database;
  std::chrono::steady_clock::time_point _giveUpAt;  // of the write under way, on a lock
  std::optional<std::int64_t> _shapeKnown;  // the version of its tables, once they prove ours

  std::set<std::string> _changed;
  std::set<std::string> _dropped;  // found holding a value that no key of ours can have
  bool _erased = false;

  bool _unread = false;   // the file may hold progress that we do not know, so it is never written
  bool _copyDue = false;  // of a damaged file, before anything is written over it
  bool _damageKnown = false;      // rather than a write that a crash may have cut short
  bool _replacedCopyDue = false;  // of the file, before what was owed is written over it
  bool _owedTaken = false;        // so the file of what was owed goes once this file holds it
  std::optional<std::int64_t> _takenIn;  // the mark of the last file of what was owed taken in
  bool _checkpointDue = false;
  std::optional<KeptMark> _keptMark;  // of the copy as it is on the disk
  std::int64_t _generation = 0;  // of the file: it moves on from the copy at a run's first write
  bool _movedOn = false;         // the file has this run's generation
  // With the copy as it was at the start, only what this run changed need go into it at quit.
  bool _keptWasCurrent = false;
  std::set<std::string> _changedSinceKept;
  bool _failing = false;
  int _framesUntilRetry = 0;
};

}  // namespace lumenwick
