// How long the frames take once the loading page is up, and on which screens the slow ones fell.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace lumenwick {

class FrameWatch {
 public:
  static constexpr double kSlowFrame = 17;  // milliseconds: a frame that a 60 Hz display sees late
  static constexpr std::size_t kSlowestKept = 5;

  struct Frame {
    std::string screen;  // as a development run names it, such as "start option"
    double ms;
  };

  // Around all that a frame does. A frame that begins during the start-up steps is not counted.
  void Begin();
  void End();

  int frames() const { return _frames; }
  int slowFrames() const { return _slowFrames; }
  const std::vector<Frame>& slowest() const { return _slowest; }  // the slowest first

  // {"frames": N, "over_17ms": K, "slowest": [{"screen": "start", "ms": 41.2}, ...]}
  std::string Json() const;

  std::function<void(const Frame&)> onSlowFrame;

 private:
  std::chrono::steady_clock::time_point _begun;
  bool _counting = false;
  int _frames = 0;
  int _slowFrames = 0;
  std::vector<Frame> _slowest;
};

}  // namespace lumenwick
