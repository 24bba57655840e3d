#pragma once

#include <cstddef>

namespace nivalune {

// Without a graphics card the driver takes its textures from this process's allocator, and the
// system's work of handing over fresh memory takes far longer than reading the pictures. These
// calls only advise the allocator.

// Lets a new texture have the memory of one just destroyed.
void KeepFreedMemory();
// Asks for large pages where a block of this size is likely to be put next.
void PrepareBlock(std::size_t bytes);
void ReturnFreedMemory();

}  // namespace nivalune
