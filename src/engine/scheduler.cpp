#include "engine/scheduler.h"

namespace lumenwick {
namespace {

constexpr double kStoppedClock = 0;
constexpr Wait kForever{&kStoppedClock, 1};

}  // namespace

RoutineHandle Scheduler::Start(Routine routine, Fiber*& list) {
  if (!routine._frame) return {};
  if (_free.empty()) {
    _free.push_back(&_fibers.emplace_back());
    // Ending a routine must not allocate.
    if (_free.capacity() < _fibers.size()) _free.reserve(2 * _fibers.size());
  }
  Fiber& fiber = *_free.back();
  _free.pop_back();

  fiber.current = routine._frame;
  fiber.current.promise().fiber = &fiber;
  fiber.root = std::move(routine);
  fiber.joiner = {};
  fiber.slot = _waits.size();
  _waits.push_back({kForever, &fiber});

  fiber.next = std::exchange(list, &fiber);
  fiber.link = &list;
  if (fiber.next) fiber.next->link = &fiber.next;

  const RoutineHandle handle(fiber);
  Run(fiber);
  return handle;
}

void Scheduler::Stop(Fiber& fiber) {
  const bool running = fiber.state == Fiber::eState::Running;
  Retire(fiber);
  if (!running) Free(fiber);
}

void Scheduler::Park(Fiber& fiber, Wait wait) {
  fiber.parks = true;
  if (fiber.state == Fiber::eState::Running) _waits[fiber.slot].wait = wait;
}

void Scheduler::ResumeDue() {
  // Closing up costs a walk over all fibers, so it waits until it is worth one.
  if (_vacancies * 4 > _waits.size()) CloseVacancies();
  Resume([](const Wait&) { return true; });
}

void Scheduler::ResumeDueOn(const double& clock) {
  Resume([&clock](const Wait& wait) { return wait.clock == &clock; });
}

template <class Filter>
void Scheduler::Resume(Filter accepts) {
  // NOLINTNEXTLINE(modernize-loop-convert): a routine may start others, which moves the slots
  for (std::size_t i = 0, count = _waits.size(); i < count; ++i) {
    const Slot& slot = _waits[i];
    if (accepts(slot.wait) && !(*slot.wait.clock < slot.wait.deadline)) Run(*slot.fiber);
  }
}

// Parts are entered and left by way of this loop, so however they nest the stack stays flat.
void Scheduler::Run(Fiber& fiber) {
  fiber.state = Fiber::eState::Running;
  fiber.parks = false;
  try {
    while (fiber.current && !fiber.parks) fiber.current.resume();
  } catch (...) {
    if (fiber.state == Fiber::eState::Running) Retire(fiber);
    Free(fiber);
    throw;
  }

  if (fiber.state == Fiber::eState::Stopped) return Free(fiber);
  if (fiber.parks) {
    fiber.state = Fiber::eState::Parked;
    return;
  }

  const RoutineHandle joiner = fiber.joiner;
  Retire(fiber);
  Free(fiber);
  if (joiner.IsRunning() && joiner._fiber->state == Fiber::eState::Parked) Run(*joiner._fiber);
}

// From here on nothing refers to the routine as running, though its frames may still be in use.
void Scheduler::Retire(Fiber& fiber) {
  fiber.state = Fiber::eState::Stopped;
  ++fiber.life;
  *fiber.link = fiber.next;
  if (fiber.next) fiber.next->link = fiber.link;
  _waits[fiber.slot] = {kForever, nullptr};
  ++_vacancies;
}

void Scheduler::Free(Fiber& fiber) {
  const Routine frames = std::move(fiber.root);
  fiber.state = Fiber::eState::Free;
  _free.push_back(&fiber);
}

void Scheduler::CloseVacancies() {
  std::erase_if(_waits, [](const Slot& slot) { return !slot.fiber; });
  for (std::size_t i = 0; i < _waits.size(); ++i) _waits[i].fiber->slot = i;
  _vacancies = 0;
}

}  // namespace lumenwick
