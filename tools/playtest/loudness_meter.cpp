/*
 * Wraps a libebur128 state that its users see only through an opaque pointer. Frames enter in
 * order through Add, and the readers ask that one state for loudness or peak. The Reach chosen at
 * construction sets the library's mode, and with it which readers have something to report.
 */
#include "playtest/loudness_meter.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>

#include "playtest/hearing.h"

namespace lumenwick {

struct LoudnessMeter::State {
  explicit State(int mode) : meter(ebur128_init(Record::kChannels, Record::kRate, mode)) {}
  // Not copied, since two owners would destroy the same library state.
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() { ebur128_destroy(&meter); }

  ebur128_state* meter;
};

LoudnessMeter::LoudnessMeter(Reach reach)
    : _state(std::make_unique<State>(reach == Reach::kWhole ? EBUR128_MODE_I | EBUR128_MODE_S |
                                                                  EBUR128_MODE_SAMPLE_PEAK
                                                            : EBUR128_MODE_S)) {}

// Defaulted here, where State is complete, because unique_ptr needs that to delete it.
LoudnessMeter::~LoudnessMeter() = default;
LoudnessMeter::LoudnessMeter(LoudnessMeter&&) noexcept = default;
LoudnessMeter& LoudnessMeter::operator=(LoudnessMeter&&) noexcept = default;

void LoudnessMeter::Add(std::span<const float> samples) {
  // The library counts frames, not floats: 882 interleaved samples are 441 frames.
  ebur128_add_frames_float(_state->meter, samples.data(), samples.size() / Record::kChannels);
}

double LoudnessMeter::Last(unsigned long milliseconds) const {
  // Stays minus infinity if the library refuses the request and writes nothing.
  double loudness = -HUGE_VAL;
  ebur128_loudness_window(_state->meter, milliseconds, &loudness);
  return loudness;
}

double LoudnessMeter::Integrated() const {
  double loudness = -HUGE_VAL;
  ebur128_loudness_global(_state->meter, &loudness);
  return loudness;
}

double LoudnessMeter::Peak() const {
  double peak = 0;
  for (unsigned channel = 0; channel < Record::kChannels; ++channel) {
    double channelPeak = 0;
    ebur128_sample_peak(_state->meter, channel, &channelPeak);
    peak = std::max(peak, channelPeak);
  }
  return peak;
}

}  // namespace lumenwick
