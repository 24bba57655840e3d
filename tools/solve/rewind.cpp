/*
 * Replaces the program's allocation functions and the physics library's, so that the game's whole
 * state lies in static data and one arena. While an InGame exists, new blocks come from the arena;
 * otherwise they come from malloc, and Free tells the two apart by address. Rewinder views both
 * regions through Memory as one row of 64-byte chunks, and a Snapshot holds just the chunks that
 * differ from a shared full image. Save and Restore must run with no InGame alive, or their own
 * vectors would land in the memory they copy.
 */
#include "solve/rewind.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>
#include <utility>

#include "engine/platform/failure.h"

// The ends of the program's writable static data, from the linker.
extern "C" char __data_start[], _end[];

namespace nivalune {
namespace {

using Chunk = Rewinder::Chunk;

// Blocks carry their size class in a header, and wait in one list a class once they are free.
class Arena {
 public:
  bool open = false;
  bool servesPhysics = false;

  char* begin() const { return begin_; }
  size_t used() const { return used_; }
  // Before the first Grow there is no arena, and every block belongs to malloc.
  bool Holds(const void* block) const {
    return begin_ && block >= begin_ && block < begin_ + kSize;
  }

  void* Allocate(size_t size) {
    // One extra unit holds the header. With 16-byte units, 100 bytes take 7 + 1 = 8 units, which
    // is class 8.
    const size_t units = (size + kUnit - 1) / kUnit + 1;
    // Above kSmall, a class spans a power of two: 300 units fall in class 256 + 9 and get a block
    // of 512, so any free block of the class fits.
    const size_t sizeClass = units <= kSmall ? units : kSmall + std::bit_width(units - 1);
    Header* header = free_[sizeClass];
    if (header) {
      free_[sizeClass] = header->next;
    } else {
      header = Grow((units <= kSmall ? units : std::bit_ceil(units)) * kUnit);
    }
    *header = {sizeClass, nullptr};
    return header + 1;
  }

  void Free(void* block) {
    Header* header = static_cast<Header*>(block) - 1;
    header->next = std::exchange(free_[header->sizeClass], header);
  }

 private:
  struct Header {
    size_t sizeClass;
    Header* next;
  };

  static constexpr size_t kSize = size_t{1} << 30;
  static constexpr size_t kUnit = sizeof(Header);
  static constexpr size_t kSmall = 256;

  Header* Grow(size_t bytes) {
    if (!begin_) {
      // The full size is mapped at once, so blocks never move as the arena grows and pointers
      // inside rewound memory stay right. Pages take up real memory only when touched.
      void* mapped = mmap(nullptr, kSize, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      if (mapped == MAP_FAILED) throw std::bad_alloc();
      begin_ = static_cast<char*>(mapped);
    }
    // used_ never exceeds kSize, so the subtraction cannot wrap.
    if (bytes > kSize - used_) throw std::bad_alloc();
    return reinterpret_cast<Header*>(begin_ + std::exchange(used_, used_ + bytes));
  }

  char* begin_ = nullptr;
  size_t used_ = 0;
  Header* free_[kSmall + 65] = {};
};

// Static data itself, so it is rewound with its blocks.
constinit Arena arena;

// The static data and the arena as one row of chunks.
struct Memory {
  // Rounds down to a multiple of 64, so 0x4a70 becomes 0x4a40; the count below starts from there.
  Chunk* statics =
      reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(__data_start) & -sizeof(Chunk));
  size_t staticCount = ChunksFor(_end - reinterpret_cast<char*>(statics));
  Chunk* blocks = reinterpret_cast<Chunk*>(arena.begin());
  size_t count = staticCount + ChunksFor(arena.used());

