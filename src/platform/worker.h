// A thread that does slow jobs in order, and hands their endings back to the game thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lumenwick {

class Worker {
 public:
  using Clock = std::chrono::steady_clock;
  using Ending = std::function<void()>;
  using Job = std::function<Ending()>;

  // How long quitting goes on with the jobs that are left: the rest of the game's quit takes a
  // few tenths of a second, and the whole of it should be over within 2 s.
  static constexpr std::chrono::milliseconds kGrace{1500};

  // Goes on with the jobs that are left for kGrace at most and drops the others, and every ending.
  ~Worker();

  // Starts that grace now, so that it runs while the rest of the program shuts down.
  void BeginQuitting();

  // A job that throws has no ending but a line in the log; it should catch what it can answer.
  void Post(Job job);
  void WaitUntilIdle();
  void RunEndings();

  // When quitting must be over; far off until it begins. No job should wait beyond it.
  Clock::time_point quitBy() const;

 private:
  void Work();

  mutable std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Job> _jobs;  // the first one is being done
  std::vector<Ending> _endings;
  Clock::time_point _quitBy = Clock::time_point::max();
  std::thread _thread{[this] { Work(); }};
};

}  // namespace lumenwick
