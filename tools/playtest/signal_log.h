// The signals beside a record: the signals alone, as a WAV like the mix, and the log of their
// starts, one line for each in time order: `SECONDS NAME`, the first sample frame at which that
// start sounds over the rate, with six decimals.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumenwick {

struct SignalStart {
  std::int64_t frame;  // of the record
  std::string name;    // the effect's
};

// `mix` with ".signals" before its extension, and with ".signals.txt" for it.
std::filesystem::path SignalsFile(const std::filesystem::path& mix);
std::filesystem::path SignalLogFile(const std::filesystem::path& mix);

// Throws FatalError, with the file's name and the line, where a line is not a start or comes
// before the one above it.
std::vector<SignalStart> ReadSignalLog(std::string_view text, std::string_view file);
std::vector<SignalStart> ReadSignalLog(const std::filesystem::path& file);

}  // namespace lumenwick
