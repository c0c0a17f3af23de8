// Reads a parameter of a spec as an index into one of a behaviour's lists.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/log.h"
#include "engine/scalar.h"

namespace lumenwick {

// An index outside the list is a mistake in a script: it is logged, and picks nothing.
inline std::optional<std::string_view> Pick(std::span<const std::string_view> list, float parameter,
                                            std::string_view what) {
  const int index = FloorToInt(parameter);
  if (index >= 0 && index < std::ssize(list)) return list[index];
  LogError("no {} with index {}", what, index);
  return std::nullopt;
}

}  // namespace lumenwick
