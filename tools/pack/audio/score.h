// Music in ABC notation, compiled by abc2midi and played by FluidSynth on the instrument bank.
#pragma once

#include <string>
#include <vector>

#include "pack/audio/clip.h"

namespace lumenwick::pack {

class Score {
 public:
  // Among these are bars that are too short or too long, and voices of unequal length.
  struct Complaint {
    int line;
    std::string message;
  };

  explicit Score(const std::string& abc);

  const std::vector<Complaint>& Complaints() const { return _complaints; }

  // From the first bar line to the last.
  double Seconds() const;

  // Longer than Seconds(), by the time that the last notes ring on.
  Clip Perform() const;

 private:
  std::string _midi;
  std::vector<Complaint> _complaints;
};

}  // namespace lumenwick::pack
