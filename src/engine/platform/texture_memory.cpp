#include "engine/platform/texture_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace nivalune {
namespace {

// Counted as freed, even if used again: the gaps left between textures add up over a long game.
constexpr std::size_t kFreedBetweenTrims = 8 << 20;
// A few frames, so that what a cut frees goes first to the pictures that replace it.
constexpr int kFramesOfPlentyAtMost = 30;
// Spare memory that a new texture does not fit is given back before the heap grows.
constexpr std::size_t kSpareBeforeGrowing = 8 << 20;
// Smaller textures cost too little to be worth a wait.
constexpr std::size_t kReadiedFrom = 256 << 10;
// The driver lays its rows out with some room of its own.
constexpr std::size_t kDriversRoom = 64 << 10;
// A block that the texture it was readied for did not come to take.
constexpr int kFramesReadiedAtMost = 60;

// Whether all of its pages are in memory.
bool Resident(void* block, std::size_t bytes) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t start = address / page * page;
  std::vector<unsigned char> pages((address + bytes - start + page - 1) / page);
  if (mincore(reinterpret_cast<void*>(start), pages.size() * page, pages.data()) != 0) return false;
  return std::ranges::all_of(pages, [](unsigned char in) { return (in & 1) != 0; });
}

void AdviseLargePages(void* block, std::size_t bytes) {
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t intoPage = address % sysconf(_SC_PAGESIZE);
  madvise(reinterpret_cast<void*>(address - intoPage), bytes + intoPage, MADV_HUGEPAGE);
}

}  // namespace

TextureMemory::TextureMemory() : worker_([this](std::stop_token stop) { Touch(stop); }) {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

TextureMemory::~TextureMemory() {
  worker_.request_stop();
  worker_.join();
  std::free(readied_);
}

bool TextureMemory::Ready(std::size_t bytes) {
  if (bytes < kReadiedFrom) return true;
  std::scoped_lock lock(mutex_);
  if (readied_ && readiedBytes_ >= bytes + kDriversRoom) return touched_;
  if (readied_ && !touched_) return false;
  GiveBack(std::exchange(readied_, nullptr), readiedBytes_);
  // Taken here, where textures are made, so that it comes from the same part of the allocator and
  // the texture takes its place. Spare memory that was given back needs readying too.
  const void* const top = sbrk(0);
  readiedBytes_ = bytes + kDriversRoom;
  readied_ = std::malloc(readiedBytes_);
  if (!readied_) return true;
  const bool grew = sbrk(0) != top;
  if (!grew && Resident(readied_, readiedBytes_)) {
    std::free(std::exchange(readied_, nullptr));
    return true;
  }
  if (grew && mallinfo2().fordblks > kSpareBeforeGrowing + bytes) Trim();
  AdviseLargePages(readied_, readiedBytes_);
  touched_ = false;
  framesReadied_ = 0;
  wake_.notify_one();
  return false;
}

void TextureMemory::BeforeCreating(std::size_t bytes) {
  // The readied block is the best fit for the texture, which takes its place.
  if (void* const readied = TakeReadied()) return std::free(readied);
  const void* const top = sbrk(0);
  // Asks for large pages where the allocator is about to put the texture.
  void* block = std::malloc(bytes);
  if (!block) return;
  const bool grew = sbrk(0) != top;
  AdviseLargePages(block, bytes);
  std::free(block);
  if (grew && mallinfo2().fordblks > kSpareBeforeGrowing + bytes) Trim();
}

void TextureMemory::NextFrame() {
  {
    std::scoped_lock lock(mutex_);
    if (readied_ && touched_ && ++framesReadied_ > kFramesReadiedAtMost) {
      GiveBack(std::exchange(readied_, nullptr), readiedBytes_);
    }
  }
  framesOfPlenty_ = freed_ > kFreedBetweenTrims ? framesOfPlenty_ + 1 : 0;
  if (framesOfPlenty_ >= kFramesOfPlentyAtMost) Trim();
}

void TextureMemory::Trim() {
  malloc_trim(0);
  freed_ = 0;
  framesOfPlenty_ = 0;
}

void* TextureMemory::TakeReadied() {
  std::unique_lock lock(mutex_);
  // The texture is wanted now: better to wait for the rest than to touch it here.
  wake_.wait(lock, [&] { return !readied_ || touched_; });
  return std::exchange(readied_, nullptr);
}

void TextureMemory::GiveBack(void* block, std::size_t bytes) {
  if (!block) return;
  // Only whole pages of its own, while it still is: the allocator writes at its edges.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = (reinterpret_cast<std::uintptr_t>(block) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) / page * page;
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  std::free(block);
}

void TextureMemory::Touch(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (!wake_.wait(lock, stop, [&] { return readied_ && !touched_; })) return;
    auto* const bytes = static_cast<volatile char*>(readied_);
    const std::size_t size = readiedBytes_;
    lock.unlock();
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t at = 0; at < size; at += page) bytes[at] = 0;
    lock.lock();
    touched_ = true;
    wake_.notify_all();
  }
}

}  // namespace nivalune
