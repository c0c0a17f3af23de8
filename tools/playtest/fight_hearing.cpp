#include "playtest/fight_hearing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace lumenwick {

std::vector<std::string> FightHearing::Faults() const {
  std::vector<std::string> faults;
  if (mix.peak >= kHighestPeak) faults.push_back(fmt::format("a peak of {:.1f} dBFS", mix.peak));
  if (mix.clicks > 0) {
    faults.push_back(fmt::format("{} clicks, the sharpest at {:.2f} s", mix.clicks, mix.clickAt));
  }
  // Otherwise a record that lost its tune would hold: no 3 s would be measured.
  if (std::isinf(margin) && unaccompanied > 0) {
    faults.push_back("the music sounds throughout none of the 3 s that hold effects");
  }
  if (margin < kLeastMargin) {
    faults.push_back(fmt::format("the effects {:.1f} LU under the music in the 3 s to {:.1f} s",
                                 margin, marginAt));
  }
  return faults;
}

namespace {

// LUFS: R128's absolute gate, under which a block counts as silence.
constexpr double kSilence = -70;

}  // namespace

FightHearing HearFight(const Record& mix, const Record& effects) {
  if (mix.samples.size() != effects.samples.size()) {
    throw FatalError("the effects last {:.2f} s, the mix {:.2f} s", effects.Seconds(),
                     mix.Seconds());
  }
  Record music = mix;
  for (size_t i = 0; i < music.samples.size(); ++i) music.samples[i] -= effects.samples[i];

  FightHearing fight{.mix = mix.Hear(), .effects = effects.Hear(), .margin = HUGE_VAL};
  constexpr int kShortTerm = 30;  // tenths of a second
  const std::vector<double> musicShortTerm = music.Loudnesses(0.1 * kShortTerm);
  const std::vector<double> musicSlices = music.Loudnesses(0.1);
  const std::vector<double> effectsShortTerm = effects.Loudnesses(0.1 * kShortTerm);
  for (size_t i = kShortTerm - 1; i < effectsShortTerm.size(); ++i) {
    if (effectsShortTerm[i] < kSilence) continue;
    const auto to = musicSlices.begin() + static_cast<std::ptrdiff_t>(i) + 1;
    const bool accompanied =
        std::all_of(to - kShortTerm, to, [](double loudness) { return loudness >= kSilence; });
    if (!accompanied) {
      fight.unaccompanied += 0.1;
    } else if (musicShortTerm[i] - effectsShortTerm[i] < fight.margin) {
      fight.margin = musicShortTerm[i] - effectsShortTerm[i];
      fight.marginAt = 0.1 * static_cast<double>(i + 1);
    }
  }
  return fight;
}

}  // namespace lumenwick
