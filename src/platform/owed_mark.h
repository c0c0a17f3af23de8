// Tells one file of what a run owed from another, so that the progress takes in each only once.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/backend/key_value_store.h"
#include "platform/database.h"

namespace lumenwick {

// The one table that the progress keeps beside its entries, in the schema that "{0}" names, with
// one row once it has taken in a file of what was owed.
inline constexpr const char* kTakenInTable = R"(
  CREATE TABLE IF NOT EXISTS {0}.taken_in (owed INTEGER NOT NULL);
)";

// A digest of the values, the same in whatever order they come. It stands for the file's contents
// rather than for the file, so that a copy of it, or a file set back from a backup, counts as the
// one that was taken in.
std::int64_t OwedMark(const StringMap<KeyValueStore::Value>& owed);

// The mark of the last file of what was owed that `progress` took in. None when it took in none, or
// when damage has cost it the mark.
std::optional<std::int64_t> TakenIn(Database& progress);

// Within the transaction that writes what was taken in, so that the progress never holds the one
// without the other: a file that cannot be removed once it is taken in is then never taken in
// again, over the plays since.
void MarkTakenIn(Database& progress, std::int64_t mark);

}  // namespace lumenwick
