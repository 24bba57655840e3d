/*
 * On desktops, assigns the Button's whole shortcut list once, at creation; elsewhere it stays
 * untouched.
 */
#include "core/navigation/keys_invoke_click.h"

#include "core/game_control.h"
#include "engine/ui/button.h"

namespace nivalune {

void KeysInvokeClick::OnCreate() {
  if (Gc().IsDesktop()) {
    object().Need<Button>().shortcuts = {Key::kSpace, Key::kReturn, Key::kXboxA};
  }
}

}  // namespace nivalune
