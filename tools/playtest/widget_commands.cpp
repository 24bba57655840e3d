#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_search.h"
#include "playtest/commands.h"

namespace nivalune {
namespace {

// Names repeat, so a path of parents may come first: "Girl3/Canvas/ChatButton".
void CollectShown(const Object& parent, const std::string& path, std::vector<Object*>& found) {
  if (Object* match = parent.Find(path); match && match->shown()) {
    found.push_back(match);
  }
  for (const Object* child : parent.children()) {
    if (child->shown()) CollectShown(*child, path, found);
  }
}

Vec2 Middle(const Object& object) {
  const Widget* widget = Widget::On(object);
  return ToScreen(object).Point(widget ? widget->LocalRect().Centre() : Vec2{});
}

// Why a tap on its middle would miss it; empty when it would not.
std::string Obstacle(Object& target) {
  const Vec2 middle = Middle(target);
  if (!ScreenRect().Contains(middle)) return "it is off the screen";
  const Object* hit = HitAt(middle).object;
  if (IsWithin(hit, &target)) return "";
  // What takes no presses itself is reached through its parents, or lies in the world.
  if (!RunningPart<Pressable>(target) && (!hit || IsWithin(&target, hit))) return "";
  return hit ? fmt::format("\"{}\" covers it", hit->Path()) : "it takes no presses now";
}

std::string BringIntoReach(Object& target) {
  ScrollView* view = target.parent()->GetInParents<ScrollView>();
  if (!view) return Obstacle(target);
  const float before = view->NormalizedPosition();
  // Also where it is: a list that glides takes no click.
  view->SetNormalizedPosition(before);
  const bool inWindow =
      ToScreen(view->object()).Bounds(view->widget().LocalRect()).Contains(Middle(target));
  if (inWindow && Obstacle(target).empty()) return "";
  view->ScrollTo(target);
  const std::string obstacle = Obstacle(target);
  if (!obstacle.empty()) view->SetNormalizedPosition(before);
  return obstacle;
}

void TapNamed(Playtest& playtest, const std::string& name, std::string (*reach)(Object&)) {
  std::vector<Object*> candidates;
  CollectShown(playtest.game.stage.scene(), name, candidates);
  CollectShown(playtest.game.stage.lasting(), name, candidates);
  std::string obstacle = "nothing of that name is shown";
  for (Object* candidate : candidates) {
    obstacle = reach(*candidate);
    if (obstacle.empty()) return playtest.Tap(Middle(*candidate));
  }
  throw ScriptError(obstacle);
}

void Click(Playtest& playtest, Arguments& arguments) {
  TapNamed(playtest, arguments.Rest(), BringIntoReach);
}

// Scrolls nothing, so it shows what a drag has brought into sight.
void Hit(Playtest& playtest, Arguments& arguments) {
  TapNamed(playtest, arguments.Rest(), Obstacle);
}

}  // namespace

void AddWidgetCommands(Playtest& playtest) {
  playtest.AddCommand("click", Click);
  playtest.AddCommand("hit", Hit);
}

}  // namespace nivalune
