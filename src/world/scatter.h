// Random numbers and offsets that lie evenly around zero.
#pragma once

#include "engine/engine.h"

namespace lumenwick {

inline float Scatter(float reach) { return Engine::random().Float(-reach, reach); }

// Draws x, then y.
inline Vec2 Scatter(float reachX, float reachY) { return {Scatter(reachX), Scatter(reachY)}; }

}  // namespace lumenwick
