// Cutting, trimming and replacing in plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumenwick {

// The pieces between any of the characters of `separators`, the empty ones too.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
std::vector<std::string_view> SplitNonEmpty(std::string_view text, std::string_view separators);

std::string_view Trim(std::string_view text);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace lumenwick
