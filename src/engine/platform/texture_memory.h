#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

namespace nivalune {

// Without a graphics card the driver takes its textures from this process's allocator, and the
// system's work of handing over fresh memory takes far longer than reading the pictures. This has
// the allocator keep some of what textures leave, for the next ones, and has another thread take
// fresh memory ahead of textures that can wait. It is only ever advice.
class TextureMemory {
 public:
  TextureMemory();
  TextureMemory(const TextureMemory&) = delete;
  ~TextureMemory();

  // Whether a texture of that size can be made without this thread waiting for fresh memory. If
  // not, it asks for some to be readied, and is ready a frame or so later.
  bool Ready(std::size_t bytes);
  void BeforeCreating(std::size_t bytes);
  void Destroyed(std::size_t bytes) { freed_ += bytes; }
  // Gives the spare memory back a while after much has been freed.
  void NextFrame();

 private:
  void Trim();
  // Once the other thread is done with it.
  void* TakeReadied();
  // Frees a block, and its pages with it.
  static void GiveBack(void* block, std::size_t bytes);
  void Touch(std::stop_token stop);

  std::size_t freed_ = 0;
  int framesOfPlenty_ = 0;

  std::mutex mutex_;
  std::condition_variable_any wake_;
  void* readied_ = nullptr;  // Owned here; the worker touches its pages until `touched_`.
  std::size_t readiedBytes_ = 0;
  bool touched_ = false;
  int framesReadied_ = 0;
  std::jthread worker_;
};

}  // namespace nivalune
