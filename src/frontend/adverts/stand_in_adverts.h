#pragma once

#include "engine/platform/plug_ins.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

class Image;

// What the stand-in shows in place of a video. Its object is hidden between showings.
class AdvertPlacard : public Behaviour {
 public:
  static constexpr float kSeconds = 5;

  Ref<Image> progress;

  void Open(Adverts::Listener listener);
  void Close();

  void OnFrame() override;
  // The back key can take the level away from under it.
  void OnSceneLoaded(const std::string&) override { Close(); }

 private:
  Adverts::Listener listener_;
  float watched_ = 0;
};

// Stands in for an advertising network, of which none is linked.
class StandInAdverts : public Adverts {
 public:
  explicit StandInAdverts(AdvertPlacard& placard) : placard_(placard) {}

  bool failToLoad = false;
  bool failToShow = false;

  void Load(const std::string& adUnitId, Listener listener) override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;

 private:
  Ref<AdvertPlacard> placard_;
  Listener listener_;
  bool loaded_ = false;
};

}  // namespace nivalune
