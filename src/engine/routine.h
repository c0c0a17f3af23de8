// Work that is spread over frames and reads in the order it plays.
//
//   Routine Blink() {
//     co_await WaitForRealTime(0.5f);
//     co_await Fade();                // runs as a part of this routine, and stops with it
//     co_await StartRoutine(Fade());  // runs by itself; this routine only waits for its end
//   }
//
// A routine outlives the call that made it, so it takes its parameters by value and is never a
// lambda that captures. GCC 12 destroys some temporaries of a co_await expression twice (braced
// aggregates and lambdas that hold a string or the like): give them a name first.
#pragma once

#include <coroutine>
#include <utility>

#include "engine/recycled.h"

namespace lumenwick {

struct Fiber;

// Every wait has this one shape, which is what makes a waiting routine cheap to pass over: it lasts
// until `*clock` has reached `deadline`. It never ends in the pass in which it began.
struct Wait {
  const double* clock;
  double deadline;
};

// Refers to a started routine. It stays safe to use after that routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Fiber& fiber);

  bool IsRunning() const;
  void Stop() const;

 private:
  friend class Routine;
  friend class Scheduler;

  Fiber* _fiber = nullptr;
  double _life = 0;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Pause : std::suspend_always {
    bool skipped = false;
    bool await_ready() const noexcept { return skipped; }
  };

  struct promise_type : Recycled {
    Fiber* fiber = nullptr;
    Frame caller;  // the routine that this one is a part of

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception() { throw; }

    Pause await_transform(Wait wait);
    Pause await_transform(RoutineHandle other);
    Pause await_transform(const Routine& part);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

Wait NextFrame();
Wait EndOfFrame();  // after this frame's picture is drawn
Wait WaitForRealTime(float seconds);

// Tests `condition` now and then once in every frame.
template <class Condition>
Routine WaitUntil(Condition condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace lumenwick
