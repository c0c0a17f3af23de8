/*
 * Converts a value to and from the key, type and value columns of a row. The writer stores the
 * variant's index, so the reader's cases 0 to 3 must follow the order of its alternatives.
 */
#include "platform/stored_value.h"

#include <cmath>
#include <limits>
#include <utility>

namespace lumenwick {
namespace {

// Infinity passes, since a float can hold it; 1e39 and NaN fail both tests.
bool FitsAFloat(double value) {
  return std::isinf(value) || std::abs(value) <= std::numeric_limits<float>::max();
}

}  // namespace

std::optional<KeyValueStore::Value> ReadStoredValue(const Statement& row) {
  if (!row.IsInteger(1)) return std::nullopt;
  const std::int64_t integer = row.Integer(2);
  switch (row.Integer(1)) {
    case 0:
      // 3000000000 under type 0 yields none instead of wrapping.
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

}  // namespace lumenwick
