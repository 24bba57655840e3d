/*
 * Plays out the end of a match as a timed sequence: headline and looks first, then the prize or
 * the loss, and after another second the continue button. ShowWin and ShowLoss are routines that
 * wait between these steps and share the item picture and its line through ShowItem. Nothing is
 * paid or lost here; the outcome arrives already settled.
 */
#include "adventures/match/result_panel.h"

#include "adventures/coin_icons.h"
#include "adventures/match/stagecraft.h"
#include "core/audio/sound_manager.h"
#include "core/tables/ids.h"
#include "core/tables/item_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/rules/item_use.h"

namespace nivalune {
namespace {

constexpr float kHeartFadeSeconds = 4;
constexpr float kLostHeartAlpha = 0.15f;

}  // namespace

// The strings are taken by value because the routine outlasts the call that starts it, and
// references could dangle across the waits.
Routine ResultPanel::ShowWin(std::string headline, Prize prize) {
  eventText->text = std::move(headline);
  victoryLooks->Show();
  object().Show();
  co_await Seconds(0.7);
  PlaySound(Sound::chaChing);
  co_await Seconds(0.3);
  if (prize.gold > 0) {
    ShowGold(prize.gold);
  } else {
    const bool life = prize.itemID == kItemExtraLife;
    ShowItem(prize.itemID, life ? "1UP +1" : ItemData::GetItemName(prize.itemID) + " +1");
  }
  co_await OfferToContinue("CONGRATULATIONS!");
}

Routine ResultPanel::ShowLoss(std::string headline, std::string lament, std::string girlName,
                              bool captured) {
  eventText->text = std::move(headline);
  defeatLooks->Show();
  object().Show();
  co_await Seconds(1);
  if (captured) {
    eventText2->text = girlName + " was re-captured!";
    eventText2->object().Show();
    prisonDoor->Show();
  } else {
    ShowItem(kItemExtraLife, girlName + " lost a life!");
    // The fade runs on by itself, so the continue button appears after one second while the heart
    // is still fading. It stops at 0.15, leaving a faint trace.
    FadeBranch(item->object(), 1, kLostHeartAlpha, kHeartFadeSeconds);
  }
  co_await OfferToContinue(std::move(lament));
}

void ResultPanel::ShowGold(int gold) {
  // Whole coins only, so 250 gold shows 2 icons while the text still says 250. Icon 26 would stand
  // at {-92, -18}, the second place of the second row.
  for (int coin = 0; coin < gold / kGoldPerCoin; ++coin) {
    goldCoinIconContainer->Spawn("Coin", goldCoinIconPrefab).position = CoinIconPlace(coin);
  }
  goldGetCanvas->children()[0]->Need<Text>().text = "Gold +" + std::to_string(gold);
  goldGetCanvas->Show();
}

void ResultPanel::ShowItem(int itemID, std::string line) {
  item->sprite = FindSprite(ItemPicName(itemID));
  item->object().Show();
  eventText3->text = std::move(line);
  eventText3->object().Show();
}

Routine ResultPanel::OfferToContinue(std::string words) {
  co_await Seconds(1);
  coText->text = std::move(words);
  continueButton->Show();
}

}  // namespace nivalune
