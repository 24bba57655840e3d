#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget_search.h"
#include "playtest/screen_contents.h"
#include "runner/flow/level_tables.h"
#include "runner/flow/run_manager.h"
#include "runner/lead_runner.h"
#include "runner/tags.h"
#include "scenes/run/level_map.h"
#include "support/game_test.h"
#include "support/level_sketch.h"

namespace nivalune {

// The real Run scene on stand-in levels. The scenes that it leads to are empty.
class RunSceneTest : public GameTest {
 protected:
  static constexpr const char* kFloor = "ground -10 -5 120 1;";

  // Every level becomes a floor with the sketch on it.
  void UseLevels(const std::string& sketch = "") {
    Stage& stage = Game().game.stage;
    for (const char* scene : {"Girls", "MarathonMode", "Ending", "Infinity", "Shop", "Battle"}) {
      stage.AddScene(scene, [](Object&) {});
    }
    dataFolder.Write("level.tmx", MapFromSketch(kFloor + sketch));
    for (int level = 1; level <= kFinalLevel; ++level) {
      ReplaceLevelFile(level, dataFolder.Path() / "level.tmx");
    }
  }

  void Open(int level) {
    Play(fmt::format("set selectedGirlID {}\nload Run", level));
    Game().Frame();
  }

  bool WaitFor(const std::function<bool()>& condition, double seconds = 40) {
    return Game().RunUntil(condition, seconds);
  }
  bool WaitForText(const std::string& text) {
    return WaitFor([&] { return std::ranges::count(ShownTexts(), text) > 0; });
  }
  // Until the scene is left or loaded again, and the next one has started.
  void WaitForNextScene() {
    const Ref<RunManager> before = RunManager::instance;
    ASSERT_TRUE(WaitFor([&] { return !before; }));
    Game().Frame();
  }

  // Puts the key in her way once she is past `x`, and waits for her to take it.
  void ReachKey(float x = -4) {
    ASSERT_TRUE(WaitFor([&] { return Her().grounded && Her().Position().x > x; }));
    const int level = Manager().level;
    Manager().key->SetWorldPosition(Her().Position() + Vec2{1, 0.02f});
    ASSERT_TRUE(WaitFor([&] { return Her().gotKey || Manager().level != level; }, 2));
  }

  void DieAndWaitForPanel() {
    ASSERT_TRUE(WaitFor([] { return Her().dead; }));
    Wait(3);
  }

  // Those of the game-over panel and the top bar, without their common ending.
  static std::vector<std::string> Buttons() {
    std::vector<std::string> names = PressableNames();
    for (std::string& name : names) name.erase(name.rfind("Button"));
    return names;
  }

  // The tag of a shown danger whose middle lies in that part of the screen, if any. Flyers and
  // fireballs stand for their middle, the rest for their feet.
  static std::string DangerIn(const Rect& screenBox, const Object& parent) {
    static constexpr const char* kFlying[] = {kTagPunky, kTagFireball, kTagBird, kTagSpikedPlatform,
                                              kTagInfinity};
    static constexpr const char* kStanding[] = {kTagSpikey, kTagRockEye, kTagWalker, kTagPlant};
    const Camera& camera = *Camera::Main();
    const Vec2 up{0, 0.4f * ScreenRect().Height() / (2 * camera.size)};
    for (const Object* child : parent.children()) {
      if (!child->shown()) continue;
      const Vec2 at = camera.WorldToScreen(child->WorldPosition());
      if ((std::ranges::count(kFlying, child->tag) != 0 && screenBox.Contains(at)) ||
          (std::ranges::count(kStanding, child->tag) != 0 && screenBox.Contains(at + up))) {
        return child->tag;
      }
      if (std::string found = DangerIn(screenBox, *child); !found.empty()) return found;
    }
    return "";
  }
  static std::string DangerIn(const Rect& screenBox) {
    return DangerIn(screenBox, engine().stage.scene());
  }

  static LeadRunner& Her() { return *LeadRunner::present; }
  static RunManager& Manager() { return *RunManager::instance; }
};

}  // namespace nivalune
