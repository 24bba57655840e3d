/*
 * Builds two notices about saving, each from a holder object, a component on that holder, and a
 * panel beneath it with a warning badge and an empty label. The component receives the label as
 * its words and the panel as its notice. Because it sits on the holder, hiding the panel does not
 * deactivate the object that the component itself lives on.
 */
#include "core/save/save_notices.h"

#include "scenes/kit/kit.h"
#include "scenes/top_bar/top_bar.h"

namespace nivalune {
namespace {

constexpr float kNoticeWidth = 660;

// Presses go through a notice to whatever lies beneath it.
Image& AddNoticePanel(Object& parent, const std::string& name, const Place& place,
                      Picture picture) {
  Image& panel = AddPanel(parent, name, place, picture);
  panel.blocksPresses = false;
  return panel;
}

void AddWarningBadge(Object& panel) {
  Image& badge =
      AddPicture(panel, "Badge", {6, 0, 44, 44, Align::kLeft, Align::kLeft}, "Ui/roundRed");
  AddPicture(badge, "Mark", {0, 2, 28}, "Ui/alert");
}

}  // namespace

// The distance from the top is given as a positive number and negated below, since y grows
// upwards.
void AddSaveTroubleNotice(Object& parent, float top) {
  Object& holder = AddNode(parent, "SaveTrouble");
  auto& watch = holder.Add<SaveTroubleNotice>();
  Image& pill = AddNoticePanel(holder, "SaveTroubleNotice",
                               {0, -top, kNoticeWidth, 54, Align::kTop, Align::kTop}, "Ui/pill");
  AddWarningBadge(pill.object());
  // The text is 660 - 84 = 576 wide and moved 26 to the right, clear of the badge, which ends at 6
  // + 44 = 50.
  watch.words =
      AddLabel(pill, "Words", {26, 2, kNoticeWidth - 84, 0}, "", {.size = 24, .color = kCream});
  watch.notice = pill.object();
}

void AddSetAsideNotice(Object& parent, float top) {
  Object& holder = AddNode(parent, "SetAside");
  auto& tell = holder.Add<SetAsideNotice>();
  Image& panel =
      AddNoticePanel(holder, "SetAsideNotice",
                     {0, -top, kNoticeWidth, 150, Align::kTop, Align::kTop}, "Ui/panelDark");
  AddWarningBadge(panel.object());
  tell.words = AddBody(panel, "Words", {28, 0, kNoticeWidth - 110, 110}, "",
                       {.size = 26, .color = kCream, .align = Align::kLeft});
  tell.notice = panel.object();
}

}  // namespace nivalune
