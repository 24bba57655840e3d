#pragma once

namespace nivalune {

class Camera;
class Object;

// The hidden speech bubble, on a canvas of its own in that camera's view.
void BuildSpeechBubble(Object& scene, Camera& camera);

}  // namespace nivalune
