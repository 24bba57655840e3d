#pragma once

#include <cstdint>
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
  // Only what differs from the memory as it was when the rewinder was made.
  struct Snapshot {
    std::vector<uint32_t> places;
    std::vector<Chunk> chunks;
  };

  Rewinder();

  // Both only between frames.
  Snapshot Save() const;
  void Restore(const Snapshot& snapshot) const;

 private:
  // The static data, then the arena.
  std::vector<Chunk> base_;
};

}  // namespace nivalune
