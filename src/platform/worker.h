// A thread that does slow jobs in order, and hands their endings back to the game thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lumenwick {

class Worker {
 public:
  using Ending = std::function<void()>;
  using Job = std::function<Ending()>;

  // Finishes the jobs that are left, but drops their endings.
  ~Worker();

  void Post(Job job);
  void WaitUntilIdle();
  void RunEndings();

 private:
  void Work();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Job> _jobs;  // the first one is being done
  std::vector<Ending> _endings;
  bool _closing = false;
  std::thread _thread{[this] { Work(); }};
};

}  // namespace lumenwick
