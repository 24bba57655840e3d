#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace nivalune {

class Text;

// Shows `notice`, with the reason in `words`, for as long as progress is not being saved.
class SaveTroubleNotice : public Behaviour {
 public:
  Ref<Object> notice;
  Ref<Text> words;

  void OnStart() override { OnFrame(); }
  void OnFrame() override;
};

// Tells, on the first title of a game run, that an unreadable save was kept aside.
class SetAsideNotice : public Behaviour {
 public:
  Ref<Object> notice;
  Ref<Text> words;

  void OnStart() override;
};

}  // namespace nivalune
