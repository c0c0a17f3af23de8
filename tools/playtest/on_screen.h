// What a player could see on the screen at this moment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumenwick {

class Node;

// The last awake node of that name, or null.
Node* FindOnScreen(std::string_view name);

bool Shows(std::string_view text);

// The texts that leave their boxes or lack a glyph.
std::vector<std::string> Misfits();

}  // namespace lumenwick
