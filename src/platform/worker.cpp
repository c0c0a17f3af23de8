/*
 * Runs posted jobs one at a time on its own thread; an ending that a job returns waits in a list
 * until RunEndings is called. One mutex guards the jobs, the endings and the deadline, and one
 * condition variable wakes whoever waits on the jobs or the deadline.
 */
#include "platform/worker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log.h"

namespace lumenwick {
namespace {

// The job's own failure, as an ending that tells of it.
Worker::Ending Failure(const std::exception_ptr& thrown) {
  std::string cause = "an unknown error";
  try {
    std::rethrow_exception(thrown);
  } catch (const std::exception& error) {
    cause = error.what();
  } catch (...) {  // NOLINT(bugprone-empty-catch): the cause stays unknown
  }
  return [cause] { LogError("a background job failed: {}", cause); };
}

}  // namespace

Worker::~Worker() {
  BeginQuitting();
  _thread.join();
}

void Worker::BeginQuitting() {
  {
    const std::scoped_lock lock(_mutex);
    // The minimum keeps the earlier deadline when the destructor calls this a second time.
    _quitBy = std::min(_quitBy, Clock::now() + kGrace);
  }
  _changed.notify_all();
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
    // Swapped out so that the endings run without the lock: one that calls Post would otherwise
    // deadlock.
    endings.swap(_endings);
  }
  for (const Ending& ending : endings) ending();
}

Worker::Clock::time_point Worker::quitBy() const {
  const std::scoped_lock lock(_mutex);
  return _quitBy;
}

void Worker::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    const auto quitting = [this] { return _quitBy != Clock::time_point::max(); };
    _changed.wait(lock, [&] { return quitting() || !_jobs.empty(); });
    // Checked only between jobs, so a running job is not cut short and the destructor waits for
    // it.
    if (quitting() && Clock::now() >= _quitBy && !_jobs.empty()) {
      LogWarning("quitting before {} background jobs", _jobs.size());
      _jobs.clear();
      _changed.notify_all();
    }
    if (_jobs.empty()) return;

    // The moved-from entry stays at the front until its job is done, so WaitUntilIdle does not
    // return early.
    const Job job = std::move(_jobs.front());
    lock.unlock();
    Ending ending;
    try {
      ending = job();
    } catch (...) {
      ending = Failure(std::current_exception());
    }
    lock.lock();

    _jobs.pop_front();
    if (ending) _endings.push_back(std::move(ending));
    _changed.notify_all();
  }
}

}  // namespace lumenwick
