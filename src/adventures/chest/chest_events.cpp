/*
 * Decides what a chest gives or takes, changes the record and returns what the scene is to show
 * and say. A Finder lives for one girl and one event: Meet runs the event's case, whose helpers
 * change the record and fill `find_` side by side, and then colours the key letters in the
 * finished lines. YOLO is settled in two steps, the stake at the start and the result at the
 * opening, and the valuable piece is drawn at the opening as well. Several choices compare item
 * ids as ranges, so they depend on the order of those ids.
 */
#include "adventures/chest/chest_events.h"

#include <fmt/format.h>

#include "adventures/coin_icons.h"
#include "core/control/prizes.h"
#include "core/game_control.h"
#include "core/rules/progress.h"
#include "core/tables/colors.h"
#include "core/tables/girl_data.h"
#include "core/tables/item_data.h"
#include "core/tables/tunables.h"
#include "core/text/format.h"
#include "engine/engine.h"

namespace nivalune {
namespace {

constexpr int kGoldPerFriend = 100;
constexpr int kStake = 5000;
constexpr int kTangoGold = 10;
// A list rather than a range of ids, so it can leave items out, as it does the extra life.
constexpr int kAnyPrize[] = {
    kItemSword,          kItemMic,           kItemWand,       kItemBuckleKneeHigh,
    kItemRibbonKneeHigh, kItemLaceKneeHigh,  kItemCatEars,    kItemLuckyRibbon,
    kItemChoker,         kItemAdvTimePotion, kItemLapisLazuli};

// Counts the plain black pair too, which GetRandomItem("k") does not draw, since its range begins
// one kind later at the buckled ones or beyond.
bool IsKneeHigh(int item) { return item >= kItemBlackKneeHigh && item <= kItemLaceKneeHigh; }

std::string NameOfItem(int item) { return ItemData::GetItemName(item); }

// The item's name with that letter in square brackets.
std::string Bracketed(int item, char letter) {
  std::string name = NameOfItem(item);
  // The letter must occur in the name, in the same case, or `replace` throws. Only its first place
  // is marked: 'u' turns "Lapis Lazuli" into "Lapis Laz[u]li".
  return name.replace(name.find(letter), 1, fmt::format("[{}]", letter));
}

// Changes only what is shown; taking the gold is the caller's part.
void ShowStakeLost(ChestFind& find) {
  find.goldLabel = fmt::format("{} Gold", kStake);
  find.coins = kStake / kGoldPerCoin;
}

void Commiserate(ChestFind& find) {
  find.lost = true;
  find.closing = "COMMISERATIONS :(";
}

// One girl at one chest.
class Finder {
 public:
  explicit Finder(int girlID)
      : girl_(girlID),
        partner_(GirlData::GetFriend(girlID)),
        name_(GirlData::GetGirlName(girlID)) {}

  ChestFind Meet(ChestEvent event) {
    Apply(event);
    // Done once, after the case has run, so each case can write plain square brackets. A line
    // without any passes through unchanged.
    for (std::string* line : {&find_.first, &find_.second, &find_.third}) {
      *line = WithKeyLetter(*line);
    }
    return find_;
  }

