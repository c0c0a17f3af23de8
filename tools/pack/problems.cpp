#include "pack/problems.h"

#include <fmt/format.h>

#include "pack/text.h"

namespace lumenwick::pack {

void Problems::Report(const Location& where, std::string_view message) {
  const std::scoped_lock lock(_mutex);
  // Squeezes white space, so a message with line breaks still fills one line.
  _problems.emplace(where.file, where.line, fmt::format("{}", fmt::join(Words(message), " ")));
}

bool Problems::Any() const {
  const std::scoped_lock lock(_mutex);
  return !_problems.empty();
}

std::vector<std::string> Problems::Lines() const {
  const std::scoped_lock lock(_mutex);
  std::vector<std::string> lines;
  lines.reserve(_problems.size());
  for (const auto& [file, line, message] : _problems) {
    lines.push_back(fmt::format("{}:{}: {}", file, line, message));
  }
  return lines;
}

}  // namespace lumenwick::pack
