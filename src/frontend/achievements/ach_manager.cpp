/*
 * Scores the medals as the screen opens and lets each page through its earned tiers.
 * AchManager::OnStart has every Kamon judge itself against the save data, then sets the total, the
 * bar and the extras from the points they return. ChangeAch hands a medal on to ChangeKamon, which
 * relies on the flags that Prepare stored, so Prepare must run first.
 */
#include "frontend/achievements/ach_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "core/links.h"
#include "core/tables/colors.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nivalune {

namespace {

constexpr Color kKamonColors[] = {kWhite, kBronze, kSilver, kMsGold};

}  // namespace

int Kamon::Prepare() {
  earned_ = medal_.earned(Gd());
  currentKamon = kTiers;
  while (currentKamon > 0 && !earned_[currentKamon - 1]) --currentKamon;
  object().SetActive(currentKamon > 0);
  Refresh();
  return std::ranges::count(earned_, true);
}

void Kamon::ChangeKamon() {
  // State 0 always passes, so the loop ends even with nothing earned. With bronze and gold earned,
  // the medal goes from 3 to 0, then 1, then past 2 to 3.
  do {
    currentKamon = (currentKamon + 1) % (kTiers + 1);
  } while (currentKamon > 0 && !earned_[currentKamon - 1]);
  Refresh();
}

void Kamon::Refresh() {
  achText->text =
      currentKamon == 0 ? SummaryLine(medal_, Gd()) : std::string(medal_.texts[currentKamon - 1]);
  boxWhite->color = kKamonColors[currentKamon];
}

void AchManager::OnStart() {
  Gc().SetupScene("Achievements");
  for (Kamon* medal : achievements) totalAchPoints += medal->Prepare();
  const int mostPoints = kTiers * std::ssize(achievements);
  pointsText->text = fmt::format("{}/{} points", totalAchPoints, mostPoints);
  pointsBar->fillAmount = static_cast<float>(totalAchPoints) / mostPoints;
  allYourText->SetActive(totalAchPoints == 0);
  if (totalAchPoints == mostPoints && TopBar::current) TopBar::current->secretButton->Show();
}

void AchManager::ChangeAch(Kamon& medal) {
  PlaySound(Sound::pageFlip);
  medal.ChangeKamon();
}

}  // namespace nivalune