 private:
  void Apply(ChestEvent event) {
    // clang-format off
    switch (event) {
      case chestEventAccessory:
        return Found("A " + NameOfItem(Gets(GetRandomItem("a"))) + " [A]ccessory");
      case chestEventBubblyJkZone:
        return Zone("[B]ubbly JK Zone", GetRandomItem("w"), kItemAdvTimePotion);
      case chestEventCuteIdolZone:
        return RoleZone("[C]ute Idol Zone", kItemRibbonKneeHigh, kItemMic);
      case chestEventDaringWpZone:
        return RoleZone("[D]aring Warrior Princess Zone", kItemBuckleKneeHigh, kItemSword);
      case chestEventEvanescentMgZone:
        return RoleZone("[E]vanescent Magical Girl Zone", kItemLaceKneeHigh, kItemWand);
      case chestEventFriend: return Friend();
      case chestEventGold: GetsGold(2500); return Found("a heap of [G]old");
      case chestEventHighFive: return HighFive();
      case chestEventLoveLetter: return LoveLetter();
      case chestEventJikaiYokoku: return Saw("a [J]ikai Yokoku!", 7770);
      case chestEventKneeHighSocks:
        return Found("A pair of " + Bracketed(Gets(GetRandomItem("k")), 'K') + " Socks");
      case chestEventLomvarin: return Lomvarin();
      case chestEventMic: return Found("A " + Bracketed(Gets(kItemMic), 'M'));
      case chestEventNivalune: return Nivalune();
      case chestEventOhCrudler: return OhCrudler();
      case chestEventPremiumZenkaiten: return Saw("a [P]remium Zenkaiten Event!", 10000);
      case chestEventQuaff: return Quaff();
      case chestEventRainbow: return Saw("a [R]ainbow", 5000);
      case chestEventSword: return Found("A " + Bracketed(Gets(kItemSword), 'S'));
      case chestEventTwo: return Two();
      case chestEventLapisLazuli:
        return Found("A rare " + Bracketed(Gets(kItemLapisLazuli), 'u') + " gemstone",
                     "Use it on a reel to increase the odds of spinning something good!");
      case chestEventValuableInformation: return Found("some [v]aluable information");
      case chestEventWand: return Found("A " + Bracketed(Gets(kItemWand), 'W'));
      case chestEventExtraLife: Gets(kItemExtraLife); return Found("An E[x]tra Life!");
      // The stake leaves the record before the outcome is known, and the scene saves it so. A
      // chest left unopened therefore costs the stake.
      case chestEventYolo: Gd().nGold -= kStake; return Say("[Y]OLO", "", "No Guts, No Glory!");
      case chestEventZone: return AnyZone();
      case kChestEvents: return;
    }
    // clang-format on
  }

  // Hands the item back so that a case can give it and name it in one expression.
  int Gets(int item) {
    GiveItem(item);
    find_.items.push_back(item);
    return item;
  }

  void GetsGold(int amount) {
    GiveGold(amount);
    find_.goldLabel = fmt::format("Gold +{}", amount);
    // Rounds down, so a sum smaller than one coin gives 0, for which the scene still shows a
    // single coin.
    find_.coins = amount / kGoldPerCoin;
  }

  void Say(std::string first, std::string second, std::string third = "") {
    find_.first = std::move(first);
    find_.second = std::move(second);
    find_.third = std::move(third);
  }

  void Found(std::string what, std::string more = "") {
    Say(name_ + " found", std::move(what), std::move(more));
  }

  void Saw(std::string what, int gold) {
    GetsGold(gold);
    Say(name_ + " saw", std::move(what));
  }

  bool Paired() const { return Gd().girlFriendStatus[GirlIndex(girl_)] >= kFriendStatusLinked; }

  void Zone(std::string_view zone, int item, int item2) {
    Gets(item);
    Gets(item2);
    // Both draws of AnyZone can give the same item, which is then named once, with "2x" before it.
    const std::string prizes = item == item2
                                   ? "2x " + NameOfItem(item)
                                   : GetNiceItemText(item) + " and " + GetNiceItemText(item2);
    Say(name_ + " is", fmt::format("In The {}!", zone), "She found " + prizes + "!");
  }

  void RoleZone(std::string_view zone, int kneeHighs, int roleItem) {
    const int seconds[] = {kItemExtraLife, kItemAdvTimePotion, roleItem};
    Zone(zone, kneeHighs, engine().random.Pick(seconds));
  }

  void AnyZone() {
    // Drawn on its own line because C++ does not fix the order in which arguments are evaluated;
    // two draws in one call could swap places.
    const int item = GetRandomItem("");
    Zone("[Z]one", item, GetRandomItem(""));
  }

