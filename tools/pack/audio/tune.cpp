/*
 * Performs a score, shapes its end as a loop or a single play, and brings it to the common
 * loudness.
 */
#include "pack/audio/tune.h"

#include "pack/audio/loudness.h"

namespace lumenwick::pack {

Tune::Tune(const fs::path& file, Problems& problems)
    : _score(ReadFile(file)), _loops(ReadFile(file).find("\n%%once") == std::string::npos) {
  for (const auto& [line, message] : _score.Complaints()) problems.Report({file, line}, message);
}

Clip Tune::Render() const {
  Clip clip = _score.Perform();
  if (_loops) {
    clip.FoldIntoLoop(_score.Seconds());
  } else {
    clip.TrimTail();
  }
  // Lifts a quiet performance clear of the meter's gate before it is measured.
  clip.SetPeak(0);
  // A measured -15 LUFS gives a change of -8 dB.
  clip.Amplify(kLoudness - Loudness(clip, _loops));
  return clip;
}

}  // namespace lumenwick::pack
