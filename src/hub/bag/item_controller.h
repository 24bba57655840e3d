#pragma once

#include <array>
#include <string>

#include "core/tables/tunables.h"
#include "engine/scene/behaviour.h"

namespace nivalune {

class Image;
class Text;
class Toggle;
class ToggleGroup;

inline constexpr int kBagPageEquipment = 0;
inline constexpr int kBagPageKneeHigh = 1;
inline constexpr int kBagPageAccessories = 2;
inline constexpr int kBagPageSpecialItems = 3;
inline constexpr int kBagPages = 4;
inline constexpr int kItemsPerPage = 4;

// The bag's slots and pages, and which item is selected. The hub applies that item to the slot
// that is tapped next.
class ItemController : public Behaviour {
 public:
  static inline Ref<ItemController> instance;

  struct Slot {
    Ref<Object> object;
    Ref<Toggle> toggle;
    Ref<Image> picture;
    Ref<Object> quantity;
    Ref<Text> itemTotal;
  };
  struct Page {
    Ref<Object> container, heading, nextButton;
    // Takes the heading's place while one of the page's items is selected.
    Ref<Text> selectedHeading;
    Ref<ToggleGroup> toggles;
  };

  // By item id.
  std::array<Slot, kTotalNumberOfItems> items;
  std::array<Page, kBagPages> pages;
  Ref<Text> helpHeading, helpDes;

  void OnCreate() override;

  // Makes the page, every slot and the help show what the record holds.
  void Refresh();
  void ActivateKizunaBow() { Refresh(); }
  void ActivateOmegaTools();

  // The handler of every slot's toggle.
  void ItemButtonPressed(int itemID, bool on);
  void ItemNextButtonPressed();
  // Makes no sound, and switches the item's toggle off too.
  void DeselectItem(int itemID);
  // As if the player had let go of the selected item.
  void SwitchAllOff();
  // Takes one out of the bag, deselects the last one, and saves.
  void UseUp(int itemID);
  void SetSelectedHeading(int itemID, std::string words);

 private:
  void Select(int itemID);
  std::string PressItemCounter(bool inHub);
  void RefreshSlot(int itemID);
  void RefreshItemCounter();
  void RefreshHelp();
};

// Moves the gem tutorial's tip to that stage, while the tutorial is due.
void AdvanceGemTip(int stage);

}  // namespace nivalune
