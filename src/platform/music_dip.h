// The music's gain under the signals, frame by frame: down quickly as one starts, held through its
// first part, and back up over half a second.
#pragma once

#include <cmath>

#include "platform/gain_ramp.h"

namespace lumenwick {

class MusicDip {
 public:
  // The same for one signal as for many at once: a pile of signals stands over the music by
  // itself, so more would only hollow the music out.
  static constexpr float kDepth = -6;  // decibels
  // Seconds. A linear ramp over 10 ms bends the music no more sharply than its own waves do.
  static constexpr float kAttack = 0.010f;
  // Of each signal, from the frame at which it begins to sound: the 400 ms in which it must be
  // heard, and a little more for the word to land. Its tail rings over the music come back.
  static constexpr float kHold = 0.5f;
  static constexpr float kRelease = 0.5f;

  static float Floor() { return std::pow(10.0f, kDepth / 20); }  // as a gain

  explicit MusicDip(int rate) : _rate(static_cast<float>(rate)) {}

  int HoldFrames() const { return static_cast<int>(kHold * _rate); }

  // The gain of the next frame, in which some signal is within its hold, or none is. Exactly 1
  // while no signal has sounded for a while.
  float Next(bool signalled) {
    if (signalled != _down) {
      _down = signalled;
      _gain.To(signalled ? Floor() : 1, (signalled ? kAttack : kRelease) * _rate);
    }
    return _gain.Next();
  }

 private:
  const float _rate;
  bool _down = false;
  GainRamp _gain;
};

}  // namespace lumenwick