  void Friend() {
    if (girl_ == kIchikaID) {
      return Say(name_ + " [f]ound", GetNiceItemText(Gets(GetRandomItem(""))) + "!");
    }
    // Set for both outcomes below. When the two are paired, the scene lays the gift between them;
    // otherwise they stand alone.
    find_.girls = {girl_, partner_};
    const std::string partner = GirlData::GetGirlName(partner_);
    if (Paired()) {
      return Say(name_ + " received", "a gift [f]rom " + partner + "!",
                 GetNiceItemText(Gets(GetRandomItem(""))));
    }
    // Reached only while she is not yet linked, so her own status is never lowered here.
    for (const int id : find_.girls) Gd().girlFriendStatus[GirlIndex(id)] = kFriendStatusKnown;
    // The partner's equipment is itself the index into the role colours, so her name takes the
    // colour of what she carries.
    const auto roleHex = kRoleColorsHex[Gd().girlEquipment[GirlIndex(partner_)]];
    Say(name_ + " remembered", "her best [F]riend, " + Colored(partner, roleHex) + "!",
        fmt::format("{} Kizuna Bow can be used to pair them up",
                    Gc().GetGameLevel() >= kChapterAdventure ? "The" : "When found, the"));
  }

  void HighFive() {
    const int item = Gets(GetRandomItem(""));
    Found(GetNiceItemText(item) + (IsKneeHigh(item) ? "! " : "!\n") + "[H]igh Five!");
  }

  void LoveLetter() {
    // The scene pairs these with its two letter pictures by position. No lines are written, which
    // tells it to leave the text panel hidden.
    Gets(GetRandomItem("k"));
    Gets(GetRandomItem("a"));
  }

  void Lomvarin() {
    find_.girls = {girl_};
    find_.closing = "CRIKEY!";
    // True when a life was spent instead of the girl. The first line is left empty in both cases,
    // because the scene spells the war cry into it step by step.
    if (LoseLifeOrGirl(girl_)) {
      Say("", name_ + " died in battle...",
          "...but only for a little while!\n" + Colored("Lives -1", kLoseGoldHex));
    } else {
      Say("", name_ + " was re-captured!", "She will need to be rescued again!");
    }
  }

  void Nivalune() {
    // The list must be complete before the gold is counted, as each girl found is worth 100: 30 of
    // them give 3000. The scene also shows them in this order.
    for (int id = 1; id <= kHeroineID; ++id) {
      if (IsGirlFound(Gd(), id)) find_.girls.push_back(id);
    }
    GetsGold(kGoldPerFriend * static_cast<int>(find_.girls.size()));
    Say("1 of", "[N]ivalune");
  }

  // A thief takes what she wears only if the bag has a plain one to put in its place.
  void OhCrudler() {
    struct Worn {
      int* item;
      int plain;
    };
    GameData& gd = Gd();
    // Holds pointers into the record, so the exchange below changes what she wears directly.
    std::vector<Worn> atRisk;
    for (const Worn& worn : {Worn{&gd.girlEquipment[GirlIndex(girl_)], kItemTextbook},
                             Worn{&gd.girlKHS[GirlIndex(girl_)], kItemBlackKneeHigh}}) {
      if (*worn.item != worn.plain && gd.nItems[worn.plain] > 0) atRisk.push_back(worn);
    }
    Commiserate(find_);
    // Both ends can be drawn. 0 means gold and any other number means entry `pick - 1`, so with
    // two things at risk there are three outcomes, and with none it is always gold.
    const int pick = engine().random.Int(0, static_cast<int>(atRisk.size()));
    if (pick == 0) {
      gd.nGold -= kStake;
      ShowStakeLost(find_);
      return Say("[O]h Crudler!", fmt::format("{} gold was stolen from {}!", kStake, name_));
    }
    const Worn& worn = atRisk[pick - 1];
    // Puts the plain one on and yields the old one in a single step; the line after takes the
    // plain one out of the bag.
    const int stolen = std::exchange(*worn.item, worn.plain);
    --gd.nItems[worn.plain];
    // Set directly and not through Gets, which would give her the stolen item back.
    find_.items = {stolen};
    Say("[O]h Crudler!", fmt::format("{}'s {} {} stolen!", name_, NameOfItem(stolen),
                                     IsKneeHigh(stolen) ? "were" : "was"));
  }

  void Quaff() {
    // Two potions, but only one flies into the bag.
    find_.items.push_back(Gets(kItemAdvTimePotion));
    // Gets has given one potion and listed it, and the outer push_back listed it again. This adds
    // the second to the bag, so the count agrees with the two pictures.
    ++Gd().nItems[kItemAdvTimePotion];
    Found("2 " + NameOfItem(kItemAdvTimePotion) + "s!",
          "[Q]uaff them anytime to fully restore your adventure bar!");
  }

