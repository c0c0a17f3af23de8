// What hearing a record finds, on records made up to hold each fault.

#include "playtest/fight_hearing.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace lumenwick {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kSeconds = 10;

// The same wave in both channels, from a function of the time in seconds.
Record Wave(const std::function<double(double)>& at) {
  Record record;
  const auto frames = static_cast<int>(kSeconds * Record::kRate);
  for (int frame = 0; frame < frames; ++frame) {
    const auto sample = static_cast<float>(at(static_cast<double>(frame) / Record::kRate));
    record.samples.insert(record.samples.end(), Record::kChannels, sample);
  }
  return record;
}

double Tone(double hertz, double amplitude, double time) {
  return amplitude * std::sin(2 * std::numbers::pi * hertz * time);
}

// The music, -20 dBFS at 440 Hz, and the effects, 20 dB under it at 1 kHz, by default.
struct Made {
  const char* fault;  // what hearing must say; empty when the record holds
  std::function<double(double)> music = [](double time) { return Tone(440, 0.1, time); };
  std::function<double(double)> effects = [](double time) { return Tone(1000, 0.01, time); };
};

std::vector<std::string> FaultsOf(const Made& made) {
  const Record effects = Wave(made.effects);
  return HearFight(Wave([&](double time) { return made.music(time) + made.effects(time); }),
                   effects)
      .Faults();
}

TEST(FightHearing, FindsEachFaultThatARecordHolds) {
  const Made cases[] = {
      {""},
      {"a peak of", [](double time) { return Tone(440, 0.95, time); }},
      {"clicks", [](double time) { return time > 5 && time < 5.05 ? 0 : Tone(440, 0.1, time); }},
      {"under the music", Made{}.music, [](double time) { return Tone(1000, 0.1, time); }},
      {"the music sounds throughout none", [](double) { return 0; }},
  };
  for (const Made& made : cases) {
    const std::vector<std::string> faults = FaultsOf(made);
    if (*made.fault == '\0') {
      EXPECT_THAT(faults, IsEmpty());
    } else {
      EXPECT_THAT(faults, testing::ElementsAre(HasSubstr(made.fault))) << made.fault;
    }
  }
}

// Where the game stops the music, for 2 s from 4 s on with fades of 50 ms, loud effects stand
// alone: they are counted apart, not measured against silence.
TEST(FightHearing, CountsTheEffectsWhereTheMusicStopsApart) {
  const auto stopped = [](double time) {
    return std::clamp(std::abs(time - 5) - 1, 0.0, 0.05) / 0.05;
  };
  const Made made{
      "", [&](double time) { return stopped(time) * Tone(440, 0.1, time); },
      [&](double time) { return (0.01 + 0.09 * (1 - stopped(time))) * Tone(1000, 1, time); }};
  const Record effects = Wave(made.effects);
  const FightHearing fight =
      HearFight(Wave([&](double time) { return made.music(time) + made.effects(time); }), effects);
  EXPECT_THAT(fight.Faults(), IsEmpty());
  EXPECT_GT(fight.unaccompanied, 2);
  EXPECT_GT(fight.margin, 15);
}

}  // namespace
}  // namespace lumenwick
