/*
 * Turns a co_await into a wait on a clock or a step into another frame. A Wait parks the fiber
 * until the scheduler finds it due; awaiting a part only changes the fiber's current frame, so the
 * scheduler's loop goes straight on in it.
 */
#include "engine/routine.h"

#include "engine/engine.h"

namespace lumenwick {

RoutineHandle::RoutineHandle(Fiber& fiber) : _fiber(&fiber), _life(fiber.life) {}

bool RoutineHandle::IsRunning() const { return _fiber && _fiber->life == _life; }

void RoutineHandle::Stop() const {
  if (IsRunning()) Engine::scheduler().Stop(*_fiber);
}

std::suspend_always Routine::promise_type::final_suspend() noexcept {
  // Without a caller, current becomes null, which tells the scheduler that the routine is over.
  fiber->current = caller;
  return {};
}

Routine::Pause Routine::promise_type::await_transform(Wait wait) {
  Engine::scheduler().Park(*fiber, wait);
  return {};
}

Routine::Pause Routine::promise_type::await_transform(RoutineHandle other) {
  if (!other.IsRunning()) return {.skipped = true};
  // A handle to a fiber that has been stopped would refer to the next routine to use it.
  if (fiber->state == Fiber::eState::Running) other._fiber->joiner = RoutineHandle(*fiber);
  // The life count serves as the clock: awaiting life 4 waits for 5, which the other's end brings
  // about.
  return await_transform(Wait{&other._fiber->life, other._life + 1});
}

Routine::Pause Routine::promise_type::await_transform(const Routine& part) {
  if (!part._frame) return {.skipped = true};
  part._frame.promise().fiber = fiber;
  part._frame.promise().caller = Frame::from_promise(*this);
  fiber->current = part._frame;
  return {};
}

Wait NextFrame() {
  const Clock& clock = Engine::clock();
  return {&clock.framesBegun, clock.framesBegun + 1};
}

Wait EndOfFrame() {
  const Clock& clock = Engine::clock();
  return {&clock.framesEnded, clock.framesEnded + 1};
}

Wait WaitForRealTime(float seconds) {
  const Clock& clock = Engine::clock();
  return {&clock.realTime, clock.realTime + seconds};
}

}  // namespace lumenwick
