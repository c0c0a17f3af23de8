/*
 * Does the arithmetic on samples that lie left and right in turn. Levels come and go in decibels,
 * and become plain ratios only to scale or compare samples. Peak refuses silence, so TrimTail,
 * which starts from it, refuses silence too.
 */
#include "pack/audio/clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "pack/failure.h"

namespace lumenwick::pack {
namespace {

double ToDecibels(double ratio) { return 20 * std::log10(ratio); }
float ToRatio(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

}  // namespace

Clip Clip::ReadRaw(const fs::path& file) {
  const std::string bytes = ReadFile(file);
  std::vector<float> samples(bytes.size() / sizeof(float));
  if (samples.empty()) Fail("there is only silence");
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return Clip(std::move(samples));
}

void Clip::WriteRaw(const fs::path& file) const {
  WriteFile(file,
            {reinterpret_cast<const char*>(_samples.data()), _samples.size() * sizeof(float)});
}

double Clip::Peak() const {
  constexpr float kSilence = 1e-5f;
  float peak = 0;
  for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
  if (peak < kSilence) Fail("there is only silence");
  return ToDecibels(peak);
}

double Clip::Rms() const {
  double energy = 0;
  for (const float sample : _samples) energy += sample * sample;
  return ToDecibels(std::sqrt(energy / _samples.size()));
}

void Clip::Amplify(double decibels) {
  const float ratio = ToRatio(decibels);
  for (float& sample : _samples) sample *= ratio;
}

void Clip::Mix(const Clip& other) {
  // The shorter clip counts as silence past its end. The sum is not clamped to full scale.
  _samples.resize(std::max(_samples.size(), other._samples.size()));
  for (size_t i = 0; i < other._samples.size(); ++i) _samples[i] += other._samples[i];
}

void Clip::FoldIntoLoop(double seconds) {
  const size_t length = std::max(1L, std::lround(seconds * kRate)) * kChannels;
  // The length is in whole frames, so left lands on left: for 0.5 seconds it is 44100, and sample
  // 44101 is added to sample 1.
  for (size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
  _samples.resize(length);
}

void Clip::TrimTail() {
  constexpr double kInaudibleBelowPeak = 48;  // decibels
  constexpr size_t kFadeFrames = kRate / 200;
  // The loudest sample lies 48 dB above this, so the loop below stops before the clip is empty.
  const float inaudible = ToRatio(Peak() - kInaudibleBelowPeak);
  while (std::abs(_samples.back()) < inaudible) _samples.pop_back();

  // Rounds up, as the loop can stop between left and right: 5 samples make 3 frames.
  const size_t frames = (_samples.size() + kChannels - 1) / kChannels;
  _samples.resize(frames * kChannels);
  for (size_t i = 0; i < std::min(frames, kFadeFrames) * kChannels; ++i) {
    // This is 0 for the last frame, which falls silent, and 1 for the frame before, which is
    // scaled by 1/220.
    const size_t framesToEnd = i / kChannels;
    _samples.rbegin()[i] *= static_cast<float>(framesToEnd) / kFadeFrames;
  }
}

}  // namespace lumenwick::pack
