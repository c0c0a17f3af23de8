/*
 * Splits text at white space and reads strict numbers.
 */
#include "pack/text.h"

#include <charconv>
#include <cmath>

#include "app/text.h"
#include "pack/failure.h"

namespace lumenwick::pack {

std::vector<std::string> Words(std::string_view text) {
  const auto words = SplitNonEmpty(text, " \t\r\n");
  return {words.begin(), words.end()};
}

double ParseNumber(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Refuses "12px" for its rest, an empty text for having no digits, and "inf" and "nan", which
  // from_chars accepts.
  if (error != std::errc() || stop != end || !std::isfinite(number)) {
    Fail("\"{}\" is not a number", text);
  }
  return number;
}

}  // namespace lumenwick::pack
