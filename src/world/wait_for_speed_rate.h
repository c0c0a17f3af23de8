// A wait in game time that shrinks as the run's enemy bullets get faster.
#pragma once

#include "app/game_time.h"
#include "progress/user_data.h"

namespace lumenwick {

inline Wait WaitForSpeedRate(float time) {
  return WaitForGameTime(time / UserData.enemytbulletspeedrate);
}

}  // namespace lumenwick
