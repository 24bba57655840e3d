#pragma once

#include <optional>

#include "engine/math/vec2.h"
#include "runner/weather.h"

// What the code, not the level's file, says about each level.

namespace nivalune {

// A number that is no level plays the first of the story.
int PlayableLevel(int number);

// At its foot.
Vec2 KeyPositionOf(int level);
const char* KeyPictureOf(int level);
bool HasBowForKey(int level);
// The level ends some other way, or its script brings the key out.
bool IsKeyHidden(int level);

struct LevelStart {
  Vec2 lead{-4.41f, 6};
  Vec2 partner{-4.21f, 6};
  // Without one the camera stays where it is.
  std::optional<float> cameraY{};
  bool facesRight = true;
};
LevelStart StartOf(int level);
// The camera follows her up and down.
bool IsTowerLevel(int level);
// The heroine or Ichika is invisible until the level's script brings her in.
bool ArrivesByScript(int level);

// Which of the three background cameras are shown.
struct Backdrops {
  bool normal = false;
  bool dark = false;
  bool dusk = false;
};
Backdrops BackdropsOf(int level);

// None for a dry level.
std::optional<Weather> WeatherOf(int level);

}  // namespace nivalune
