// Sums that stop at the ends of their type's range instead of wrapping around.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace lumenwick {

template <std::signed_integral T>
constexpr T SaturatingAdd(T value, std::int64_t amount) {
  using Limits = std::numeric_limits<T>;
  T sum = 0;
  if (!__builtin_add_overflow(value, amount, &sum)) return sum;
  return amount < 0 ? Limits::min() : Limits::max();
}

}  // namespace lumenwick
