// Keeps the frames on a timetable of 60 to the second.
#pragma once

#include <chrono>

namespace lumenwick {

// The game never takes a step longer than a frame, so every measured delay would be lost to it.
// Time is therefore told by the timetable, and a frame that is a little late is made up for.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  explicit FramePacer(Time start = std::chrono::steady_clock::now()) : _due(start) {}

  // Sleeps until the next frame is due, and returns the seconds since the last one.
  float Wait();

  // The same without the sleep.
  float Schedule(Time now);
  Time due() const { return _due; }

 private:
  Time _due;
};

}  // namespace lumenwick
