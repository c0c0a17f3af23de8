// How loud a clip is to the ear: its integrated loudness by EBU R128.
#pragma once

#include "pack/audio/clip.h"

namespace lumenwick::pack {

// In LUFS. A loop is heard as it plays, twice over, so that its join counts like any other moment.
// Throws if the clip is too short or too quiet to be measured.
double Loudness(const Clip& clip, bool loops);

}  // namespace lumenwick::pack
