// Tells a player who started the game from the desktop's menu why it cannot start.
#pragma once

namespace lumenwick {

// Shows `sentence` in a box and waits for the player to close it; does nothing without a display.
void ShowFailureBox(const char* title, const char* sentence);

}  // namespace lumenwick
