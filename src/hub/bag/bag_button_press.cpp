/*
 * Keeps the bag panel, its help, the two top-bar buttons and GameControl's flags in step by
 * sending every opening and closing through SetOpen. That always closes the help and lets go of
 * the selected item first, so the bag opens in the same state each time.
 */
#include "hub/bag/bag_button_press.h"

#include "core/audio/sound_manager.h"
#include "core/game_control.h"
#include "engine/scene/object.h"
#include "hub/bag/item_controller.h"

namespace nivalune {

void BagButtonPress::OnSceneLoaded(const std::string&) {
  // The panel is still showing while its flag says closed, so the objects are brought back in line
  // with the flag.
  if (bagPanel->active() && !Gc().bagPanelOpen) SetOpen(false);
}

void BagButtonPress::BagButtonPressed(bool playSound) {
  const bool open = !Gc().bagPanelOpen;
  SetOpen(open);
  if (playSound) PlaySound(open ? Sound::openPack : Sound::closePack);
  // In the early chapters the help opens by itself. SetOpen has just closed it, so this toggle can
  // only open it.
  if (open && Gd().gameLevelReached <= kChapterArise) HelpButtonPressed();
  AdvanceGemTip(1);
}

void BagButtonPress::SetOpen(bool open) {
  SetHelpOpen(false);
  ItemController::instance->SwitchAllOff();
  Gc().bagPanelOpen = Gc().helpButtonActive = open;
  bagPanel->SetActive(open);
  helpButton->SetActive(open);
  TopBar::current->bagButtonOpen->SetActive(!open);
  TopBar::current->bagButtonClose->SetActive(open);
  ItemController::instance->Refresh();
}

void BagButtonPress::HelpButtonPressed() {
  SetHelpOpen(!Gc().helpPanelActive);
  PlaySound(Gc().helpPanelActive ? Sound::openPanel : Sound::closePanel);
}

void BagButtonPress::SetHelpOpen(bool open) {
  Gc().helpPanelActive = open;
  helpPanel->SetActive(open);
}

}  // namespace nivalune
