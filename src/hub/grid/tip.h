#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace nivalune {

class Text;

// The text as it reads on this device: "Tap" is "Click" where there is a mouse.
std::string ForThisDevice(std::string text);

// A panel or cut-in lies over the grid, which must then take no taps.
bool IsHubCovered();

// A bouncing pointer with a few words. It follows its target, and waits out of sight while the
// target is scrolled away or the hub is covered.
class Tip : public Behaviour {
 public:
  Ref<Text> text;
  // Kept on the screen when the target stands at an edge.
  Ref<Object> bubble;
  // How far to the right of the pointer the bubble likes to stand.
  float lean = 0;
  float bounceHeight = 20;
  // Down towards its target, or up from where it rests.
  bool bouncesUp = false;
  Ref<Object> target;

  // `words` are those for a touch screen.
  void Show(Object& newTarget, std::string words);
  void Hide();
  bool active() const;

  void OnLateFrame() override;
};

}  // namespace nivalune
