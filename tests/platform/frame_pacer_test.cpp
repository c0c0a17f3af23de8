/*
 * Feeds the pacer made-up times instead of sleeping: short hitches must cost nothing, while a
 * stall of seconds is reported and then dropped.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace lumenwick {
namespace {

using namespace std::chrono_literals;

constexpr FramePacer::Time kStart{};

TEST(FramePacer, JitterCostsTheGameNoTime) {
  FramePacer pacer(kStart);
  FramePacer::Time now = kStart;
  for (int frame = 0; frame < 600; ++frame) {
    now += frame % 10 == 3 ? 40ms : 5ms;
    ASSERT_EQ(pacer.Schedule(now), 1.0f / 60);
    now = std::max(now, pacer.due()) + 1ms;  // oversleeps
  }
  // 600 frames of 1/60 s are 10 s, so late frames have not pushed the schedule back.
  EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(pacer.due() - kStart), 10s);
}

TEST(FramePacer, TellsOfALongStallAndDoesNotRushAfterIt) {
  FramePacer pacer(kStart);
  EXPECT_FLOAT_EQ(pacer.Schedule(kStart + 2s), 2);
  pacer.Schedule(kStart + 2s + 1ms);
  EXPECT_GT(pacer.due(), kStart + 2s + 16ms);
}

}  // namespace
}  // namespace lumenwick
