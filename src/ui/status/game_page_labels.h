// The places and looks of what the game page itself writes on the screen.
#pragma once

namespace lumenwick {

class UIPageGame;

void LayOutLabels(UIPageGame& page);

}  // namespace lumenwick
