#pragma once

#include <string>
#include <utility>

namespace nivalune {

// Names a recording: sounds/NAME.ogg or .wav, held in memory, or music/NAME.ogg, streamed.
struct AudioClip {
  static AudioClip Sound(std::string name) { return {std::move(name), false}; }
  static AudioClip Music(std::string name) { return {std::move(name), true}; }

  std::string name;
  bool music = false;

  bool operator==(const AudioClip&) const = default;
};

}  // namespace nivalune
