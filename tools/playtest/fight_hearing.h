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
  // The least by which the effects' short-term loudness lies under the music's, in LU, over every
  // 3 s in which the music sounds throughout (every 100 ms of it over -70 LUFS, the gate of R128).
  // The music is the mix without the effects. Infinite when no effect sounds in such a stretch.
  double margin = 0;
  double marginAt = 0;  // the end of those 3 s, in seconds
  // Seconds at whose end the last 3 s held effects, but the music stood silent for a while: where
  // it has not begun, or where the game stops it for a warning, a death or a clear.
  double unaccompanied = 0;

  // Empty when the record holds. Effects that never sound beside the music throughout 3 s fail.
  std::vector<std::string> Faults() const;
};

// The two records must be as long as each other.
FightHearing HearFight(const Record& mix, const Record& effects);

}  // namespace lumenwick
