// A short digest of a set of values, to tell the values that were kept from any others.
#pragma once

#include <cstdint>

#include "engine/backend/key_value_store.h"

namespace lumenwick {

// The same for the same values whatever the order of the map, and another for any change of a key,
// a type or a value.
std::uint64_t DigestOf(const StringMap<KeyValueStore::Value>& values);

}  // namespace lumenwick
