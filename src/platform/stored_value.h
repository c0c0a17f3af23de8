// How a value of the store lies in a row of a file: its key, its type as the index within the
// variant, and the value itself, as the progress file and its kept copy both hold them.
#pragma once

#include <optional>
#include <string_view>

#include "engine/backend/key_value_store.h"
#include "platform/database.h"

namespace lumenwick {

// From the columns key, type and value of `row`. None for a value that does not match its type, or
// that the type cannot hold.
std::optional<KeyValueStore::Value> ReadStoredValue(const Statement& row);

// Binds the key, the type and the value, in that order, as the next three parameters of `row`.
void BindStoredValue(Statement& row, std::string_view key, const KeyValueStore::Value& value);

}  // namespace lumenwick
