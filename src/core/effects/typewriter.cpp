/*
 * Types a line out in two ways: a routine appends each character when it falls due, or every frame
 * works out the visible beginning from the time elapsed. Either way the Text is emptied first and
 * the whole line is kept in `completeText`.
 */
#include "core/effects/typewriter.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"

namespace nivalune {

void TypeWriterText::Restart() {
  completeText.reset();
  OnEnable();
}

void TypeWriterText::OnEnable() {
  // Otherwise an earlier routine would go on appending to the same Text.
  typeCo_.Stop();
  std::string shown = std::exchange(object().Need<Text>().text, {});
  if (!completeText) completeText = std::move(shown);
  typeCo_ = StartRoutine(PlayText(*completeText));
}

// Each character has its moment on the clock, so a long line is not slowed to one a frame.
Routine TypeWriterText::PlayText(std::string line) {
  Text& widget = object().Need<Text>();
  const Clock& clock = engine().clock;
  // Twenty characters over 1 s fall due 0.05 s apart. The lower limit of 1 keeps an empty line
  // from dividing by zero.
  const double secsToWait = fadeInDuration / std::max(CountCharacters(line), 1);
  double due = clock.time();
  for (size_t offset = 0; offset < line.size();) {
    const size_t start = offset;
    NextCharacter(line, offset);
    widget.text.append(line, start, offset - start);
    due += secsToWait;
    while (clock.time() < due) co_await NextFrame();
  }
}

void TypeWriterTextCPS::Restart() {
  std::string shown = std::exchange(object().Need<Text>().text, {});
  if (!completeText) completeText = std::move(shown);
  elapsedTime_ = 0;
}

void TypeWriterTextCPS::OnFrame() {
  if (!completeText) return;
  elapsedTime_ += engine().clock.delta();
  // The added 1 shows the first character at once: at 60 a second, 31 are out after 0.5 s.
  const int count = static_cast<int>(elapsedTime_ * charsPerSecond) + 1;
  object().Need<Text>().text = FirstCharacters(*completeText, count);
}

}  // namespace nivalune
