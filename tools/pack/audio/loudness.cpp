#include "pack/audio/loudness.h"

#include <ebur128.h>

#include <cmath>
#include <memory>

#include "pack/failure.h"

namespace lumenwick::pack {

double Loudness(const Clip& clip, bool loops) {
  const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
      ebur128_init(Clip::kChannels, Clip::kRate, EBUR128_MODE_I),
      [](ebur128_state* state) { ebur128_destroy(&state); });
  if (!meter) Fail("the loudness meter could not start");
  const std::vector<float>& samples = clip.Samples();
  for (int times = loops ? 2 : 1; times > 0; --times) {
    ebur128_add_frames_float(meter.get(), samples.data(), samples.size() / Clip::kChannels);
  }
  double loudness = -HUGE_VAL;
  ebur128_loudness_global(meter.get(), &loudness);
  if (!std::isfinite(loudness)) Fail("the sound is too short or too quiet to measure its loudness");
  return loudness;
}

}  // namespace lumenwick::pack
