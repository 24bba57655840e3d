#pragma once

#include <string>

#include "hub/girl_profile_pic.h"
#include "scenes/kit/place.h"

namespace nivalune {

struct PortraitOptions {
  // Above 0, her name stands under the picture, as "Canvas/NameText", in this size.
  float nameSize = 0;
};

// A girl on her tile, in a frame, with her accessories. The place's width is the side of the
// square. Call Dress to say who it is.
GirlPortrait& AddPortrait(Parent parent, std::string name, const Place& place,
                          const PortraitOptions& options = {});
// The same, but it dresses itself as the girl whom the scene is about.
GirlProfilePic& AddGirlProfilePic(Parent parent, std::string name, const Place& place,
                                  const PortraitOptions& options = {});

}  // namespace nivalune
