#pragma once

#include <cstddef>

namespace nivalune {

// Without a graphics card the driver takes its textures from this process's allocator, and the
// system's work of handing over fresh memory takes far longer than reading the pictures. This has
// the allocator keep some of what textures leave, for the next ones. It is only ever advice.
class TextureMemory {
 public:
  TextureMemory();

  void BeforeCreating(std::size_t bytes);
  void Destroyed(std::size_t bytes) { freed_ += bytes; }
  // Gives the spare memory back a while after much has been freed.
  void NextFrame();

 private:
  void Trim();

  std::size_t freed_ = 0;
  int framesOfPlenty_ = 0;
};

}  // namespace nivalune
