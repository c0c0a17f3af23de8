#include "platform/worker.h"

namespace lumenwick {

Worker::~Worker() {
  {
    const std::scoped_lock lock(_mutex);
    _closing = true;
  }
  _changed.notify_all();
  _thread.join();
}

void Worker::Post(Job job) {
  const std::scoped_lock lock(_mutex);
  _jobs.push_back(std::move(job));
  _changed.notify_all();
}

void Worker::WaitUntilIdle() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _jobs.empty(); });
}

void Worker::RunEndings() {
  std::vector<Ending> endings;
  {
    const std::scoped_lock lock(_mutex);
    endings.swap(_endings);
  }
  for (const Ending& ending : endings) ending();
}

void Worker::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _closing || !_jobs.empty(); });
    if (_jobs.empty()) return;

    const Job job = std::move(_jobs.front());
    lock.unlock();
    Ending ending = job();
    lock.lock();

    _jobs.pop_front();
    _endings.push_back(std::move(ending));
    _changed.notify_all();
  }
}

}  // namespace lumenwick
