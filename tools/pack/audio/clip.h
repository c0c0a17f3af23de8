// Stereo sound in memory, at 44.1 kHz, with 1 as full scale.
#pragma once

#include <vector>

#include "pack/files.h"

namespace lumenwick::pack {

class Clip {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  Clip() = default;
  explicit Clip(std::vector<float> samples) : _samples(std::move(samples)) {}

  // Raw files are the samples as they lie in memory: 32-bit floats, left and right in turn.
  static Clip ReadRaw(const fs::path& file);
  void WriteRaw(const fs::path& file) const;

  const std::vector<float>& Samples() const { return _samples; }
  double Seconds() const { return 1.0 * _samples.size() / kChannels / kRate; }

  // In decibels from full scale. Peak throws if there is only silence.
  double Peak() const;
  double Rms() const;

  void Amplify(double decibels);
  void SetPeak(double decibels) { Amplify(decibels - Peak()); }
  void Mix(const Clip& other);

  // Makes a loop of this length. What rings on past its end is laid over its start, where it would
  // be heard if the sound were played again in time.
  void FoldIntoLoop(double seconds);

  // Ends the sound, without a click, once it has died away.
  void TrimTail();

 private:
  std::vector<float> _samples;
};

}  // namespace lumenwick::pack
