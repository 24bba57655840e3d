#pragma once

#include "engine/scene/behaviour.h"

namespace nivalune {

class Image;
class Text;

// A girl's picture with the accessories that she wears. scenes/hub/portrait.h builds one.
class GirlPortrait : public Behaviour {
 public:
  Ref<Image> profilePic;
  Ref<Object> catEars, choker, ribbon;
  // These two are optional: her name in her role's colour, and the ground behind her.
  Ref<Text> nameText;
  Ref<Image> tile;

  void Dress(int girlID);
};

// The portrait of the girl whom the scene is about, dressed at its start.
class GirlProfilePic : public GirlPortrait {
 public:
  void OnStart() override;
};

}  // namespace nivalune
