// Waiting on the game clock, which slows down with the play and stands still in a pause.
#pragma once

#include "app/system_root.h"

namespace lumenwick {

inline Wait WaitForGameTime(float seconds) {
  const double& clock = SystemRoot::clock();
  return {&clock, clock + seconds};
}

}  // namespace lumenwick
