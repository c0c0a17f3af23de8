/*
 * Splits a sound into octave bands and sums the squared output of each. For one band and one
 * channel the samples run through two high-passes and then two low-passes, built afresh so that no
 * state passes from one band or channel to another. The results are sums, not means, so they grow
 * with the length of the sound.
 */
#include "playtest/octave_bands.h"

#include <cmath>
#include <numbers>

#include "playtest/hearing.h"

namespace lumenwick {
namespace {

// A filter of the second order, in transposed direct form.
class Biquad {
 public:
  enum class Pass { kLow, kHigh };

  // Butterworth, cut at `hertz`.
  Biquad(Pass pass, double hertz) {
    const double w0 = 2 * std::numbers::pi * hertz / Record::kRate;
    const double alpha = std::sin(w0) / std::numbers::sqrt2;  // Q = 1/sqrt(2)
    const double cosine = std::cos(w0);
    // The coefficients are divided by this, so that the newest output needs no factor of its own.
    // The low-pass then has a gain of 1 at 0 Hz, and the high-pass lets nothing through there.
    const double a0 = 1 + alpha;
    const double edge = (pass == Pass::kLow ? 1 - cosine : 1 + cosine) / 2 / a0;
    _b = {edge, (pass == Pass::kLow ? 2 : -2) * edge, edge};
    _a = {-2 * cosine / a0, (1 - alpha) / a0};
  }

  double operator()(double in) {
    const double out = _b[0] * in + _z[0];
    // Uses the second state from the sample before, so it must come ahead of the line that
    // overwrites it.
    _z[0] = _b[1] * in - _a[0] * out + _z[1];
    _z[1] = _b[2] * in - _a[1] * out;
    return out;
  }

 private:
  std::array<double, 3> _b{};
  std::array<double, 2> _a{};
  std::array<double, 2> _z{};
};

}  // namespace

BandEnergies OctaveEnergies(std::span<const float> samples, std::size_t from) {
  BandEnergies energies{};
  for (std::size_t band = 0; band < kOctaveCentres.size(); ++band) {
    for (int channel = 0; channel < Record::kChannels; ++channel) {
      // The band around 1000 Hz runs from 707 to 1414 Hz, where the next one begins. Two filters
      // of 3 dB each leave a tone on an edge 6 dB down.
      const double lowest = kOctaveCentres[band] / std::numbers::sqrt2;
      const double highest = kOctaveCentres[band] * std::numbers::sqrt2;
      Biquad high[] = {{Biquad::Pass::kHigh, lowest}, {Biquad::Pass::kHigh, lowest}};
      Biquad low[] = {{Biquad::Pass::kLow, highest}, {Biquad::Pass::kLow, highest}};
      for (std::size_t i = channel, frame = 0; i < samples.size();
           i += Record::kChannels, ++frame) {
        const double out = low[1](low[0](high[1](high[0](samples[i]))));
        if (frame >= from) energies[band] += out * out;
      }
    }
  }
  return energies;
}

}  // namespace lumenwick
