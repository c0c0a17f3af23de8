// Spreads independent pieces of work over the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace lumenwick::pack {

// Calls `work` with every index below `count`, and passes on an exception if one of them throws.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace lumenwick::pack
