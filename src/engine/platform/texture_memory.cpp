#include "engine/platform/texture_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace nivalune {

void KeepFreedMemory() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

void PrepareBlock(std::size_t bytes) {
  void* block = std::malloc(bytes);
  if (!block) return;
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t intoPage = address % sysconf(_SC_PAGESIZE);
  madvise(reinterpret_cast<void*>(address - intoPage), bytes + intoPage, MADV_HUGEPAGE);
  std::free(block);
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace nivalune
