#include "platform/kept_copy.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/database.h"
#include "platform/database_shape.h"
#include "platform/durable_copy.h"
#include "platform/owed_mark.h"
#include "platform/stored_entries.h"
#include "platform/value_digest.h"

namespace lumenwick {
namespace {

namespace fs = std::filesystem;
using Values = StringMap<KeyValueStore::Value>;

// The table of the progress file, and the mark of the copy, in the schema that "{0}" names: a copy
// that holds anything else but the mark of the owed file taken in is not one that a quit made.
constexpr const char* kTables = R"(
  CREATE TABLE {0}.entry (key TEXT PRIMARY KEY, type INTEGER, value) WITHOUT ROWID;
  CREATE TABLE {0}.kept (generation INTEGER NOT NULL, digest INTEGER NOT NULL);
)";

// Its tables written in the same transaction as its rows. No journal: the copy is written under
// another name and renamed once it is synced, so that it is there whole or not at all.
constexpr const char* kMake = R"(
  PRAGMA journal_mode = OFF;
  PRAGMA synchronous = OFF;
  BEGIN;
)";

constexpr const char* kPartSuffix = ".part";

}  // namespace

std::int64_t NextGeneration(std::int64_t generation) {
  constexpr std::int64_t kLast = std::numeric_limits<std::int32_t>::max();
  return std::clamp<std::int64_t>(generation, 0, kLast) % kLast + 1;
}

KeptCopy::KeptCopy(const fs::path& file) : _path(file.string() + kSuffix) {}

std::optional<KeptMark> KeptCopy::mark() const {
  std::error_code unknown;
  if (!fs::is_regular_file(_path, unknown)) return std::nullopt;
  try {
    Database copy(_path, Database::eAccess::Inspect);
    // Another program's view in the place of a table may never end.
    if (!HoldsOnly(copy, std::string(kTables) + kTakenInTable)) return std::nullopt;
    Statement mark = copy.Query("SELECT generation, digest FROM kept");
    if (!mark.Next() || !mark.IsInteger(0) || !mark.IsInteger(1)) return std::nullopt;
    return KeptMark{mark.Integer(0), static_cast<std::uint64_t>(mark.Integer(1)), TakenIn(copy)};
  } catch (const DatabaseError&) {
    return std::nullopt;
  }
}

Values KeptCopy::Read() const {
  const std::optional<KeptMark> kept = mark();
  if (!kept) throw DatabaseError("it has no mark", true);
  Database copy(_path, Database::eAccess::Inspect);
  Values values;
  for (Statement row = copy.Query("SELECT key, type, value FROM entry"); row.Next();) {
    const std::optional<KeyValueStore::Value> value = ReadStoredValue(row);
    if (!value) throw DatabaseError("it holds a value of no type", true);
    values[row.Bytes(0)] = *value;
  }
  if (DigestOf(values) != kept->digest) throw DatabaseError("it is not what was kept", true);
  return values;
}

void KeptCopy::Update(const Values& values, const std::set<std::string>& changed,
                      std::int64_t generation, std::optional<std::int64_t> takenIn) const {
  Database copy(_path, Database::eAccess::Inspect);
  // A commit that the next start may rely on: the journal is gone for good once it is over.
  copy.RunScript("PRAGMA journal_mode = DELETE; PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE");
  Statement replace = copy.Query("REPLACE INTO entry VALUES (?, ?, ?)");
  Statement remove = copy.Query("DELETE FROM entry WHERE key = ?");
  for (const std::string& key : changed) {
    if (const KeyValueStore::Value* value = Lookup(values, key)) {
      BindStoredValue(replace, key, *value);
      replace.Run();
    } else {
      remove.Bind(key);
      remove.Run();
    }
  }
  copy.Run("UPDATE kept SET generation = ?, digest = ?", generation,
           static_cast<std::int64_t>(DigestOf(values)));
  if (takenIn) MarkTakenIn(copy, *takenIn);
  copy.Run("COMMIT");
}

void KeptCopy::Make(const Values& values, std::int64_t generation,
                    std::optional<std::int64_t> takenIn) const {
  const std::string part = _path.string() + kPartSuffix;
  std::error_code error;
  fs::remove(part, error);  // of a quit that died while it wrote, which is no use
  try {
    {
      Database copy(part);
      copy.RunScript(kMake);
      copy.RunScript(fmt::format(kTables, "main").c_str());
      // In the order of the table, which builds it a page at a time.
      std::vector<const Values::value_type*> sorted;
      sorted.reserve(values.size());
      for (const auto& entry : values) sorted.push_back(&entry);
      std::ranges::sort(sorted, {},
                        [](const auto* entry) -> const std::string& { return entry->first; });
      Statement insert = copy.Query("INSERT INTO entry VALUES (?, ?, ?)");
      for (const auto* entry : sorted) {
        BindStoredValue(insert, entry->first, entry->second);
        insert.Run();
      }
      copy.Run("INSERT INTO kept VALUES (?, ?)", generation,
               static_cast<std::int64_t>(DigestOf(values)));
      if (takenIn) MarkTakenIn(copy, *takenIn);
      copy.Run("COMMIT");
    }
    SyncFile(part, error);
    if (error) throw DatabaseError(fmt::format("cannot sync {}", part), false);
    fs::rename(part, _path, error);
    if (error) throw DatabaseError(error.message(), false);
    SyncFile(_path.parent_path(), error);  // or a cut of the power might bring the older one back
    if (error)
      throw DatabaseError(fmt::format("cannot sync {}", _path.parent_path().string()), false);
  } catch (const DatabaseError&) {
    fs::remove(part, error);
    throw;
  }
}

}  // namespace lumenwick
