/*
 * Names the two signal files that belong to a mix, and parses the log of starts back into sample
 * frames. The overload for a path reads the whole file and hands its text to the parser, which
 * stops at the first bad line with its number. What it returns is in time order.
 */
#include "playtest/signal_log.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "playtest/hearing.h"

namespace lumenwick {

// "run.wav" gives "run.signals.wav".
std::filesystem::path SignalsFile(const std::filesystem::path& mix) {
  std::filesystem::path file = mix;
  return file.replace_extension(".signals" + mix.extension().string());
}

std::filesystem::path SignalLogFile(const std::filesystem::path& mix) {
  std::filesystem::path file = mix;
  return file.replace_extension(".signals.txt");
}

std::vector<SignalStart> ReadSignalLog(std::string_view text, std::string_view file) {
  std::vector<SignalStart> starts;
  int number = 0;
  for (size_t at = 0; at < text.size();) {
    // Without a last newline, find gives npos and the text's end stands in for it. A newline at
    // the very end starts no further line, but an empty line elsewhere is refused.
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    const size_t space = line.find(' ');
    double seconds = 0;
    const char* const stop = line.data() + std::min(space, line.size());
    const auto [parsed, error] = std::from_chars(line.data(), stop, seconds);
    const std::string_view name =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    // The number must fill everything before the first space, so "1.5x name" fails on `parsed !=
    // stop`. A carriage return counts as part of the name and is refused too.
    if (error != std::errc() || parsed != stop || !std::isfinite(seconds) || seconds < 0 ||
        name.empty() || name.find_first_of(" \t\r") != std::string_view::npos) {
      throw FatalError("{}:{}: not a start, SECONDS NAME: {}", file, number, line);
    }
    const std::int64_t frame = std::llround(seconds * Record::kRate);
    // Compared as rounded frames, so several signals may start on the same one.
    if (!starts.empty() && frame < starts.back().frame) {
      throw FatalError("{}:{}: {} starts before the line above", file, number, name);
    }
    starts.push_back({frame, std::string(name)});
  }
  return starts;
}

std::vector<SignalStart> ReadSignalLog(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FatalError("cannot read {}", file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return ReadSignalLog(text.str(), file.string());
}

}  // namespace lumenwick
