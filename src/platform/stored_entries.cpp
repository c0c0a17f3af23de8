#include "platform/stored_entries.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/log.h"
#include "platform/database_shape.h"

namespace lumenwick {
namespace {

bool FitsAFloat(double value) {
  return std::isinf(value) || std::abs(value) <= std::numeric_limits<float>::max();
}

// None for a value that does not match its type, nor for one of another type than the game keeps
// under its key.
std::optional<KeyValueStore::Value> ReadValue(const Statement& row,
                                              const KeyValueStore::TypeOfKey& typeOf) {
  std::optional<KeyValueStore::Value> value = ReadStoredValue(row);
  if (!value || !typeOf) return value;
  const std::optional<std::size_t> type = typeOf(row.Bytes(0));
  return type && *type != value->index() ? std::nullopt : value;
}

}  // namespace

std::optional<KeyValueStore::Value> ReadStoredValue(const Statement& row) {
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

void BindStoredValue(Statement& row, std::string_view key, const KeyValueStore::Value& value) {
  row.Bind(key);
  row.Bind(value.index());
  std::visit([&](auto plain) { row.Bind(plain); }, value);
}

Entries ReadEntries(Database& database, std::string_view tables,
                    const KeyValueStore::TypeOfKey& typeOf) {
  Entries entries{.malformed = !database.IsIntact()};
  if (!database.Query("SELECT 1 FROM sqlite_schema").Next()) {  // made, but never set up
    if (entries.malformed) throw DatabaseError("it is malformed", true);
    entries.setUp = false;
    return entries;
  }
  if (!HoldsOnly(database, tables)) {
    LogWarning("it holds more than the game's tables");
    entries.malformed = true;
    constexpr const char* kOurTable =
        "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'entry' COLLATE NOCASE";
    if (!database.Query(kOurTable).Next()) return entries;
  }
  if (Statement header = database.Query("PRAGMA user_version"); header.Next()) {
    entries.generation = header.Integer(0);
  }
  Statement row = database.Query("SELECT key, type, value FROM entry");
  try {
    for (; row.Next(); ++entries.rows) {
      // The game writes every key as text, and SQLite never takes a key of bytes for the same
      // text: a save would add a row beside it, which a later start might read in its place.
      if (!row.IsText(0)) {
        if (!std::exchange(entries.malformed, true)) LogWarning("it holds a key that is not text");
        continue;
      }
      if (std::optional<KeyValueStore::Value> value = ReadValue(row, typeOf)) {
        entries.values[row.Bytes(0)] = *value;
      } else {
        entries.dropped.insert(row.Bytes(0));
      }
    }
  } catch (const DatabaseError& error) {
    if (!error.damaged || !entries.malformed) throw;
    LogWarning("what follows the first {} rows cannot be read: {}", entries.rows, error.what());
  }
  return entries;
}

}  // namespace lumenwick
