#include "playtest/fight_hearing.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/log.h"

namespace lumenwick {

std::vector<std::string> FightHearing::Faults() const {
  std::vector<std::string> faults;
  if (mix.peak >= kHighestPeak) faults.push_back(fmt::format("a peak of {:.1f} dBFS", mix.peak));
  if (mix.clicks > 0) {
    faults.push_back(fmt::format("{} clicks, the sharpest at {:.2f} s", mix.clicks, mix.clickAt));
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
  const std::vector<double> musicLoudness = music.ShortTerms();
  const std::vector<double> effectsLoudness = effects.ShortTerms();
  for (size_t i = 0; i < musicLoudness.size(); ++i) {
    const double at = 3 + 0.1 * static_cast<double>(i);
    if (effectsLoudness[i] < kSilence) continue;
    if (musicLoudness[i] < kSilence) {
      fight.unaccompanied += 0.1;
    } else if (musicLoudness[i] - effectsLoudness[i] < fight.margin) {
      fight.margin = musicLoudness[i] - effectsLoudness[i];
      fight.marginAt = at;
    }
  }
  return fight;
}

}  // namespace lumenwick
