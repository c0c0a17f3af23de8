// What hearing a record finds, on records made up to hold each fault.

#include "playtest/fight_hearing.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>

#include "playtest/sound_recorder.h"
#include "playtest/wav_file.h"
#include "support/scratch_folder.h"

namespace lumenwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kSeconds = 10;

using Wave = std::function<double(double)>;  // of the time in seconds

// The same wave in both channels.
Record Sampled(const Wave& at) {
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

// 1 from `from` to `to` seconds, 0 elsewhere, with fades of 5 ms that do not click.
double Between(double from, double to, double time) {
  constexpr double kFade = 0.005;
  const double inside = std::clamp(std::min(time - from, to - time) / kFade, 0.0, 1.0);
  return (1 - std::cos(std::numbers::pi * inside)) / 2;
}

Wave Burst(double from, double to, double hertz, double amplitude) {
  return [=](double time) { return Between(from, to, time) * Tone(hertz, amplitude, time); };
}

// By default the music, -20 dBFS at 440 Hz; the bed, 20 dB under it at 1 kHz; and one signal
// at 5 s, a power-up 6 dB over the music at 2 kHz for half a second, logged.
struct Made {
  const char* fault;  // what hearing must say; empty when the record holds
  Wave music = [](double time) { return Tone(440, 0.1, time); };
  Wave bed = [](double time) { return Tone(1000, 0.01, time); };
  Wave signals = Burst(5, 5.5, 2000, 0.2);
  std::vector<std::pair<double, std::string>> log = {{5, "powerup"}};

  Record Signals() const { return Sampled(signals); }
  Record Effects() const {
    return Sampled([&](double time) { return bed(time) + signals(time); });
  }
  Record Mix() const {
    return Sampled([&](double time) { return music(time) + bed(time) + signals(time); });
  }
  std::vector<SignalStart> Starts() const {
    std::vector<SignalStart> starts;
    for (const auto& [seconds, name] : log) {
      starts.push_back({std::llround(seconds * Record::kRate), name});
    }
    return starts;
  }
  FightHearing Hear() const { return HearFight(Mix(), Effects(), Signals(), Starts()); }
};

const Wave kSilent = [](double) { return 0.0; };

TEST(FightHearing, FindsEachFaultThatARecordHolds) {
  const Made cases[] = {
      {""},
      {"a peak of -0.5 dBFS",
       [](double time) { return Tone(440, 0.934, time); },
       Made{}.bed,
       kSilent,
       {}},
      {"clicks", [](double time) { return time > 2 && time < 2.05 ? 0 : Tone(440, 0.1, time); }},
      {"powerup: 1 of 1 starts less than 3 LU over the music", Made{}.music, Made{}.bed,
       Burst(5, 5.5, 2000, 0.05)},
      // Louder than the music over all, by its overtones, but not in its main band.
      {"powerup: 1 of 1 starts not over the music in their main band",
       [](double time) { return Tone(1000, 0.115, time); }, Made{}.bed,
       [](double time) {
         return Between(5, 5.5, time) *
                (Tone(1000, 0.1, time) + Tone(4000, 0.08, time) + Tone(8000, 0.08, time));
       }},
      {"the bed 1.", Made{}.music,
       [](double time) { return Tone(1000, 0.01 + 0.07 * Between(1, 4.5, time), time); }},
      // Only where a signal sounds: there, the signal is heard at its start.
      {"",
       Made{}.music,
       [](double time) { return Tone(1000, 0.01 + 0.09 * Between(5, 7, time), time); },
       Burst(4, 8, 2000, 0.2),
       {{4, "killboss"}}},
      {"starts logged where the signals do not sound at once: 1, the first miss at 2.000 s",
       Made{}.music,
       Made{}.bed,
       Made{}.signals,
       {{2, "miss"}, {5, "powerup"}}},
      // Early enough that the sound still lies in its 400 ms, which would be measured too soon.
      {"starts logged where the signals do not sound at once: 1, the first powerup at 4.950 s",
       Made{}.music,
       Made{}.bed,
       Made{}.signals,
       {{4.95, "powerup"}}},
      {"sounds of the signals after a silence with no start logged: 1, the first at 5.000 s",
       Made{}.music,
       Made{}.bed,
       Made{}.signals,
       {}},
      {"sounds of the signals after a silence with no start logged: 1",
       Made{}.music,
       Made{}.bed,
       Made{}.signals,
       {{5.2, "powerup"}}},
      {"the music sounds throughout none", kSilent},
  };
  for (const Made& made : cases) {
    const std::vector<std::string> faults = made.Hear().Faults();
    if (*made.fault == '\0') {
      EXPECT_THAT(faults, IsEmpty());
    } else {
      EXPECT_THAT(faults, ElementsAre(HasSubstr(made.fault))) << made.fault;
    }
  }
}

// The same tone as the music, twice and four times as loud: 6 and 12 LU over it, in its band too.
TEST(FightHearing, MeasuresEachStartAgainstTheMusicAsItPlaysThen) {
  const Made made{
      "",
      [](double time) { return Tone(1000, 0.1, time); },
      kSilent,
      [](double time) { return Burst(2, 2.5, 1000, 0.2)(time) + Burst(6, 6.5, 1000, 0.4)(time); },
      {{2, "miss"}, {6, "miss"}}};
  const FightHearing fight = made.Hear();
  EXPECT_THAT(fight.Faults(), IsEmpty());
  ASSERT_EQ(fight.signals.count("miss"), 1);
  const SignalHearing& miss = fight.signals.at("miss");
  EXPECT_THAT(miss.margins,
              ElementsAre(testing::DoubleNear(6.0, 0.1), testing::DoubleNear(12.0, 0.1)));
  EXPECT_NEAR(miss.worstAt, 2, 1e-9);
  EXPECT_NEAR(miss.Median(), 9.0, 0.1);
  EXPECT_NEAR(miss.BandWorst(), 6.0, 0.1);
  EXPECT_EQ(miss.bandWorstHertz, 1000);
  EXPECT_EQ(miss.alone, 0);
}

// Where the game stops the music, for 2 s from 4 s on with fades of 50 ms, loud effects and the
// hero's fall stand alone: they are counted apart, not measured against silence.
TEST(FightHearing, CountsWhatSoundsWhereTheMusicStopsApart) {
  const auto stopped = [](double time) {
    return std::clamp(std::abs(time - 5) - 1, 0.0, 0.05) / 0.05;
  };
  const Made made{
      "",
      [&](double time) { return stopped(time) * Tone(440, 0.1, time); },
      [&](double time) { return (0.01 + 0.09 * (1 - stopped(time))) * Tone(1000, 1, time); },
      Burst(4.5, 5, 2000, 0.2),
      {{4.5, "killed"}}};
  const FightHearing fight = made.Hear();
  EXPECT_THAT(fight.Faults(), IsEmpty());
  EXPECT_GT(fight.unaccompanied, 2);
  EXPECT_GT(fight.margin, 15);
  EXPECT_EQ(fight.signals.at("killed").alone, 1);
  EXPECT_THAT(fight.signals.at("killed").margins, IsEmpty());
}

// The music's gain under signals that start a second apart from 2 s on: down to half in 10 ms at
// each, and back up over the half second after its first half second, or held down until
// `heldTo` once the second has come.
double Dipped(int signals, double heldTo, double time) {
  double gain = 1;
  for (int s = 0; s < signals && time >= 2 + s; ++s) {
    const double since = time - 2 - s;
    gain = std::min(gain, since < 0.01 ? 1 - 50 * since : std::max(0.5, since));
  }
  if (time > 3.01) gain = std::min(gain, std::max(0.5, time - heldTo + 0.5));
  return std::min(gain, 1.0);
}

// Signals 2 kHz over the music at 440 Hz, a second apart: a dip let go between each saws the tune,
// and fails; one held from the second on does not. Two alone can only be two dips, which are told
// but are no pump.
TEST(FightHearing, FindsTheMusicPumpingUnderARunOfSignals) {
  struct Run {
    int signals;
    double heldTo;
    const char* fault;
    size_t close;
    size_t inRuns;
  };
  const Run runs[] = {
      {4, 0, "the music pumps: it rises 4.", 3, 2}, {4, 5.5, "", 3, 2}, {2, 0, "", 1, 0}};
  for (const Run& run : runs) {
    SCOPED_TRACE(run.signals);
    Made made{run.fault, [&](double time) {
                return Dipped(run.signals, run.heldTo, time) * Tone(440, 0.1, time);
              }};
    made.signals = [&](double time) {
      double sum = 0;
      for (int s = 0; s < run.signals; ++s) sum += Burst(2 + s, 2.3 + s, 2000, 0.2)(time);
      return sum;
    };
    made.log.clear();
    for (int s = 0; s < run.signals; ++s) made.log.emplace_back(2 + s, "levelup");
    const FightHearing fight = made.Hear();
    if (*run.fault == '\0') {
      EXPECT_THAT(fight.Faults(), IsEmpty());
    } else {
      EXPECT_THAT(fight.Faults(), ElementsAre(HasSubstr(run.fault)));
    }
    EXPECT_EQ(fight.rises.size(), run.close);
    EXPECT_EQ(fight.runRises.size(), run.inRuns);
  }
}

void Write(const std::filesystem::path& file, const Record& record) {
  std::string raw;
  for (const float sample : record.samples) {
    const auto value = static_cast<std::int16_t>(std::lround(sample * 32767));
    raw.append(reinterpret_cast<const char*>(&value), sizeof(value));
  }
  std::istringstream in(raw);
  WriteWav(file, in, 0, static_cast<std::int64_t>(record.samples.size() / Record::kChannels));
}

// The files beside a record are read a piece at a time; without the signals, every effect is the
// bed, and that is a fault of its own.
TEST(FightHearing, HearsTheFilesBesideARecord) {
  const ScratchFolder scratch;
  const Made made{"", Made{}.music, Made{}.bed, Made{}.signals, {{2, "miss"}, {5, "powerup"}}};
  const std::filesystem::path mix = scratch / "play.wav";
  Write(mix, made.Mix());
  Write(SoundRecorder::EffectsFile(mix), made.Effects());
  const FightHearing without = HearFightFiles(mix);
  EXPECT_THAT(without.Faults(),
              ElementsAre("no signals beside the mix (play.signals.wav and play.signals.txt "
                          "missing): every effect was heard as the bed",
                          HasSubstr("the bed -1.3 LU under the music in the 3 s to 7.8 s")));
  EXPECT_THAT(without.signals, IsEmpty());

  Write(SignalsFile(mix), made.Signals());
  scratch.Write("play.signals.txt", "2.000000 miss\n5.000000 powerup\n");
  const FightHearing files = HearFightFiles(mix);
  const FightHearing records = made.Hear();
  EXPECT_EQ(files.Faults(), records.Faults());
  EXPECT_THAT(files.Faults(), ElementsAre(HasSubstr("the first miss at 2.000 s")));
  EXPECT_NEAR(files.signals.at("powerup").Worst(), records.signals.at("powerup").Worst(), 0.01);
  EXPECT_NEAR(files.margin, records.margin, 0.01);
  EXPECT_NEAR(files.mix.integrated, records.mix.integrated, 0.01);
}

}  // namespace
}  // namespace lumenwick
