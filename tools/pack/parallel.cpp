/*
 * Starts as many threads as there are cores, or fewer for a small count, and lets each take the
 * next index from a shared counter until none is left.
 */
#include "pack/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace lumenwick::pack {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
  // The library may answer 0 when it cannot tell the number of cores.
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers(std::min(count, cores));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (size_t index = next++; index < count; index = next++) work(index);
    });
  }
  // Passes on a worker's exception. The futures still wait for the other workers when they are
  // destroyed, so none outlives the counter.
  for (auto& worker : workers) worker.get();
}

}  // namespace lumenwick::pack
