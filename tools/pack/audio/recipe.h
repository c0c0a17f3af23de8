// A sound effect from content/sounds: steps that each add a layer to the mix or work on it.
#pragma once

#include <functional>
#include <vector>

#include "pack/audio/clip.h"

namespace lumenwick::pack {

class Recipe {
 public:
  Recipe(const fs::path& file, Problems& problems);

  Clip Render() const;

  // Marked by the step "signal": the effect tells the player something that matters, and the
  // music dips under it.
  bool Signal() const { return _signal; }

 private:
  struct Step {
    Location where;
    std::function<void(Clip& mix)> run;
  };

  void Read(const SourceLine& line);

  std::vector<Step> _steps;
  double _peak = -6;        // decibels
  double _loopSeconds = 0;  // 0 for a sound that plays once
  bool _signal = false;
};

}  // namespace lumenwick::pack
