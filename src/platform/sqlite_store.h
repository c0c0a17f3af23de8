// The key-value store, kept in a file of the data folder.
#pragma once

#include <optional>
#include <set>

#include "engine/backend/key_value_store.h"
#include "platform/database.h"
#include "platform/descriptor.h"

namespace lumenwick {

class SqliteStore final : public KeyValueStore {
 public:
  static constexpr const char* kFileName = "progress.db";
  static constexpr int kFramesBetweenRetries = 300;

  // Throws FatalError when another store has the folder.
  explicit SqliteStore(const std::filesystem::path& folder);
  ~SqliteStore() override;  // NOLINT(bugprone-exception-escape)

  void Commit() override;

 private:
  void OnChange(const std::string& key) override { _changed.insert(key); }
  void OnEraseAll() override;

  void Load();
  void Read(Database::eAccess access);
  std::string AsideName(int number) const;
  int FreeAsideNumber() const;  // the first that no file set aside or kept has taken
  void SetAside();
  void KeepACopy();

  bool HasChanges() const { return _erased || !_changed.empty() || !_dropped.empty(); }
  void TryToWrite();
  void Write();

  std::filesystem::path _file;
  Descriptor _folderLock;
  std::optional<Database> _database;

  std::set<std::string> _changed;
  std::set<std::string> _dropped;  // found holding a value that no key of ours can have
  bool _erased = false;

  bool _unread = false;  // the file may hold progress that we do not know, so it is never written
  bool _failing = false;
  int _framesUntilRetry = 0;
};

}  // namespace lumenwick
