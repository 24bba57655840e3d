/*
 * Shows the bag's pages and slots and tracks the one selected item, which GameControl holds as
 * isItemSelected and selectedItemID. A slot's toggle calls ItemButtonPressed, which leads to
 * Select or DeselectItem; both update the page's heading and the help text. Refresh redraws
 * everything from the record and drops a selection that can no longer be used. The bow and the
 * item counter take paths of their own, since neither is counted in nItems. Several steps also
 * move the gem tutorial's tip along.
 */
#include "hub/bag/item_controller.h"

#include "core/audio/sound_manager.h"
#include "core/effects/blinks.h"
#include "core/game_control.h"
#include "core/rules/progress.h"
#include "core/tables/item_data.h"
#include "core/text/format.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "hub/grid/collection_controller.h"
#include "hub/grid/kizuna_pairing.h"
#include "hub/rules/item_use.h"
#include "hub/rules/spin.h"

namespace nivalune {
namespace {

constexpr int kLetters = 26;
constexpr Color kNoneHeld = kWhite.WithAlpha(0.45f);

struct PageHelp {
  const char* heading;
  const char* text;
};
// Indexed by currentContainer, so the entries must stay in the order of the kBagPage constants.
constexpr PageHelp kPageHelp[kBagPages] = {
    {"Equipping Items",
     "Equipment determines a girl's role. Each girl can equip one item. Changes can only be made "
     "in the collection area at the end of their adventures."},
    {"Wearing Knee High Socks",
     "Knee high socks boost luck during the card battle or attack or HP stats during battle. Any "
     "girl can wear any pair of knee high socks."},
    {"Putting On Accessories",
     "Accessories look cute! They can be purchased from the shop. Tap accessory then tap girl to "
     "put it on."},
    {"Using Special Items",
     "Special items help you on your adventure in various ways. Check each item for more info. "
     "Some items can be purchased from the shop."}};

bool HasItemCounter() { return NLettersUnlocked(Gd()) >= kLetters; }
bool IsRewardReady() { return HasItemCounter() && Gc().CanUseOmegaTools(); }

// Only two items have to be earned: the bow through its event, the counter through all 26 letters.
// Every other id counts as earned, even with none in the bag.
bool IsEarned(int itemID) {
  if (itemID == kItemKizunaBow) return Gd().eventsDone[kKizunaBowEventDone];
  return itemID != kItemCounter || HasItemCounter();
}

}  // namespace

void AdvanceGemTip(int stage) {
  CollectionController* hub = CollectionController::instance;
  if (hub && hub->IsGemTutorialDue()) hub->ActivateGemsTipText(stage);
}

void ItemController::OnCreate() {
  // A second controller destroys itself, and the first stays the shared instance.
  if (instance) return object().Destroy();
  instance = this;
}

void ItemController::Refresh() {
  for (int page = 0; page < kBagPages; ++page) {
    pages[page].container->SetActive(page == Gc().currentContainer);
  }
  for (int itemID = 0; itemID < kTotalNumberOfItems; ++itemID) RefreshSlot(itemID);
  RefreshHelp();
}

void ItemController::RefreshSlot(int itemID) {
  const Slot& slot = items[itemID];
  const bool earned = IsEarned(itemID);
  slot.picture->sprite = FindSprite(earned ? ItemPicName(itemID) : "Ui/question");
  slot.quantity->SetActive(earned && itemID != kItemTakeOffAllAccessories);
  // The counter shows a state and not a number, so it leaves before the count is worked out.
  if (itemID == kItemCounter) return RefreshItemCounter();
  if (itemID == kItemTakeOffAllAccessories) return;

  const bool bow = itemID == kItemKizunaBow;
  // The bow's number is how many whole uses its charge pays for: the division drops the remainder,
  // so a charge just under the cost shows x0.
  const int count = bow ? Gd().kizunaCharge / kKizunaCost : Gd().nItems[itemID];
  slot.itemTotal->text = "x" + FormatN0(count);
  slot.picture->color = count > 0 ? kWhite : kNoneHeld;
  // With none held, an accessory can't be picked, but other items can, so that their help can
  // still be read. The bow can be picked once earned, whatever its charge.
  slot.toggle->interactable = bow ? earned : count > 0 || !IsAccessory(itemID);
  // A slot that locks while selected would otherwise stay the item that the next tap applies.
  // DeselectItem doesn't call Refresh, so this can't loop.
  if (!slot.toggle->interactable && slot.toggle->isOn()) DeselectItem(itemID);
}

void ItemController::RefreshItemCounter() {
  Text& total = *items[kItemCounter].itemTotal;
  const bool ready = IsRewardReady();
  total.object().Need<BlinkingText>().SetEnabled(ready);
  total.color = kWhite;
  // While the countdown runs, the text is left alone so that a refresh doesn't overwrite the time
  // with dots.
  if (ready || !Gc().omegaCountdownCo.running()) total.text = ready ? "Ready!" : "...";
}

void ItemController::RefreshHelp() {
  const GameControl& gc = Gc();
  const PageHelp& page = kPageHelp[gc.currentContainer];
  helpHeading->text = gc.isItemSelected ? ItemData::GetItemName(gc.selectedItemID) : page.heading;
  helpDes->text = gc.isItemSelected ? ItemData::GetItemDes(gc.selectedItemID) : page.text;
}

void ItemController::ActivateOmegaTools() {
  Refresh();
  // Starts the countdown only while the reward is not ready; Refresh has already put "Ready!"
  // there otherwise.
  if (!IsRewardReady()) Gc().DoOmegaCountdown(*items[kItemCounter].object);
}

void ItemController::ItemButtonPressed(int itemID, bool on) {
  // With the bag closed, a toggle that changes is simply let go: no sound, no selection.
  if (!Gc().bagPanelOpen) return DeselectItem(itemID);
  if (on) return Select(itemID);

  DeselectItem(itemID);
  PlaySound(Sound::switch1);
  if (itemID == kItemLapisLazuli) AdvanceGemTip(2);
}

void ItemController::Select(int itemID) {
  // Both are checked because PressItemCounter uses the collection's instance when this is true.
  const bool inHub = engine().stage.sceneName() == "Girls" && CollectionController::instance;
  // Settled before PressItemCounter runs, because that call hands the reward out and the sound has
  // to match the state at the press.
  const bool reward = itemID == kItemCounter && IsRewardReady();
  PlaySound(reward && inHub ? Sound::magicChime : Sound::popUp);
  Gc().isItemSelected = true;
  Gc().selectedItemID = itemID;

  std::string heading = ItemData::GetItemName(itemID);
  if (itemID == kItemKizunaBow) {
    heading = inHub ? heading + " - Choose 1st Girl..." : "Use In Collection Area...";
    if (inHub) Gc().HighlightKizunaFriends(0);
  } else if (itemID == kItemCounter) {
    heading = PressItemCounter(inHub);
  } else if (itemID != kItemTakeOffAllAccessories) {
    heading += " Selected";
  }
  SetSelectedHeading(itemID, heading);
  RefreshHelp();
  if (itemID == kItemLapisLazuli) AdvanceGemTip(3);
}

// Returns the heading for one of three outcomes. A ready reward is given in any scene; otherwise
// the alphabet opens in the collection area, and elsewhere the text just sends the player there.
std::string ItemController::PressItemCounter(bool inHub) {
  std::string heading = inHub ? "Alphabet Progress..." : "View In Collection Area...";
  if (IsRewardReady()) {
    heading = ItemData::GetItemName(Gc().AwardOmegaItem()) + " Awarded!";
  } else if (!inHub) {
    return heading;
  } else if (Object* alphabet = CollectionController::instance->alphabetPanel) {
    alphabet->Show();
  }
  // Reached after an award too, so the slot is redrawn and a new countdown starts if the next
  // reward isn't ready.
  if (HasItemCounter()) ActivateOmegaTools();
  return heading;
}

void ItemController::SetSelectedHeading(int itemID, std::string words) {
  // Ids lie in blocks of four, one block to a page: item 5 gives 5 / 4 = 1, the knee-high page.
  const Page& page = pages[itemID / kItemsPerPage];
  // Empty words bring the page's own heading back; anything else hides it behind the selected one.
  page.heading->SetActive(words.empty());
  page.selectedHeading->object().SetActive(!words.empty());
  page.selectedHeading->text = std::move(words);
}

void ItemController::DeselectItem(int itemID) {
  items[itemID].toggle->SetOnQuietly(false);
  SetSelectedHeading(itemID, "");
  Gc().isItemSelected = false;
  Gc().selectedItemID = 0;
  RefreshHelp();
  if (itemID == kItemKizunaBow) {
    Gc().UnHighlightKizunaFriends();
    // Letting go of the bow also drops a first girl already chosen, so that a later use starts a
    // fresh pair.
    ClearKizunaChoice();
  }
  // The tip goes away only once the reel panel has been shown and a lapis has been used on the
  // lesson's reel.
  const bool lessonLearnt = Gc().reel7PanelShown && Gd().nLapisUsed[kGemLessonReel] > 0;
  if (itemID == kItemLapisLazuli && lessonLearnt && CollectionController::instance) {
    CollectionController::instance->DeactivateTipText();
  }
}

void ItemController::SwitchAllOff() {
  for (const Page& page : pages) page.toggles->SwitchAllOff();
}

void ItemController::UseUp(int itemID) {
  // Going from 2 to 1 keeps the item selected for another use; going from 1 to 0 deselects it.
  if (--Gd().nItems[itemID] <= 0) DeselectItem(itemID);
  Refresh();
  Gc().Save();
}

void ItemController::ItemNextButtonPressed() {
  GameControl& gc = Gc();
  if (!gc.bagPanelOpen) return;
  // Done before the page changes, so no item stays selected on a page that is out of sight.
  SwitchAllOff();
  // After the last page, 3, comes (3 + 1) % 4 = 0, the equipment page.
  gc.currentContainer = (gc.currentContainer + 1) % kBagPages;
  Refresh();
  PlaySound(Sound::pageFlip);
  AdvanceGemTip(gc.currentContainer == kBagPageSpecialItems ? 2 : 1);
}

}  // namespace nivalune
