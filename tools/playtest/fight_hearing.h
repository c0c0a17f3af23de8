// What a record of a fight must hold: no clip, no click, and the effects well under the music.
#pragma once

#include <string>
#include <vector>

#include "playtest/hearing.h"

namespace lumenwick {

struct FightHearing {
  static constexpr double kHighestPeak = -1;  // dBFS
  static constexpr double kLeastMargin = 3;   // LU, in every 3 s

  Hearing mix;
  Hearing effects;  // alone
  // The least by which the music's short-term loudness lies above the effects', in LU, over every
  // 3 s in which both sound; the music is the mix without the effects. Infinite without effects.
  // Under -70 LUFS, the gate of R128, a stem is silent.
  double margin = 0;
  double marginAt = 0;  // the end of those 3 s, in seconds
  // Seconds at whose end the last 3 s held effects but no music at all, such as the boss's end.
  double unaccompanied = 0;

  // Empty when the record holds.
  std::vector<std::string> Faults() const;
};

// The two records must be as long as each other.
FightHearing HearFight(const Record& mix, const Record& effects);

}  // namespace lumenwick