  void Two() {
    if (!Paired()) {
      GetsGold(kTangoGold);
      find_.closing = "CONFUSING!";
      return Say(
          "Hey " + name_, "It takes [t]wo to tango!",
          fmt::format("{} found {} gold, but perhaps there's more to this?", name_, kTangoGold));
    }
    // Each kind is drawn once and given twice. The four entries exactly fill the scene's four item
    // pictures, with equal ones side by side.
    const int kneeHighs = GetRandomItem("k");
    const int accessory = GetRandomItem("a");
    for (const int item : {kneeHighs, kneeHighs, accessory, accessory}) Gets(item);
    Say(name_ + " & " + GirlData::GetGirlName(partner_), "[T]wice as nice!",
        fmt::format("{} found 2x {} and 2x {}!", name_, NameOfItem(kneeHighs),
                    NameOfItem(accessory)));
  }

  int girl_;
  int partner_;
  std::string name_;
  ChestFind find_;
};

}  // namespace

ChestFind ApplyChestEvent(ChestEvent event, int girlID) { return Finder(girlID).Meet(event); }

void UnlockLetter(ChestEvent event, int girlID) {
  GameControl& gc = Gc();
  // Assigned in either case, so a letter found before also clears a panel request left by an
  // earlier chest.
  gc.showAlphabetPanel = !gc.gd.lettersUnlocked[event];
  if (!gc.showAlphabetPanel) return;
  gc.gd.lettersUnlocked[event] = true;
  gc.gd.letterFoundBy[event] = girlID;
  gc.showAlphabetLetter = event;
}

void SettleYolo(ChestFind& find, int girlID, bool smiling) {
  // Sets the coins for both outcomes, since the stake and the winnings are equal; a win replaces
  // only the label.
  ShowStakeLost(find);
  find.second = fmt::format("{} {} {} gold!", GirlData::GetGirlName(girlID),
                            smiling ? "got" : "lost", kStake);
  // Nothing to save on a loss, because the stake was taken and saved at the start.
  if (!smiling) return Commiserate(find);
  find.goldLabel = fmt::format("Gold +{}", kStake);
  // The stake comes back quietly; only the winnings fly in.
  Gd().nGold += kStake;
  GiveGold(kStake);
  Gc().Save();
}

int DrawValuablePiece() {
  const int piece = engine().random.Int(0, kValuableInfo.size() - 1);
  // A piece drawn again is still returned and shown; only the record stays as it was.
  if (!Gd().valuablePiecesCollected[piece]) {
    Gd().valuablePiecesCollected[piece] = true;
    Gc().Save();
  }
  return piece;
}

// Each range includes both ends and relies on the ids between them being of the same kind. An
// unknown type is no error and draws from the whole list.
int GetRandomItem(std::string_view itemType) {
  Random& random = engine().random;
  if (itemType == "k") return random.Int(kItemBuckleKneeHigh, kItemLaceKneeHigh);
  if (itemType == "a") return random.Int(kItemCatEars, kItemChoker);
  if (itemType == "w") return random.Int(kItemSword, kItemWand);
  return random.Pick(kAnyPrize);
}

std::string GetNiceItemText(int itemID) {
  const std::string name = NameOfItem(itemID);
  if (IsKneeHigh(itemID)) return "A pair of " + name + " Socks";
  // Asked after the knee highs, which have their own wording. The range runs on to the entry for
  // taking accessories off.
  if (itemID >= kItemCatEars && itemID <= kItemTakeOffAllAccessories) {
    return "A " + name + " Accessory";
  }
  return (itemID == kItemAdvTimePotion || itemID == kItemExtraLife ? "An " : "A ") + name;
}

std::string WithKeyLetter(std::string text) {
  const size_t bracket = text.find('[');
  if (bracket == std::string::npos) return text;
  // Only the letter is replaced and the brackets stay. In "a heap of [G]old" the bracket is at 10,
  // so the G at 11 gets the colour.
  return text.replace(bracket + 1, 1, Colored(text.substr(bracket + 1, 1), kLightBlueHex));
}

}  // namespace nivalune
