// Takes the lines of the content's own formats apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumenwick::pack {

// The runs of characters between white space.
std::vector<std::string> Words(std::string_view text);

// Throws unless the whole text is a finite number.
double ParseNumber(std::string_view text);

}  // namespace lumenwick::pack
