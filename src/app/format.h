// Fills the numbered placeholders of a text, the same under any locale.
//
//   {0}     as it is; a float with up to seven significant digits
//   {0:n0}  with thousands separators
//   {0:f2}  with two decimals
//   {0:d3}  a whole number, padded with zeros to three digits
//
// The texts come from translators, so a placeholder that makes no sense is left standing.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace lumenwick {

struct FormatArg {
  FormatArg(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArg(std::floating_point auto number) : value(static_cast<double>(number)) {}
  FormatArg(const std::convertible_to<std::string_view> auto& text)
      : value(std::string_view(text)) {}

  // A stored record stands for its value.
  template <class Record>
  requires requires(const Record& record) { record.Get(); }
  FormatArg(const Record& record) : FormatArg(record.Get()) {}

  std::variant<std::int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, {FormatArg(args)...});
}

}  // namespace lumenwick
