/*
 * Walks a text from left to right and swaps each numbered placeholder for its argument. FormatList
 * finds the braces, Filled picks the argument, and Styled turns its value into text by type and
 * style. A placeholder that can't be filled comes back as an empty optional, and its opening brace
 * is then copied like any other character.
 */
#include "app/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "app/util.h"

namespace lumenwick {
namespace {

constexpr int kMaxDigits = 20;

// Whole numbers stay out of floating point, so large ones keep every digit. The decimals are an
// empty text padded with zeros: 5 with two gives "5.00".
std::string Fixed(std::int64_t number, int decimals) {
  return fmt::format("{}{}{:0<{}}", number, decimals > 0 ? "." : "", "", decimals);
}

std::string Fixed(double number, int decimals) { return fmt::format("{:.{}f}", number, decimals); }

// Works leftward from the decimal point, or from the end without one: "1234567.50" becomes
// "1234,567.50", then "1,234,567.50". The sign doesn't count as a digit, so "-123" gets no comma.
std::string Grouped(std::string number) {
  const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
  for (std::size_t at = std::min(number.find('.'), number.size()); at > firstDigit + 3;) {
    number.insert(at -= 3, 1, ',');
  }
  return number;
}

std::optional<std::string> Styled(std::string_view text, std::string_view /*style*/) {
  return std::string(text);
}

template <class Number>
std::optional<std::string> Styled(Number number, std::string_view style) {
  constexpr bool kWhole = std::integral<Number>;
  if (style.empty()) return fmt::format(kWhole ? "{}" : "{:.7G}", number);

  // The empty style has returned by now, as substr(1) would throw on it.
  const int digits = Util::Str2Int(style.substr(1), -1);
  if (digits < 0 || digits > kMaxDigits) return std::nullopt;
  if (style[0] == 'n') return Grouped(Fixed(number, digits));
  if (style[0] == 'f') return Fixed(number, digits);
  // The width includes the sign, so a negative number gets one more: -5 with d3 gives "-005".
  if (style[0] == 'd' && kWhole) return fmt::format("{:0{}}", number, digits + (number < 0));
  return std::nullopt;
}

// `placeholder` is what stands between the braces.
std::optional<std::string> Filled(std::string_view placeholder,
                                  std::initializer_list<FormatArg> args) {
  const std::size_t colon = placeholder.find(':');
  const int index = Util::Str2Int(placeholder.substr(0, colon), -1);
  if (index < 0 || index >= std::ssize(args)) return std::nullopt;
  const std::string_view style =
      colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
  return std::visit([style](auto value) { return Styled(value, style); },
                    std::data(args)[index].value);
}

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string result;
  while (!format.empty()) {
    const std::size_t close = format[0] == '{' ? format.find('}') : std::string_view::npos;
    const std::optional<std::string> filled =
        close == std::string_view::npos ? std::nullopt : Filled(format.substr(1, close - 1), args);
    if (filled) {
      result += *filled;
      format.remove_prefix(close + 1);
    } else {
      // Only one brace is passed over, or a doubled pair written as one, so a valid placeholder
      // further on is still filled.
      result += format[0];
      format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
    }
  }
  return result;
}

}  // namespace lumenwick
