#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "frontend/achievements/medals.h"

namespace nivalune {

class Image;
class Text;

// One medal on show. It cycles through its summary and the tiers that it has earned.
class Kamon : public Behaviour {
 public:
  explicit Kamon(const Medal& medal) : medal_(medal) {}

  Ref<Text> achText;
  Ref<Image> boxWhite;
  // 0 the summary, 1 bronze, 2 silver, 3 gold.
  int currentKamon = 0;

  // Shows its highest tier, or hides it when it has none. Returns its points.
  int Prepare();
  void ChangeKamon();

 private:
  void Refresh();

  const Medal& medal_;
  Tiers earned_{};
};

// The achievements screen. Nothing of it is stored: it reads the record as it opens.
class AchManager : public Behaviour {
 public:
  std::vector<Ref<Kamon>> achievements;
  Ref<Object> allYourText;
  Ref<Text> pointsText;
  Ref<Image> pointsBar;
  int totalAchPoints = 0;

  static void ChangeAch(Kamon& medal);

  void OnStart() override;
};

}  // namespace nivalune
