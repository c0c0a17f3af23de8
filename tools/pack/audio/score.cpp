/*
 * Compiles ABC text to MIDI once, in the constructor, and keeps the bytes in memory. Seconds and
 * Perform each write them to a scratch folder of their own for an outside program to read. Either
 * there is MIDI or there is at least one complaint, so check Complaints before using the other
 * two.
 */
#include "pack/audio/score.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "app/text.h"
#include "engine/temporary_folder.h"
#include "pack/process.h"

namespace lumenwick::pack {

Score::Score(const std::string& abc) {
  const TemporaryFolder scratch;
  WriteFile(scratch / "score.abc", abc);
  const auto log = RunProcess({"abc2midi", scratch / "score.abc", "-o", scratch / "score.mid"}).out;
  for (const std::string_view entry : Split(log, "\n")) {
    const std::string text(entry);
    if (!text.starts_with("Error") && !text.starts_with("Warning")) continue;
    int line = 1, messageStart = 0;
    std::sscanf(text.c_str(), "%*s in line-char %d-%*d : %n", &line, &messageStart);
    _complaints.push_back({std::max(line, 1), text.substr(messageStart)});
  }
  if (fs::exists(scratch / "score.mid")) {
    _midi = ReadFile(scratch / "score.mid");
  } else if (_complaints.empty()) {
    _complaints.push_back({1, "there is no tune: one begins with X:1"});
  }
}

double Score::Seconds() const {
  constexpr int kTicksToAQuarter = 480;
  constexpr int kTicksToASixteenth = kTicksToAQuarter / 4;
  const TemporaryFolder scratch;
  WriteFile(scratch / "score.mid", _midi);

  std::map<int, int, std::greater<>> tempos;  // microseconds to a quarter, by tick, latest first
  int end = 0;
  const std::string events = RunProcess({"mftext", scratch / "score.mid"}).out;
  for (const std::string_view line : Split(events, "\n")) {
    const std::string event(line);
    int tick = 0, tempo = 0;
    // Only a tempo event fills both numbers. Other events that begin with a time fill the tick
    // alone, which still counts towards the end.
    const int read = std::sscanf(event.c_str(), "Time=%d Tempo, %*[^=]=%d", &tick, &tempo);
    if (read == 2) tempos[tick] = tempo;
    end = std::max(end, tick);
  }
  // An end at tick 7683 becomes 7680, a whole 64 sixteenths.
  end -= end % kTicksToASixteenth;  // abc2midi closes each track a few ticks late

  double microseconds = 0;
  // Walks back from the end, each tempo holding up to where the later one began. With 500000 from
  // tick 0, 1000000 from tick 960 and the end at 1920, this adds 2 seconds and then 1.
  for (const auto& [tick, tempo] : tempos) {
    // A tempo set after the rounded end adds nothing.
    const int start = std::min(tick, end);
    microseconds += 1.0 * (end - start) * tempo / kTicksToAQuarter;
    end = start;
  }
  return microseconds / 1e6;
}

Clip Score::Perform() const {
  const TemporaryFolder scratch;
  WriteFile(scratch / "score.mid", _midi);
  WriteFile(scratch / "no-settings", "");                           // in place of the user's own
  RunProcess({"fluidsynth", "-niq", "-f", scratch / "no-settings",  //
              "-o", "synth.reverb.room-size=0.65", "-o", "synth.reverb.damp=0.35",  //
              "-r", std::to_string(Clip::kRate), "-T", "raw", "-O", "float",        //
              "-F", scratch / "out", INSTRUMENT_BANK, scratch / "score.mid"});
  // The options above ask for headerless floats at the clip's own rate, which is the form ReadRaw
  // takes.
  return Clip::ReadRaw(scratch / "out");
}

}  // namespace lumenwick::pack
