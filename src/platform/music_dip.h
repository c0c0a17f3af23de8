// The music's gain under the signals, frame by frame: down quickly as one starts, held through its
// first part, and back up over half a second; held down through a run of signals that follow each
// other.
#pragma once

#include <cmath>
#include <limits>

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
  // Seconds from one signal's start. A signal that begins within them, once the hold of the one
  // before is over, follows close on it: the music was coming back or had just come back, and to
  // let it go again after each would saw the tune at the pace of the signals. So from then on the
  // music stays down until this long after the last of them has begun. The hero's hits on hard,
  // 2 s apart and more, make no run; the level-ups of the result page, a second apart, do.
  static constexpr float kRun = 1.5f;

  static float Floor() { return std::pow(10.0f, kDepth / 20); }  // as a gain

  explicit MusicDip(int rate) : _rate(static_cast<float>(rate)) {}

  int HoldFrames() const { return static_cast<int>(kHold * _rate); }

  // What the signals do in a frame.
  struct Frame {
    bool begins = false;  // a signal sounds for the first time
    bool held = false;    // some signal is within its hold
  };

  // The gain of the next frame. Exactly 1 while no signal has sounded for a while.
  float Next(Frame signals) {
    const int run = static_cast<int>(kRun * _rate);
    if (signals.begins) {
      if (!_held) _lingers = _sinceBegan <= run;  // within a hold, it is one of a pile
      _sinceBegan = 0;
    } else if (_sinceBegan < std::numeric_limits<int>::max()) {
      ++_sinceBegan;
    }
    _held = signals.held;
    const bool down = signals.held || (_lingers && _sinceBegan <= run);
    if (down != _down) {
      _down = down;
      _gain.To(down ? Floor() : 1, (down ? kAttack : kRelease) * _rate);
    }
    return _gain.Next();
  }

 private:
  const float _rate;
  bool _down = false;
  int _sinceBegan = std::numeric_limits<int>::max();  // frames since a signal last began
  bool _held = false;                                 // in the frame before
  bool _lingers = false;                              // the last signal that began is one of a run
  GainRamp _gain;
};

}  // namespace lumenwick
