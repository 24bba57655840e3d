#include "engine/platform/texture_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace nivalune {
namespace {

// Counted as freed, even if used again: the gaps left between textures add up over a long game.
constexpr std::size_t kFreedBetweenTrims = 48 << 20;
// Long enough for a new scene to have read ahead.
constexpr int kFramesOfPlentyAtMost = 120;
// Spare memory that a new texture does not fit is given back before the heap grows.
constexpr std::size_t kSpareBeforeGrowing = 8 << 20;

}  // namespace

TextureMemory::TextureMemory() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

void TextureMemory::BeforeCreating(std::size_t bytes) {
  const void* const top = sbrk(0);
  // Asks for large pages where the allocator is about to put the texture.
  void* block = std::malloc(bytes);
  if (!block) return;
  const bool grew = sbrk(0) != top;
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t intoPage = address % sysconf(_SC_PAGESIZE);
  madvise(reinterpret_cast<void*>(address - intoPage), bytes + intoPage, MADV_HUGEPAGE);
  std::free(block);
  if (grew && mallinfo2().fordblks > kSpareBeforeGrowing + bytes) Trim();
}

void TextureMemory::NextFrame() {
  framesOfPlenty_ = freed_ > kFreedBetweenTrims ? framesOfPlenty_ + 1 : 0;
  if (framesOfPlenty_ >= kFramesOfPlentyAtMost) Trim();
}

void TextureMemory::Trim() {
  malloc_trim(0);
  freed_ = 0;
  framesOfPlenty_ = 0;
}

}  // namespace nivalune
