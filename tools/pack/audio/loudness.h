// How loud a clip is to the ear: its integrated loudness by EBU R128.
#pragma once

#include <ebur128.h>

#include <memory>

#include "pack/audio/clip.h"

namespace lumenwick::pack {

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

// A meter in libebur128's `mode` that has heard the clip `times` times over. Throws if it cannot
// start.
Meter Heard(const Clip& clip, int mode, int times = 1);

// In LUFS. A loop is heard as it plays, twice over, so that its join counts like any other moment.
// Throws if the clip is too short or too quiet to be measured.
double Loudness(const Clip& clip, bool loops);

}  // namespace lumenwick::pack
