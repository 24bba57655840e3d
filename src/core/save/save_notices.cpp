/*
 * Fills in and shows or hides the two save notices: one follows the current trouble text on every
 * frame, the other takes the set-aside name once at start, and an empty string hides either.
 */
#include "core/save/save_notices.h"

#include "core/game_control.h"
#include "engine/ui/text.h"

namespace nivalune {

void SaveTroubleNotice::OnFrame() {
  const std::string& trouble = Gc().SaveTrouble();
  if (trouble.empty()) {
    notice->Hide();
    return;
  }
  words->text = "Progress can't be saved: " + trouble;
  notice->Show();
}

void SetAsideNotice::OnStart() {
  const std::string name = Gc().TakeSetAsideSaveName();
  if (name.empty()) {
    notice->Hide();
    return;
  }
  words->text = "Your save could not be read. It is kept as " + name + ".\nA new game has begun.";
  notice->Show();
}

}  // namespace nivalune
