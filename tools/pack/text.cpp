#include "pack/text.h"

#include <charconv>
#include <cmath>

#include "pack/failure.h"

namespace lumenwick::pack {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::vector<std::string> Words(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(kSpace); start != text.npos;) {
    const size_t end = text.find_first_of(kSpace, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSpace, end);
  }
  return words;
}

double ParseNumber(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) {
    Fail("\"{}\" is not a number", text);
  }
  return number;
}

}  // namespace lumenwick::pack
