/*
 * Measures and cuts clips for the audio tests, leaving the clip it is given unchanged. Samples are
 * interleaved, so every step and offset is in whole frames of Clip::kChannels.
 */
#include "pack/loudness.h"

#include <algorithm>
#include <cmath>

#include "pack/audio/loudness.h"
#include "pack/audio/sox.h"

namespace lumenwick::pack {

double IntegratedLoudness(const Clip& clip) { return Loudness(clip, /*loops=*/false); }

double ShortTermLoudness(const Clip& clip) {
  double loudness = -HUGE_VAL;
  ebur128_loudness_shortterm(Heard(clip, EBUR128_MODE_S).get(), &loudness);
  return loudness;
}

// Keeps two channels, now equal. Opposite samples such as 0.5 and -0.5 both become 0, which is how
// a voice out of phase vanishes.
Clip FoldedToMono(const Clip& clip) {
  std::vector<float> samples = clip.Samples();
  for (size_t i = 0; i + 1 < samples.size(); i += Clip::kChannels) {
    samples[i] = samples[i + 1] = (samples[i] + samples[i + 1]) / 2;
  }
  return Clip(std::move(samples));
}

double WeightedLevel(const Clip& clip) {
  constexpr double kHeadroom = 6;  // dB, so that the shelf's boost cannot clip
  Clip quieter = clip;
  quieter.Amplify(-kHeadroom);
  // The gain taken off beforehand is added back, so the result is the level at the clip's own
  // volume.
  return sox::Apply(quieter, {"highpass", "40", "treble", "4", "1700"}).Rms() + kHeadroom;
}

Clip Stretch(const Clip& clip, double start, double seconds) {
  const std::vector<float>& samples = clip.Samples();
  // Rounds to a frame before counting channels, so that a cut never swaps left and right. A time
  // past the end is held to the end, which shortens the stretch; a negative one is not caught.
  const auto at = [&](double time) {
    return samples.begin() +
           std::min<long>(std::lround(time * Clip::kRate) * Clip::kChannels, samples.size());
  };
  return Clip(std::vector<float>(at(start), at(start + seconds)));
}

}  // namespace lumenwick::pack
