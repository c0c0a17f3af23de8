// The rows of a file of the store: how a value lies in one, as its key, its type as the index
// within the variant, and the value itself, and what a file holds as far as its rows read.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/backend/key_value_store.h"
#include "platform/database.h"

namespace lumenwick {

// From the columns key, type and value of `row`. None for a value that does not match its type, or
// that the type cannot hold.
std::optional<KeyValueStore::Value> ReadStoredValue(const Statement& row);

// Binds the key, the type and the value, in that order, as the next three parameters of `row`.
void BindStoredValue(Statement& row, std::string_view key, const KeyValueStore::Value& value);

// What a file holds, as far as it can be read.
struct Entries {
  StringMap<KeyValueStore::Value> values;
  std::set<std::string> dropped;  // the keys of values that do not match their types
  std::int64_t rows = 0;
  std::int64_t generation = 0;  // that the header gives
  bool setUp = true;            // false for a file that was made but never given its table
  // It fails SQLite's check, or holds more than our tables, so what reads of it is all there is.
  bool malformed = false;
};

// SQLite's check of a file never looks into a value, so a row that reads from a file that fails it
// is as sound as a row of one that passes: each row of `entry` that reads is kept. A table that
// cannot be read to its end keeps the rows before the one that failed, in the order of their keys:
// each record stands for itself, and one that is lost takes its default, with or without the rest.
// A file that holds more than `tables` fails too, and only the rows of its own table are read, so
// that nothing of another program's runs: its view may never end. `tables` makes the tables in the
// schema that "{0}" names; a value of another type than `typeOf` gives its key is dropped.
Entries ReadEntries(Database& database, std::string_view tables,
                    const KeyValueStore::TypeOfKey& typeOf);

}  // namespace lumenwick
