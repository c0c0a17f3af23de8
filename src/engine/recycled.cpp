#include "engine/recycled.h"

#include <array>
#include <new>
#include <utility>

namespace lumenwick {
namespace {

// AddressSanitizer can only catch a use after free of a block that was really freed.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kRecycles = false;
#else
constexpr bool kRecycles = true;
#endif

constexpr std::size_t kSizeStep = 32;

struct FreeBlock {
  FreeBlock* next;
};

// By size in steps. The blocks stay here until the program ends.
std::array<FreeBlock*, 64> free_lists;

constexpr std::size_t Steps(std::size_t size) { return (size + kSizeStep - 1) / kSizeStep; }
constexpr bool IsRecycled(std::size_t size) { return kRecycles && Steps(size) < free_lists.size(); }

}  // namespace

void* Recycled::operator new(std::size_t size) {
  if (!IsRecycled(size)) return ::operator new(size);
  FreeBlock*& head = free_lists[Steps(size)];
  return head ? std::exchange(head, head->next) : ::operator new(Steps(size) * kSizeStep);
}

void Recycled::operator delete(void* block, std::size_t size) {
  if (!IsRecycled(size)) return ::operator delete(block);
  FreeBlock*& head = free_lists[Steps(size)];
  head = ::new (block) FreeBlock{head};
}

}  // namespace lumenwick
