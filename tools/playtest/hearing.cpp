#include "playtest/hearing.h"

#include <algorithm>
#include <cmath>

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

// The meters are asked after every tenth of a second.
constexpr size_t kStep = kRate / 10;

// Frames looked at a time for clicks, with the few around them that each one needs: a whole
// campaign's record holds over a billion samples, and the running sums below are doubles.
constexpr size_t kBlock = 10 * kRate;

// Frames after those searched that the search looks at, and before them.
constexpr size_t kAhead = kNeighbours + kMillisecond;
constexpr size_t kBehind = kNeighbours + 5 * kMillisecond;

// One channel of some of a record's interleaved samples, by the record's frame.
struct Channel {
  const float* first;  // of the frame `from`
  size_t from;
  float operator()(size_t frame) const { return first[(frame - from) * kChannels]; }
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

}  // namespace

void Ear::Hear(std::span<const float> samples) {
  for (size_t done = 0; done < samples.size();) {
    const size_t take = std::min((kStep - _intoStep) * kChannels, samples.size() - done);
    Measure(samples.subspan(done, take));
    done += take;
  }
  _held.insert(_held.end(), samples.begin(), samples.end());
  if (_frames > kAhead) FindClicks(_frames - kAhead);
}

Hearing Ear::Heard() {
  if (_intoStep > 0) Measure({});
  _hearing.integrated = _meter.Integrated();
  // A record shorter than the short-term window is as loud as its whole.
  if (_hearing.shortTerm == -HUGE_VAL) _hearing.shortTerm = _hearing.integrated;
  _hearing.peak = Decibels(_meter.Peak());
  FindClicks(_frames);
  return _hearing;
}

// Feeds the meter at most to the end of a tenth of a second, and asks it there (or, with nothing
// to feed, where the record ends).
void Ear::Measure(std::span<const float> samples) {
  _meter.Add(samples);
  _frames += samples.size() / kChannels;
  _intoStep += samples.size() / kChannels;
  if (_intoStep < kStep && !samples.empty()) return;
  _intoStep = 0;
  constexpr unsigned long kShortTerm = 3000, kMomentary = 400;  // ms
  if (_frames >= 3 * static_cast<size_t>(kRate)) {
    _hearing.shortTerm = std::max(_hearing.shortTerm, _meter.Last(kShortTerm));
  }
  _hearing.momentary = std::max(_hearing.momentary, _meter.Last(kMomentary));
}

// Looks for clicks up to `end`, with what the frames heard so far show around it, and lets go of
// the frames that the search no longer needs.
void Ear::FindClicks(size_t end) {
  for (size_t start = _searched; start < end; start += kBlock) {
    const size_t stop = std::min(start + kBlock, end);
    for (int channel = 0; channel < kChannels; ++channel) {
      const Channel at{_held.data() + channel, _heldFrom};
      FindBends(at, _frames, start, stop, _hearing);
      _nextCut[channel] = FindCuts(at, _frames, std::max(_nextCut[channel], start), stop, _hearing);
    }
  }
  _searched = std::max(_searched, end);
  const size_t keep = std::max(_heldFrom, _searched - std::min(_searched, kBehind));
  _held.erase(_held.begin(),
              _held.begin() + static_cast<std::ptrdiff_t>((keep - _heldFrom) * kChannels));
  _heldFrom = keep;
}

Hearing Record::Hear() const {
  Ear ear;
  for (size_t from = 0; from < samples.size(); from += kBlock * kChannels) {
    ear.Hear(std::span(samples).subspan(from, std::min(kBlock * kChannels, samples.size() - from)));
  }
  return ear.Heard();
}

Record Record::Between(double from, double to) const {
  const auto index = [&](double seconds) {
    const auto frame = static_cast<size_t>(std::max(seconds, 0.0) * kRate);
    return std::min(frame * kChannels, samples.size());
  };
  return {{samples.begin() + index(from), samples.begin() + index(to)}};
}

std::vector<double> Record::Loudnesses(double seconds) const {
  LoudnessMeter meter;
  const auto milliseconds = static_cast<unsigned long>(std::lround(seconds * 1000));
  std::vector<double> loudness;
  for (size_t from = 0; from < samples.size(); from += kStep * kChannels) {
    meter.Add(std::span(samples).subspan(from, std::min(kStep * kChannels, samples.size() - from)));
    loudness.push_back(meter.Last(milliseconds));
  }
  return loudness;
}

}  // namespace lumenwick
