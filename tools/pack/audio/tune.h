// A piece of music from content/music, as the game plays it.
#pragma once

#include "pack/audio/clip.h"
#include "pack/audio/score.h"

namespace lumenwick::pack {

class Tune {
 public:
  // Every tune is brought to this integrated loudness, in LUFS, which leaves the effects room
  // above it.
  static constexpr double kLoudness = -23;

  Tune(const fs::path& file, Problems& problems);

  // A gapless loop, unless the file has the line "%%once".
  Clip Render() const;

 private:
  Score _score;
  bool _loops;
};

}  // namespace lumenwick::pack
