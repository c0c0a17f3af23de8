// The engine's scaled and real time, both standing still within a frame.
#pragma once

namespace lumenwick {

struct Clock {
  float timeScale = 1;  // 0 freezes the scaled time from the next frame on

  float deltaTime = 0;  // scaled seconds of this frame
  double time = 0;      // their sum

  float realDeltaTime = 0;
  double realTime = 0;

  // Counters, kept as double so that a routine can wait on them as on any other clock.
  double framesBegun = 0;
  double framesEnded = 0;

  void BeginFrame(float seconds) {
    realDeltaTime = seconds;
    realTime += seconds;
    deltaTime = seconds * timeScale;
    time += deltaTime;
    ++framesBegun;
  }
};

}  // namespace lumenwick
