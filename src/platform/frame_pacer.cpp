#include "platform/frame_pacer.h"

#include <thread>

namespace lumenwick {
namespace {

constexpr std::chrono::nanoseconds kPeriod{16'666'667};

// Making up for more than this would be seen as a rush.
constexpr auto kLongestLag = 3 * kPeriod;

}  // namespace

float FramePacer::Wait() {
  const float seconds = Schedule(std::chrono::steady_clock::now());
  std::this_thread::sleep_until(_due);
  return seconds;
}

float FramePacer::Schedule(Time now) {
  const Time last = _due;
  _due += kPeriod;
  if (now - _due > kLongestLag) _due = now;
  return static_cast<float>(std::chrono::duration<double>(_due - last).count());
}

}  // namespace lumenwick