  static size_t ChunksFor(size_t bytes) { return (bytes + sizeof(Chunk) - 1) / sizeof(Chunk); }
  // There is no check against count: Restore may reach past the arena's present end, which is
  // still mapped.
  Chunk& operator[](size_t i) const {
    return i < staticCount ? statics[i] : blocks[i - staticCount];
  }
};

// These two also cross the gaps between variables, which the address sanitizer would object to.
[[gnu::no_sanitize_address]] inline bool Same(const Chunk& a, const Chunk& b) {
  uint64_t difference = 0;
#pragma GCC unroll 8
  for (int i = 0; i < 8; ++i) difference |= a.words[i] ^ b.words[i];
  return difference == 0;
}

[[gnu::no_sanitize_address]] inline void Copy(const Chunk& from, Chunk& to) {
  // Volatile keeps the loop from becoming a call to memcpy, which the sanitizer would check.
  for (int i = 0; i < 8; ++i) static_cast<volatile uint64_t&>(to.words[i]) = from.words[i];
}

void* Allocate(size_t size) {
  // malloc may answer a size of 0 with null, which would pass for a lack of memory.
  void* block = arena.open ? arena.Allocate(size) : std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  return block;
}

void Free(void* block) { arena.Holds(block) ? arena.Free(block) : std::free(block); }

}  // namespace

// A flag and not a count: these must not nest, as the end of the inner one would close the arena
// for the outer.
InGame::InGame() { arena.open = true; }
InGame::~InGame() { arena.open = false; }

Rewinder::Rewinder() {
  // Set by b2Alloc_Default, so physics must have allocated something before a Rewinder is made.
  if (!arena.servesPhysics) throw FatalError("the physics library's memory cannot be rewound");
  TakeImage();
}

void Rewinder::TakeImage() {
  const Memory memory;
  base_ = std::make_shared<Image>(Image{std::vector<Chunk>(memory.count)});
  for (size_t i = 0; i < memory.count; ++i) Copy(memory[i], base_->chunks[i]);
}

Rewinder::Snapshot Rewinder::Save() {
  // The game drifts away from an image, and in time a new one pays for itself.
  constexpr size_t kImagesWorth = 4;
  // With an image of 10,000 chunks, a new one is taken once the snapshots against it hold more
  // than 40,000.
  if (base_->chunksSaved > kImagesWorth * base_->chunks.size()) {
    // Restore can make this old image the base again, and a count left over the limit would then
    // force another image at the next Save.
    base_->chunksSaved = 0;
    TakeImage();
  }
  const Memory memory;
  const std::vector<Chunk>& base = base_->chunks;
  Snapshot snapshot{base_};
  for (size_t i = 0; i < memory.count; ++i) {
    // Where the arena has outgrown the image there is nothing to compare with, so those chunks are
    // always kept.
    if (i >= base.size() || !Same(memory[i], base[i])) snapshot.places.push_back(i);
  }
  base_->chunksSaved += snapshot.places.size();
  snapshot.chunks.resize(snapshot.places.size());
  for (size_t i = 0; i < snapshot.places.size(); ++i) {
    Copy(memory[snapshot.places[i]], snapshot.chunks[i]);
  }
  return snapshot;
}

void Rewinder::Restore(const Snapshot& snapshot) {
  const Memory memory;
  base_ = snapshot.base;
  const std::vector<Chunk>& base = base_->chunks;
  // The image must go back first and the snapshot's chunks on top. The arena's fill mark and free
  // lists are static data and return too, so blocks handed out since count as unused again.
  for (size_t i = 0; i < base.size(); ++i) {
    if (!Same(memory[i], base[i])) Copy(base[i], memory[i]);
  }
  for (size_t i = 0; i < snapshot.places.size(); ++i) {
    Copy(snapshot.chunks[i], memory[snapshot.places[i]]);
  }
}

}  // namespace nivalune

void* operator new(size_t size) { return nivalune::Allocate(size); }
void* operator new[](size_t size) { return nivalune::Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return nivalune::Allocate(size); }
void operator delete(void* block) noexcept { nivalune::Free(block); }
void operator delete[](void* block) noexcept { nivalune::Free(block); }
void operator delete(void* block, size_t) noexcept { nivalune::Free(block); }
void operator delete[](void* block, size_t) noexcept { nivalune::Free(block); }

// The physics library allocates through these two, and takes the program's in place of its own.
void* b2Alloc_Default(int size) {
  nivalune::arena.servesPhysics = true;
  return nivalune::Allocate(size);
}
void b2Free_Default(void* block) { nivalune::Free(block); }
