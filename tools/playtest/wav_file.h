// Sound files as WAV: 16-bit samples, stereo, at 44.1 kHz.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>

#include "playtest/hearing.h"

namespace lumenwick {

// Writes `frames` frames of raw samples (16 bits, little-endian, left and right in turn) from
// `raw`, after skipping `skip` frames of it; silence where `raw` ends early. Throws FatalError.
void WriteWav(const std::filesystem::path& file, std::istream& raw, std::int64_t skip,
              std::int64_t frames);

// Throws FatalError for a file that is not a WAV of that kind.
Record ReadWav(const std::filesystem::path& file);

}  // namespace lumenwick
