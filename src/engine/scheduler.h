// Keeps the started routines and resumes those whose wait is over, in the order of their start.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/routine.h"

namespace lumenwick {

// One started routine, with the parts that it is in the middle of. Fibers are reused, never freed.
struct Fiber {
  enum class eState { Free, Parked, Running, Stopped };

  eState state = eState::Free;
  double life = 0;  // grows with each end: a handle's generation, and its joiners' clock
  Routine root;
  Routine::Frame current;  // the innermost part; none once the root has returned
  RoutineHandle joiner;    // goes on in the very frame in which this one returns
  std::size_t slot = 0;    // of its wait in the scheduler

  // In the list of its object's routines.
  Fiber* next = nullptr;
  Fiber** link = nullptr;

  bool parks = false;  // it has just begun a wait, rather than entered or left a part
};

class Scheduler {
 public:
  // Runs `routine` up to its first wait and enters it in its object's `list`.
  RoutineHandle Start(Routine routine, Fiber*& list);

  // A routine that is stopped from inside itself runs on to its next wait, and ends there.
  void Stop(Fiber& fiber);

  void Park(Fiber& fiber, Wait wait);

  // Routines started meanwhile are left for the next pass.
  void ResumeDue();
  void ResumeDueOn(const double& clock);

  std::size_t count() const { return _waits.size() - _vacancies; }

 private:
  struct Slot {
    Wait wait;
    Fiber* fiber;
  };

  template <class Filter>
  void Resume(Filter accepts);
  void Run(Fiber& fiber);
  void Retire(Fiber& fiber);
  void Free(Fiber& fiber);
  void CloseVacancies();

  std::deque<Fiber> _fibers;
  std::vector<Fiber*> _free;
  std::vector<Slot> _waits;
  std::size_t _vacancies = 0;
};

}  // namespace lumenwick
