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

// Frames looked at a time for clicks, with the few around them that each one needs: a whole
// campaign's record holds over a billion samples, and the running sums below are doubles.
constexpr size_t kBlock = 10 * kRate;

// One channel of a record's interleaved samples, by frame.
struct Channel {
  const float* first;
  float operator()(size_t frame) const { return first[frame * kChannels]; }
};

// The bends from `start` to `end` that stand far above those around them.
void FindBends(const Channel& at, size_t frames, size_t start, size_t end, Hearing& hearing) {
  // The bends from `base`, with the running sum of their squares.
  const size_t base = start - std::min<size_t>(start, kNeighbours);
  const size_t reach = std::min(end + kNeighbours + 1, frames);
  std::vector<double> bend(reach - base, 0);
  std::vector<double> energy(reach - base + 1, 0);
  for (size_t i = std::max<size_t>(base, 2); i < reach; ++i) {
    bend[i - base] = at(i) - 2 * at(i - 1) + at(i - 2);
  }
  for (size_t i = 0; i < bend.size(); ++i) energy[i + 1] = energy[i] + bend[i] * bend[i];
  const auto sum = [&](size_t from, size_t to) { return energy[to - base] - energy[from - base]; };
  for (size_t i = std::max<size_t>(start, kNeighbours + 2); i < end && i + kNeighbours + 3 < frames;
       ++i) {
    if (std::abs(bend[i - base]) < kSmallestClick) continue;
    // The bend itself and the two on either side of it are no neighbours.
    const double around = sum(i - kNeighbours, i - 2) + sum(i + 3, i + kNeighbours + 1);
    const double rms = std::sqrt(around / (2 * kNeighbours - 4));
    const double ratio = std::abs(bend[i - base]) / std::max(rms, 1e-9);
    if (ratio > hearing.worstClick) {
      hearing.worstClick = ratio;
      hearing.clickAt = static_cast<double>(i) / kRate;
    }
    if (ratio > kClickRatio) ++hearing.clicks;
  }
}

// The cuts to silence from `from` to `end`; returns where the search goes on.
size_t FindCuts(const Channel& at, size_t frames, size_t from, size_t end, Hearing& hearing) {
  // The running sum of the squared samples from `first`.
  const size_t first = from - std::min<size_t>(from, 5 * kMillisecond);
  const size_t last = std::min<size_t>(end + kMillisecond, frames);
  std::vector<double> power(last - first + 1, 0);
  for (size_t i = first; i < last; ++i) power[i - first + 1] = power[i - first] + at(i) * at(i);
  const auto mean = [&](size_t begin, size_t stop) {
    return (power[stop - first] - power[begin - first]) / static_cast<double>(stop - begin);
  };
  size_t i = std::max<size_t>(from, 5 * kMillisecond);
  for (; i < end && i + kMillisecond <= frames; ++i) {
    const double before = mean(i - kMillisecond, i);
    const double earlier = mean(i - 5 * kMillisecond, i - kMillisecond);
    if (before > kAudible && mean(i, i + kMillisecond) < kSilent && earlier < kFading * before) {
      ++hearing.clicks;
      i += kMillisecond;
    }
  }
  return i;
}

void FindClicks(const Record& record, Hearing& hearing) {
  const size_t frames = record.samples.size() / kChannels;
  for (int channel = 0; channel < kChannels; ++channel) {
    const Channel at{record.samples.data() + channel};
    size_t next = 0;  // where the search for a cut goes on, past the last one found
    for (size_t start = 0; start < frames; start += kBlock) {
      const size_t end = std::min(start + kBlock, frames);
      FindBends(at, frames, start, end, hearing);
      next = FindCuts(at, frames, std::max(next, start), end, hearing);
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
