// Sound files as WAV: 16-bit samples, stereo, at 44.1 kHz.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <span>
#include <string>

#include "playtest/hearing.h"

namespace lumenwick {

// Writes `frames` frames of raw samples (16 bits, little-endian, left and right in turn) from
// `raw`, after skipping `skip` frames of it; silence where `raw` ends early. Throws FatalError.
void WriteWav(const std::filesystem::path& file, std::istream& raw, std::int64_t skip,
              std::int64_t frames);

// Reads a WAV of that kind a piece at a time, so that a long record need not be held whole.
class WavReader {
 public:
  // Throws FatalError for a file that is not a WAV of that kind.
  explicit WavReader(const std::filesystem::path& file);

  std::int64_t Frames() const { return _frames; }

  // Fills `samples` (interleaved, from -1 to 1) with the frames that follow, and returns how many
  // frames it read: fewer only at the end. Throws FatalError where the file is cut short.
  std::int64_t Read(std::span<float> samples);

 private:
  std::string _name;
  std::ifstream _in;
  std::int64_t _frames = 0;
  std::int64_t _read = 0;
};

// Throws FatalError for a file that is not a WAV of that kind.
Record ReadWav(const std::filesystem::path& file);

}  // namespace lumenwick
