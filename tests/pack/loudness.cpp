#include "pack/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "pack/audio/loudness.h"

namespace lumenwick::pack {
namespace {

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

Meter Measure(const Clip& clip, int mode) {
  Meter meter(ebur128_init(Clip::kChannels, Clip::kRate, mode),
              [](ebur128_state* state) { ebur128_destroy(&state); });
  const std::vector<float>& samples = clip.Samples();
  ebur128_add_frames_float(meter.get(), samples.data(), samples.size() / Clip::kChannels);
  return meter;
}

}  // namespace

double IntegratedLoudness(const Clip& clip) { return Loudness(clip, /*loops=*/false); }

double ShortTermLoudness(const Clip& clip) {
  double loudness = -HUGE_VAL;
  ebur128_loudness_shortterm(Measure(clip, EBUR128_MODE_S).get(), &loudness);
  return loudness;
}

Clip FoldedToMono(const Clip& clip) {
  std::vector<float> samples = clip.Samples();
  for (size_t i = 0; i + 1 < samples.size(); i += Clip::kChannels) {
    samples[i] = samples[i + 1] = (samples[i] + samples[i + 1]) / 2;
  }
  return Clip(std::move(samples));
}

Clip Stretch(const Clip& clip, double start, double seconds) {
  const std::vector<float>& samples = clip.Samples();
  const auto at = [&](double time) {
    return samples.begin() +
           std::min<long>(std::lround(time * Clip::kRate) * Clip::kChannels, samples.size());
  };
  return Clip(std::vector<float>(at(start), at(start + seconds)));
}

}  // namespace lumenwick::pack
