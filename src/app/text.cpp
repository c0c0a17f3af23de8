/*
 * Cuts and rebuilds plain text. Split, SplitNonEmpty and Trim return views into the caller's
 * characters, which must outlive them, while Replace builds a new string.
 */
#include "app/text.h"

namespace lumenwick {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (true) {
    const std::size_t end = text.find_first_of(separators);
    pieces.push_back(text.substr(0, end));
    // The last piece is already in, so empty text gives one empty piece, and "a,,b" cut at commas
    // gives "a", "" and "b".
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> SplitNonEmpty(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces = Split(text, separators);
  std::erase(pieces, std::string_view());
  return pieces;
}

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    // Inserted text is not searched again: "aaa" with "aa" replaced by "a" gives "aa".
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

}  // namespace lumenwick
