// Reads on when a boss speaks, since the fight waits for that.
#pragma once

#include "app/system_root.h"
#include "playtest/harness.h"

namespace lumenwick {

inline bool IsStoryOpen() { return SystemRoot::IsShown("story"); }

// Taps until the story is over; does nothing when none is open.
inline void ReadStory(Harness& game) {
  constexpr int kMostTaps = 400;
  constexpr int kFramesBetweenTaps = 15;
  for (int taps = 0; IsStoryOpen(); ++taps) {
    if (taps == kMostTaps) throw FatalError("the story does not end");
    game.Step(kFramesBetweenTaps);
    if (IsStoryOpen()) game.Tap({0, -150});
  }
}

}  // namespace lumenwick
