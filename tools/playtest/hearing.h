// A record of the game's sound, heard as ears would: its loudness, its peak and its clicks.
#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "playtest/loudness_meter.h"

namespace lumenwick {

// What a listener makes of a record.
struct Hearing {
  double integrated = 0;  // LUFS, EBU R128
  double shortTerm = 0;   // the loudest 3 s, LUFS
  double momentary = 0;   // the loudest 400 ms, LUFS
  double peak = 0;        // the largest sample, dB from full scale
  int clicks = 0;         // where the wave bends far more sharply than around it, or is cut
  double worstClick = 0;  // the sharpest bend, as a multiple of the bends around it
  double clickAt = 0;     // seconds into the record
};

struct Record {
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  std::vector<float> samples;  // interleaved stereo, from -1 to 1

  double Seconds() const { return 1.0 * samples.size() / kChannels / kRate; }

  Hearing Hear() const;
  Record Between(double from, double to) const;  // seconds

  // The loudness of the last `seconds` (at most 3), in LUFS, at every tenth of a second: the
  // first at 0.1 s, over what there is of the record by then. Minus infinity where it is silent.
  std::vector<double> Loudnesses(double seconds) const;
};

// Hears a record piece by piece, in order, as Record::Hear does the whole at once: a long record
// need not be held whole.
class Ear {
 public:
  void Hear(std::span<const float> samples);  // interleaved frames, following the last
  Hearing Heard();                            // once the whole record has been heard

 private:
  void Measure(std::span<const float> samples);
  void FindClicks(size_t end);

  LoudnessMeter _meter{LoudnessMeter::Reach::kWhole};
  Hearing _hearing{.shortTerm = -HUGE_VAL, .momentary = -HUGE_VAL};
  size_t _frames = 0;        // heard so far
  size_t _intoStep = 0;      // of them since the last tenth of a second
  size_t _searched = 0;      // the frame up to which clicks have been looked for
  size_t _heldFrom = 0;      // the frame with which `_held` begins
  std::vector<float> _held;  // the frames that the search still needs, interleaved
  size_t _nextCut[2] = {};   // for each channel, where the search for a cut goes on
};

}  // namespace lumenwick
