// The log of the signals' starts beside a record: read to the sample frame, and refused where a
// line is not a start or goes back in time.

#include "playtest/signal_log.h"

#include <gmock/gmock.h>

#include "engine/log.h"

namespace lumenwick {
namespace {

TEST(SignalLog, ReadsEachStartToItsFrameAndRefusesWhatIsNotALog) {
  const std::vector<SignalStart> starts =
      ReadSignalLog("0.000000 start\n1.000023 miss\n1.000023 powerup\n2472.123447 killboss\n", "s");
  ASSERT_EQ(starts.size(), 4);
  EXPECT_EQ(starts[1].frame, 44101);
  EXPECT_EQ(starts[2].name, "powerup");
  EXPECT_EQ(starts[3].frame, 109020644);  // 2472.123447 s, a whole campaign in
  EXPECT_TRUE(ReadSignalLog("", "s").empty());
  EXPECT_EQ(SignalsFile("a/s.wav"), "a/s.signals.wav");
  EXPECT_EQ(SignalLogFile("a/s.wav"), "a/s.signals.txt");

  const std::pair<const char*, const char*> faults[] = {
      {"1.0 miss\n2.0\n", "s:2: not a start"},
      {"1.0 miss\nsoon miss\n", "s:2: not a start"},
      {"-1.0 miss\n", "s:1: not a start"},
      {"1.0 miss twice\n", "s:1: not a start"},
      {"2.0 miss\n1.0 powerup\n", "s:2: powerup starts before the line above"},
  };
  for (const auto& [text, fault] : faults) {
    EXPECT_THAT([&] { ReadSignalLog(text, "s"); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr(fault)))
        << text;
  }
}

}  // namespace
}  // namespace lumenwick
