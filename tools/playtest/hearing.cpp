#include "playtest/hearing.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace lumenwick {
namespace {

constexpr int kRate = Record::kRate;
constexpr int kChannels = Record::kChannels;

// A wave cut dead, or started at full level, bends at one sample far more sharply than anywhere
// near: its second difference there is many times the root mean square of those within 5 ms. A
// filtered wave or noise stays under 7; a cut 12 to 35. The corners of an unfiltered triangle or
// square wave count too, and those are as harsh.
constexpr double kClickRatio = 9;
constexpr double kSmallestClick = 0.002;
constexpr int kNeighbours = kRate / 200;
// Noise bends as sharply as a cut does, so a sound cut dead is also found by its level: a
// millisecond above -50 dBFS followed by one of silence, where the 4 ms before it were not yet
// fading. A fade of 2.5 ms or more has fallen by 12 dB in its last millisecond, and to well under
// -50 dBFS unless its sound was at full scale.
constexpr int kMillisecond = kRate / 1000;
constexpr double kAudible = 1e-5;  // mean square
constexpr double kSilent = 1e-8;
constexpr double kFading = 16;  // in power

double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

Meter OpenMeter(int mode) {
  return {ebur128_init(kChannels, kRate, mode),
          [](ebur128_state* state) { ebur128_destroy(&state); }};
}

// Feeds the record to the meter a tenth of a second at a time, and asks after each step.
void Step(const Record& record, ebur128_state* meter, const std::function<void(double)>& after) {
  constexpr size_t kStep = kRate / 10;
  const size_t frames = record.samples.size() / kChannels;
  for (size_t frame = 0; frame < frames; frame += kStep) {
    const size_t count = std::min(kStep, frames - frame);
    ebur128_add_frames_float(meter, record.samples.data() + frame * kChannels, count);
    after(static_cast<double>(frame + count) / kRate);
  }
}

void Measure(const Record& record, Hearing& hearing) {
  const Meter meter = OpenMeter(EBUR128_MODE_I | EBUR128_MODE_S | EBUR128_MODE_SAMPLE_PEAK);
  hearing.shortTerm = hearing.momentary = -HUGE_VAL;
  Step(record, meter.get(), [&](double seconds) {
    double loudness = 0;
    if (seconds >= 3 && ebur128_loudness_shortterm(meter.get(), &loudness) == 0) {
      hearing.shortTerm = std::max(hearing.shortTerm, loudness);
    }
    if (ebur128_loudness_momentary(meter.get(), &loudness) == 0) {
      hearing.momentary = std::max(hearing.momentary, loudness);
    }
  });
  ebur128_loudness_global(meter.get(), &hearing.integrated);
  // A record shorter than the short-term window is as loud as its whole.
  if (hearing.shortTerm == -HUGE_VAL) hearing.shortTerm = hearing.integrated;
  double peak = 0;
  for (unsigned channel = 0; channel < kChannels; ++channel) {
    double channelPeak = 0;
    ebur128_sample_peak(meter.get(), channel, &channelPeak);
    peak = std::max(peak, channelPeak);
  }
  hearing.peak = Decibels(peak);
}

void FindClicks(const Record& record, Hearing& hearing) {
  const size_t frames = record.samples.size() / kChannels;
  for (int channel = 0; channel < kChannels; ++channel) {
    std::vector<double> bend(frames, 0);
    std::vector<double> energy(frames + 1, 0);  // running sum of the squared bends
    const auto at = [&](size_t frame) { return record.samples[frame * kChannels + channel]; };
    for (size_t i = 2; i < frames; ++i) bend[i] = at(i) - 2 * at(i - 1) + at(i - 2);
    for (size_t i = 0; i < frames; ++i) energy[i + 1] = energy[i] + bend[i] * bend[i];
    const auto sum = [&](size_t from, size_t to) { return energy[to] - energy[from]; };
    for (size_t i = kNeighbours + 2; i + kNeighbours + 3 < frames; ++i) {
      if (std::abs(bend[i]) < kSmallestClick) continue;
      // The bend itself and the two on either side of it are no neighbours.
      const double around = sum(i - kNeighbours, i - 2) + sum(i + 3, i + kNeighbours + 1);
      const double rms = std::sqrt(around / (2 * kNeighbours - 4));
      const double ratio = std::abs(bend[i]) / std::max(rms, 1e-9);
      if (ratio > hearing.worstClick) {
        hearing.worstClick = ratio;
        hearing.clickAt = static_cast<double>(i) / kRate;
      }
      if (ratio > kClickRatio) ++hearing.clicks;
    }
    std::vector<double> power(frames + 1, 0);  // running sum of the squared samples
    for (size_t i = 0; i < frames; ++i) power[i + 1] = power[i] + at(i) * at(i);
    const auto level = [&](size_t from) {
      return (power[from + kMillisecond] - power[from]) / kMillisecond;
    };
    for (size_t i = 5 * kMillisecond; i + kMillisecond <= frames; ++i) {
      const double before = level(i - kMillisecond);
      const double earlier =
          (power[i - kMillisecond] - power[i - 5 * kMillisecond]) / 4 / kMillisecond;
      if (before > kAudible && level(i) < kSilent && earlier < kFading * before) {
        ++hearing.clicks;
        i += kMillisecond;
      }
    }
  }
}

}  // namespace

Hearing Record::Hear() const {
  Hearing hearing;
  Measure(*this, hearing);
  FindClicks(*this, hearing);
  return hearing;
}

Record Record::Between(double from, double to) const {
  const auto index = [&](double seconds) {
    const auto frame = static_cast<size_t>(std::max(seconds, 0.0) * kRate);
    return std::min(frame * kChannels, samples.size());
  };
  return {{samples.begin() + index(from), samples.begin() + index(to)}};
}

std::vector<double> Record::Loudnesses(double seconds) const {
  const Meter meter = OpenMeter(EBUR128_MODE_S);
  const auto milliseconds = static_cast<unsigned long>(std::lround(seconds * 1000));
  std::vector<double> loudness;
  Step(*this, meter.get(), [&](double) {
    double now = -HUGE_VAL;
    ebur128_loudness_window(meter.get(), milliseconds, &now);
    loudness.push_back(now);
  });
  return loudness;
}

}  // namespace lumenwick
