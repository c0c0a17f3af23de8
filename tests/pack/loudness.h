// Loudness as EBU R128 measures it, in LUFS, and the mono fold-down that many speakers play.
#pragma once

#include "pack/audio/clip.h"

namespace lumenwick::pack {

// Over the whole clip, gated as the standard asks.
double IntegratedLoudness(const Clip& clip);

// Over the clip's last 3 s, ungated: how loud it sounds at that moment.
double ShortTermLoudness(const Clip& clip);

// In decibels: the RMS level with a loudness meter's weighting, for clips too short for R128.
double WeightedLevel(const Clip& clip);

// Both channels replaced by their mean, (L + R) / 2: what a mono speaker plays.
Clip FoldedToMono(const Clip& clip);

// The stretch of `seconds` from `start`, both in seconds.
Clip Stretch(const Clip& clip, double start, double seconds);

}  // namespace lumenwick::pack
