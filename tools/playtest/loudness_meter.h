// A loudness meter of EBU R128 over a record's two channels, fed in order, that looks back 3 s.
#pragma once

#include <memory>
#include <span>

namespace lumenwick {

class LoudnessMeter {
 public:
  // What it keeps beside the last 3 s: the whole record's gated loudness and its peak, or not.
  enum class Reach { kWindows, kWhole };

  explicit LoudnessMeter(Reach reach = Reach::kWindows);
  ~LoudnessMeter();
  LoudnessMeter(LoudnessMeter&&) noexcept;
  LoudnessMeter& operator=(LoudnessMeter&&) noexcept;

  void Add(std::span<const float> samples);  // interleaved frames, following the last

  // The loudness of the last `milliseconds` added (at most 3 s), K-weighted and ungated, in LUFS:
  // minus infinity where they are silent.
  double Last(unsigned long milliseconds) const;

  // With Reach::kWhole: the integrated loudness, in LUFS, and the largest sample, from 0 to 1.
  double Integrated() const;
  double Peak() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace lumenwick
