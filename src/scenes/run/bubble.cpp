/*
 * Builds a hidden speech bubble of panel, tail and text on a canvas for the given camera, and
 * makes it reachable through SpeechBubble::instance.
 */
#include "scenes/run/bubble.h"

#include "scenes/kit/basics.h"
#include "scenes/run/draw_order.h"
#include "world/speech_bubble.h"

namespace nivalune {

void BuildSpeechBubble(Object& scene, Camera& camera) {
  // Dark, because the speakers' colours are all light.
  constexpr Color kNight = Color::Hex(0x33286B);
  auto& canvas = AddCanvas(scene, "BubbleCanvas", {.order = kOrderBubble, .camera = &camera});
  auto& body = Hidden(AddPanel(canvas, "Bubble", {0, 0, 200, 80}, "Ui/bubble", kNight));
  body.blocksPresses = false;

  auto& bubble = body.object().Add<SpeechBubble>();
  bubble.camera = camera;
  bubble.tail = AddPicture(body, "Tail", {}, "Ui/bubbleTail", {.color = kNight}).object();
  Widget::Of(*bubble.tail).pivot = {0.5f, 0.72f};
  bubble.bubbleText =
      AddLabel(body, "BubbleText", {0, 3}, "", {.size = 32, .outline = kClear, .wrap = true});
  bubble.bubbleText->style.minSize = 0;
  // Set last, so that whoever reaches the bubble this way finds its camera, tail and text in
  // place.
  SpeechBubble::instance = bubble;
}

}  // namespace nivalune
