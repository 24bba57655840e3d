#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// Routines and physics cannot be copied, but the memory that holds them can. In this program
// everything that the game allocates comes from one arena, and a snapshot is that arena together
// with the program's static data. Forking would do the same at many times the cost.
//
// So the solver itself must keep no state in statics, and none in memory allocated under InGame.
namespace nivalune {

// While one exists, allocations are the game's, and are rewound.
class InGame {
 public:
  InGame();
  ~InGame();
  InGame(const InGame&) = delete;
};

class Rewinder {
 public:
  struct Chunk {
    uint64_t words[8];
  };
  // A copy of it all: the static data, then the arena.
  struct Image {
    std::vector<Chunk> chunks;
    // What the snapshots against it have taken up.
    size_t chunksSaved = 0;
  };
  // Only what differs from an image.
  struct Snapshot {
    std::shared_ptr<Image> base;
    std::vector<uint32_t> places;
    std::vector<Chunk> chunks;
  };

  Rewinder();

  // Both only between frames.
  Snapshot Save();
  void Restore(const Snapshot& snapshot);

 private:
  void TakeImage();

  std::shared_ptr<Image> base_;
};

}  // namespace nivalune
