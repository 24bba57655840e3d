/*
 * Makes an object wait, hidden or held in the air, until a Tripwire with the distance from the map
 * fires its callback.
 */
#include "scenes/run/loose_things.h"

#include "world/nearness.h"

namespace nivalune {

void WakeWhenNear(LevelBuild& level, const MapObject& entry, Object& object) {
  if (!entry.Has("wake")) return;
  object.Hide();
  // The tripwire sits on an object of its own, not on the hidden one.
  level.ParentOf(entry)
      .AddChild("Waker", object.position)
      .Add<Tripwire>(entry.Float("wake"), [sleeper = Ref(object)] { sleeper->Show(); });
}

Body& LetFall(const MapObject& entry, Object& object) {
  Body& body = object.Add<Body>();
  if (entry.Has("drop")) {
    body.kinematic = true;
    object.Add<Tripwire>(entry.Float("drop"), [&body] { body.kinematic = false; });
  }
  return body;
}

}  // namespace nivalune
