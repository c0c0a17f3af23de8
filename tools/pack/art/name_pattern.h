// Lets one line of a list stand for many: "bat_{0..1} bat.svg#frame{1}".
#pragma once

#include <string>
#include <vector>

namespace lumenwick::pack {

// One line for each combination of the `{0..3}` and `{a|b}` groups in the line's first word, with
// `{1}`, `{2}` and so on replaced by the values chosen. Throws if a group is malformed.
std::vector<std::string> ExpandNamePattern(const std::string& line);

}  // namespace lumenwick::pack
