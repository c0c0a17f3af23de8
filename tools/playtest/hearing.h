// A record of the game's sound, heard as ears would: its loudness, its peak and its clicks.
#pragma once

#include <vector>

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

}  // namespace lumenwick
