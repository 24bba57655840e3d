#pragma once

#include <string>
#include <vector>

namespace nivalune {

// What the game asks of the machine it runs on. A headless one only takes notes, for tests.
class Device {
 public:
  explicit Device(bool headless) : headless_(headless) {}

  // Shows a web address in the browser. Anything else, an unset address included, opens nothing.
  void OpenLink(const std::string& url);
  void Vibrate();

  // The window reads both in every frame. A rate of 0 is the platform's own.
  int targetFrameRate = 0;
  bool keepAwake = false;

  const std::vector<std::string>& OpenedLinks() const { return openedLinks_; }
  int Vibrations() const { return vibrations_; }

 private:
  bool headless_;
  std::vector<std::string> openedLinks_;
  int vibrations_ = 0;
};

}  // namespace nivalune
