/*
 * Expands the leftmost group of a line into its values, puts each value in place of the group and
 * its numbered references, and recurses on the result until no brace is left. The first group
 * therefore varies slowest.
 */
#include "pack/art/name_pattern.h"

#include "app/text.h"
#include "pack/failure.h"
#include "pack/text.h"

namespace lumenwick::pack {
namespace {

// A range keeps the width of its first number, so that {00..09} has its leading zeros.
std::vector<std::string> GroupValues(const std::string& group) {
  constexpr double kLargest = 9999;
  const size_t dots = group.find("..");
  if (dots == group.npos) {
    const auto choices = Split(group, "|");
    return {choices.begin(), choices.end()};
  }

  const double first = ParseNumber(group.substr(0, dots));
  const double last = ParseNumber(group.substr(dots + 2));
  if (first < 0 || first > last || last > kLargest) Fail("{{{}}} is not a rising range", group);
  std::vector<std::string> values;
  for (int value = static_cast<int>(first); value <= last; ++value) {
    // The position of the dots is the length of the first number. It is a least width, so {8..11}
    // still reaches 11.
    values.push_back(fmt::format("{:0{}}", value, dots));
  }
  return values;
}

void Expand(const std::string& line, int groupNumber, std::vector<std::string>& lines) {
  const size_t open = line.find('{');
  if (open == line.npos) return lines.push_back(line);

  const size_t close = line.find('}', open);
  if (close == line.npos) Fail("a {{ is never closed");
  const std::string group = line.substr(open + 1, close - open - 1);
  // A brace beyond the first word can only be a reference that no group has filled.
  if (Words(line.substr(0, open + 1)).size() > 1) {
    Fail("{{{}}} repeats no group of the name", group);
  }

  const std::string reference = fmt::format("{{{}}}", groupNumber);
  for (const std::string& value : GroupValues(group)) {
    std::string chosen = line;
    chosen.replace(open, close - open + 1, value);
    // A value never contains a closing brace, so it cannot bring the reference back and the search
    // ends.
    for (size_t at; (at = chosen.find(reference)) != chosen.npos;) {
      chosen.replace(at, reference.size(), value);
    }
    Expand(chosen, groupNumber + 1, lines);
  }
}

}  // namespace

std::vector<std::string> ExpandNamePattern(const std::string& line) {
  std::vector<std::string> lines;
  Expand(line, 1, lines);
  return lines;
}

}  // namespace lumenwick::pack
