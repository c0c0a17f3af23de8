// Plays a started stage to its end, and tells how it went.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "playtest/harness.h"

namespace lumenwick {

struct PlayReport {
  std::string outcome;  // "result", "bossresult", "gameover" or "timeout"
  float seconds = 0;    // of game time, as are the other times
  float waveSeconds = 0;
  float longestLull = 0;  // among the waves, with no enemy on the screen
  float bossSeconds = 0;
  std::int64_t score = 0;
  int kills = 0;
  int coins = 0;
  int maxCounter = 0;
  int hits = 0;
  int peakBullets = 0;

  bool operator==(const PlayReport&) const = default;
};

struct PlayStyle {
  bool idle = false;            // never touches the field
  bool invincible = false;      // hits have all their effects but the loss of hit points
  std::filesystem::path shots;  // a folder for a picture every five seconds
  std::function<bool()> until;  // leaves the play as it stands
};

PlayReport PlayOut(Harness& game, const PlayStyle& style = {});

}  // namespace lumenwick
