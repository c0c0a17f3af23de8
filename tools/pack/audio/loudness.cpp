/*
 * Feeds a clip's frames to a libebur128 meter and reads the integrated loudness back from it.
 */
#include "pack/audio/loudness.h"

#include <cmath>

#include "pack/failure.h"

namespace lumenwick::pack {

Meter Heard(const Clip& clip, int mode, int times) {
  Meter meter(ebur128_init(Clip::kChannels, Clip::kRate, mode),
              [](ebur128_state* state) { ebur128_destroy(&state); });
  if (!meter) Fail("the loudness meter could not start");
  const std::vector<float>& samples = clip.Samples();
  // The meter keeps its state between passes, so the clip's end is measured running into its
  // start.
  for (; times > 0; --times) {
    ebur128_add_frames_float(meter.get(), samples.data(), samples.size() / Clip::kChannels);
  }
  return meter;
}

double Loudness(const Clip& clip, bool loops) {
  double loudness = -HUGE_VAL;
  ebur128_loudness_global(Heard(clip, EBUR128_MODE_I, loops ? 2 : 1).get(), &loudness);
  // The result is minus infinity when no block was loud enough to count.
  if (!std::isfinite(loudness)) Fail("the sound is too short or too quiet to measure its loudness");
  return loudness;
}

}  // namespace lumenwick::pack
