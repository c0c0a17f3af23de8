// Tells a player who started the game from the desktop's menu why it cannot start.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumenwick {

// Shows `sentence` in a box and waits for the player to close it; does nothing without a display.
// When the box cannot be shown, says why on standard error.
void ShowFailureBox(const char* title, const char* sentence);

// `sentence` in lines of at most `columns` columns, in which a character of Korean or Japanese
// takes two. Its own line breaks stay; it is broken at spaces, and a word longer than a line is
// cut. The desktop's boxes do not break lines themselves, and clip what a screen cannot hold.
std::string BreakIntoLines(std::string_view sentence, std::size_t columns);

}  // namespace lumenwick
