/*
 * Lays out, types and places the one bubble. Show stores the speaker and start time, sets the text
 * and calls FitLine once per line for the size. OnLateFrame then derives the visible letters and
 * the pop from the line's age, and carries the speaker's crown from world to screen to canvas for
 * PointAt, which relies on the size from FitLine.
 */
#include "world/speech_bubble.h"

#include <algorithm>

#include "core/tables/colors.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_search.h"

namespace nivalune {
namespace {

constexpr Color kSpeakerColors[kSpeakerCount] = {kDragonGreenChatColor, kZorineBlueChatColor,
                                                 kMsGold, kWpSalmon};

// In pixels of the canvas.
constexpr float kWidestLine = 500;
constexpr Vec2 kPadding{56, 40};
constexpr float kNarrowest = 130;
constexpr float kScreenMargin = 12;
constexpr float kTopBarHeight = 140;
constexpr float kTailLength = 24;
// The tail stays clear of the round corners.
constexpr float kTailInset = 46;
// From over a head to under the feet.
constexpr float kSpeakerHeight = 140;

constexpr float kPopSeconds = 0.12f;
constexpr float kPopFrom = 0.85f;

}  // namespace

void SpeechBubble::Show(Speaker speaker, std::string_view line) {
  speaker_ = speaker;
  shownAt_ = engine().clock.time();
  bubbleText->text = line;
  bubbleText->color = kSpeakerColors[speaker];
  bubbleText->visibleCharacters = 1;
  object().Show();
  FitLine();
}

void SpeechBubble::FitLine() {
  Widget& words = bubbleText->widget();
  words.size.x = kWidestLine;
  // A line that has to break is broken near its middle, and leaves no word by itself.
  const int lines = bubbleText->LineCount();
  constexpr float kTrim = 20;
  while (lines > 1 && bubbleText->LineCount() == lines) words.size.x -= kTrim;
  // Gives back the trim that added a line: two lines at 320 and three at 300 settle on 320.
  words.size.x += kTrim;
  words.size = bubbleText->MeasuredSize() + Vec2{1, 0};
  Widget::Of(object()).size = {std::max(words.size.x + kPadding.x, kNarrowest),
                               words.size.y + kPadding.y};
}

void SpeechBubble::OnLateFrame() {
  const double age = engine().clock.time() - shownAt_;
  // With 40 characters and a typeTime of 2, half a second shows 1 + 10 = 11. The count runs on
  // past the end of the line.
  bubbleText->visibleCharacters = 1 + int(bubbleText->CharacterCount() * age / typeTime);
  object().scale = Vec2{1, 1} * SmoothStep(kPopFrom, 1.f, float(age / kPopSeconds));

  // Without a talker the line is typed where the bubble last stood.
  if (const Talker* talker = Talker::of[speaker_]) {
    const Vec2 crown = talker->object().DrawnMatrix().Point(talker->crown);
    const Vec2 onScreen = camera->DrawnViewMatrix().Point(crown);
    PointAt(ToScreen(*object().parent()).Inverse().Point(onScreen));
  }
}

void SpeechBubble::PointAt(Vec2 crown) {
  const Rect screen = Widget::Of(*object().parent()).LocalRect();
  const Vec2 half = Widget::Of(object()).size / 2;
  const Vec2 least = screen.min + half + Vec2{kScreenMargin, kScreenMargin};
  const Vec2 most = screen.max - half - Vec2{kScreenMargin, kTopBarHeight};

  // most.y already allows for half the bubble, so the centre is compared: a crown at 100 with
  // half.y 40 puts it at 164 above, or at -104 below the feet.
  const bool above = crown.y + kTailLength + half.y <= most.y;
  const float y =
      above ? crown.y + kTailLength + half.y : crown.y - kSpeakerHeight - kTailLength - half.y;
  const Vec2 centre{std::clamp(crown.x, least.x, most.x), std::clamp(y, least.y, most.y)};
  object().position = centre;

  // kNarrowest makes half.x at least 65 and so reach at least 19, which keeps the clamp's bounds
  // in order.
  const float reach = half.x - kTailInset;
  tail->position = {std::clamp(crown.x - centre.x, -reach, reach), above ? -half.y : half.y};
  tail->scale = {crown.x > centre.x ? -1.f : 1.f, above ? 1.f : -1.f};
  tail->SetActive(screen.Grown(kSpeakerHeight).Contains(crown));
}

}  // namespace nivalune
