/*
 * Builds the parts of a talking panel: a hidden group that fades, a box that holds a portrait and
 * its words, and a continue button. The functions return what they made, so the caller can fill
 * and wire it further.
 */
#include "scenes/hub/dialogue.h"

#include "core/effects/fades.h"
#include "hub/grid/tip.h"
#include "hub/panels/story_panels.h"
#include "scenes/hub/portrait.h"

namespace nivalune {

Object& AddFadingPanel(Parent canvas, std::string name, float seconds) {
  Object& panel = Hidden(AddGroup(canvas, std::move(name))).object();
  panel.Add<FadeCanvasGroup>(seconds);
  return panel;
}

Text& AddSpeech(Parent parent, std::string name, const Place& place, int girlID,
                std::string words) {
  auto& panel = AddPanel(parent, name + "Box", place);
  // The height of 0 has no effect: a portrait takes its width for both sides, so this one is 152
  // by 152.
  AddPortrait(panel, "Speaker", {116, 24, 152, 0, Align::kTopLeft}).Dress(girlID);
  return AddBody(panel, std::move(name), Inset(42, 62, 38, 36), ForThisDevice(std::move(words)),
                 {.size = 30, .align = Align::kLeft});
}

LabelledButton AddContinueButton(StoryPanel& panel, const Place& place, std::string text) {
  const LabelledButton button =
      AddLabelledButton(panel, "ContinueButton", place,
                        {.text = std::move(text),
                         .onClick = Bind(panel, &StoryPanel::ReturnToGame),
                         .shortcuts = {Key::kSpace, Key::kReturn, Key::kXboxA},
                         .textSize = 34});
  // The panel keeps the hidden button, while the caller gets it together with its label.
  panel.continueButton = Hidden(button.button).object();
  return button;
}

}  // namespace nivalune
