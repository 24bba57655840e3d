#pragma once

#include <fstream>

#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "support/run_scene_test.h"
#include "world/speech_bubble.h"

namespace nivalune {

// The story's levels, played by their replays while what is said is noted.
class StoryTest : public RunSceneTest {
 protected:
  std::vector<std::string> said;

  // The lines of a level's solution that begin with `command`.
  static std::vector<std::string> ReplayLines(int level, std::string_view command) {
    std::ifstream file(fmt::format("{}/test-data/replays/{:03}.txt", ProgramFolder(), level));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with(command)) lines.push_back(line);
    }
    return lines;
  }

  void BeginReplay(int level) {
    Open(level);
    for (const std::string& press : ReplayLines(level, "at ")) Play(press);
  }

  // Notes each line, and fails on one that covers a danger or goes before it is all shown.
  bool ListenUntil(const std::function<bool()>& condition, double seconds = 600) {
    std::string line, read;
    return WaitFor(
        [&] {
          const SpeechBubble* bubble = SpeechBubble::instance;
          const bool shown = bubble && bubble->object().shown();
          if (!line.empty() && (!shown || bubble->bubbleText->text != line)) {
            if (!Her().dead) {
              EXPECT_EQ(read, line) << "was cut short";
            }
            line.clear();
          }
          if (shown) {
            line = bubble->bubbleText->text;
            read = bubble->bubbleText->ShownText();
            if (said.empty() || said.back() != line) said.push_back(line);
            const Rect box =
                ToScreen(bubble->object()).Bounds(Widget::Of(bubble->object()).LocalRect());
            if (const std::string danger = DangerIn(box); !danger.empty()) {
              ADD_FAILURE() << danger << " under \"" << line << '"';
            }
          }
          return condition();
        },
        seconds);
  }

  // True if it is over by the key.
  bool ListenToTheEnd() {
    return ListenUntil([] { return Her().dead || Her().gotKey; }) && !Her().dead;
  }

  static float TimeScale() { return engine().clock.timeScale; }
};

}  // namespace nivalune
