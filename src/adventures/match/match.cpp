/*
 * Carries a battle from its scene setup to its saved result, on behalf of the classes derived from
 * Match. BeginMatch has to come first, as it sets girlID and girlName, and enemyNum must be set
 * before Win or Lose, which count by it. Those two settle the stakes at once and keep the outcome
 * in prize_ or gotCaptured_, while ShowWin and ShowLoss merely tell it later through the result
 * panel.
 */
#include "adventures/match/match.h"

#include "adventures/match/result_panel.h"
#include "adventures/match/stagecraft.h"
#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/control/prizes.h"
#include "core/game_control.h"
#include "core/tables/girl_data.h"
#include "core/tables/tunables.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace nivalune {
namespace {

constexpr float kMusicInSeconds = 2;
constexpr float kMusicOutSeconds = 0.5f;

}  // namespace

int BoostBox::ShowFor(int girlID, int kneeHighID, int accessoryID, const char* bothFooter) const {
  const bool kneeHighs = Gd().girlKHS[GirlIndex(girlID)] == kneeHighID;
  const bool accessory = Contains(Gd().girlAccessories[GirlIndex(girlID)], accessoryID);
  if (!kneeHighs && !accessory) return 0;
  box->Show();
  FadeBranch(*box, 0, 1, 1);
  image1->SetActive(kneeHighs);
  image2->SetActive(!kneeHighs);
  // Neither item has already returned above, so equal flags here mean both are worn. With one item
  // its own picture stays; with both, image1 starts alone and the alternation takes over.
  if (kneeHighs != accessory) return 1;
  footer->text = bothFooter;
  Gc().AlternateBoostImages(*box, *image1, *image2);
  return 2;
}

void Match::BeginMatch(std::string_view scene, int girl) {
  BattleLink::current.Register(*this);
  Gc().SetupScene(scene);
  girlID = girl == 0 ? kIchikaID : girl;
  girlName = GirlData::GetGirlName(girlID);
  forfeitButton->SetActive(Gd().nLives >= 1);
}

void Match::StartMusic(Track track) { MusicManager::instance->FadeIn(track, kMusicInSeconds); }

void Match::Win(const PrizeTable& prizes, int gold, std::vector<int>& tally) {
  prize_ = prizes.PrizeFor(engine().random.Int(0, kHighestPrizeDraw), gold);
  // Paid before EndMatch, so that the save made there includes the prize.
  PayPrize(prize_);
  EndMatch(tally);
}

void Match::Lose(std::vector<int>& tally) {
  // A false from LoseLifeOrGirl counts as a capture. The flag is kept for ShowLoss, which runs
  // seconds later.
  gotCaptured_ = !LoseLifeOrGirl(girlID);
  EndMatch(tally);
}

void Match::EndMatch(std::vector<int>& tally) {
  matchOver = true;
  ++tally[enemyNum];
  Gc().Save();
  MusicManager& music = *MusicManager::instance;
  music.FadeOut(music.currentMusic, kMusicOutSeconds);
  SoundManager::instance->StopHeartBeat();
}

Routine Match::ShowWin(std::string headline) {
  return result->ShowWin(std::move(headline), prize_);
}

Routine Match::ShowLoss(std::string headline, std::string lament) {
  return result->ShowLoss(std::move(headline), std::move(lament), girlName, gotCaptured_);
}

void Match::HelpButtonPressed() { SetHelpOpen(!helpPanelActive); }

void Match::HelpPanelClosed() { SetHelpOpen(false); }

void Match::SetHelpOpen(bool open) {
  helpPanelActive = open;
  // The hook runs before the panel is activated, so the texts are in place when it appears. It
  // runs on closing too.
  OnHelpToggled(open);
  helpPanel->SetActive(open);
  PlaySound(open ? Sound::openPanel : Sound::closePanel);
}

}  // namespace nivalune
