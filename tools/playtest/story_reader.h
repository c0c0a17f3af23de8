// Reads on when a boss speaks or a lesson is given, since the fight waits for that.
#pragma once

#include "app/system_root.h"
#include "playtest/harness.h"

namespace lumenwick {

inline bool IsStoryOpen() { return SystemRoot::IsShown("story"); }
inline bool IsTutorialOpen() { return SystemRoot::IsShown("tutorial"); }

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

// One lesson ends with a tap, the other with a double tap.
inline void FollowTutorial(Harness& game) {
  for (int taps = 0; taps < 2 && IsTutorialOpen(); ++taps) game.Tap({0, -150});
}

}  // namespace lumenwick
