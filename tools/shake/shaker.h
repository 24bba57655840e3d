#pragma once

#include <cstdint>
#include <string>

namespace nivalune {

// One game played by random input. Its number decides the platform, the screen, the save, the scene
// that it starts in and every input, so a failing round can be played again.
class Round {
 public:
  explicit Round(uint64_t number) : number_(number) {}

  std::string Describe() const;
  // Makes at least that many inputs, and goes on until the scene it is then in has been left.
  // Returns how many it made. Throws when the game misbehaves.
  int Play(int inputs) const;

 private:
  uint64_t number_;
};

}  // namespace nivalune
