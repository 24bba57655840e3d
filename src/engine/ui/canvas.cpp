/*
 * Places canvases and draws their widgets, carrying one WidgetState down the object tree. On the
 * way to a child the state takes the parent's AffectChildren, the child's matrix and then the
 * child's own Affect. Inherit does this for the line of parents above one object and WalkFrom for
 * the branch below it, so a change to one order must be made in both. A walk stops at nested
 * canvases, which draw themselves and start from StateOf. Place must come first, since it makes a
 * canvas known to RootOf.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/engine.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/painter.h"
#include "engine/ui/widget_events.h"

namespace nivalune {
namespace {

struct RunningCanvases : System {
  // After the late steps, when the cameras stand still.
  void ReportVisibility() override {
    for (Canvas* canvas : all) canvas->Place();
  }

  std::vector<Canvas*> all;
};

void ApplyParts(const Object& object, void (WidgetPart::*affect)(WidgetState&) const,
                WidgetState& state) {
  const Widget* widget = Widget::On(object);
  if (!widget) return;
  for (const WidgetPart* part : widget->parts()) {
    if (part->enabled()) (part->*affect)(state);
  }
}

void HandDown(const Object& parent, WidgetState& state) {
  ApplyParts(parent, &WidgetPart::AffectChildren, state);
  state.look = {};
}

Affine DrawnLocalMatrix(const Object& object) {
  Affine local = object.LocalMatrix();
  local.origin += object.drawOffset;
  return local;
}

// Widgets this many clips away, such as the rows of a list that scrolls, are read ahead.
constexpr float kForeseenInClips = 1;

// A widget without a margin is never culled.
bool IsOutOfSight(const Widget& widget, const WidgetState& state) {
  return widget.cullMargin &&
         !state.toScreen.Bounds(widget.LocalRect().Grown(*widget.cullMargin)).Overlaps(state.clip);
}

// As if it were in the middle of the screen, so that the painter culls none of it.
std::optional<WidgetState> Foreseen(const Widget& widget, const WidgetState& state) {
  const Rect bounds = state.toScreen.Bounds(widget.LocalRect());
  const Vec2 clip = state.clip.Size();
  // For a clip of 600 x 400 the reach is 600 pixels, the longer side.
  if (!bounds.Overlaps(state.clip.Grown(kForeseenInClips * std::max(clip.x, clip.y)))) return {};
  WidgetState foreseen = state;
  foreseen.toScreen.origin += ScreenPixels() / 2 - bounds.Centre();
  foreseen.clip = ScreenRect();
  return foreseen;
}

Affine WorldToScreen(const Object& object) {
  const Camera* camera = Camera::LastSeeing(object.layer);
  return camera ? camera->DrawnViewMatrix() * object.DrawnMatrix() : object.DrawnMatrix();
}

}  // namespace

Rect ScreenRect() { return {{}, ScreenPixels()}; }

void Canvas::OnEnable() {
  engine().Get<RunningCanvases>().all.push_back(this);
  // From the first canvas on there are events to hand out.
  widgetEvents();
  Place();
}

void Canvas::OnDisable() { std::erase(engine().Get<RunningCanvases>().all, this); }

float Canvas::ScreenScale() const {
  const Vec2 ratio = ScreenPixels().Scaled({1 / referenceSize.x, 1 / referenceSize.y});
  // The smaller ratio fits the whole reference: 1080 x 2400 against 720 x 1280 gives 1.5 and
  // 1.875, so 1.5. With a match of 0.5 it would be about 1.68.
  if (!match) return std::min(ratio.x, ratio.y);
  return std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match);
}

Affine Canvas::ScreenMatrix() const {
  const float scale = ScreenScale();
  return {{scale, 0}, {0, scale}, ScreenPixels() / 2};
}

void Canvas::Place() {
  Widget& widget = Widget::Of(object());
  // Must precede RootOf, which finds canvases by this pointer and would otherwise return null for
  // a canvas that has none above it.
  widget.canvas_ = this;
  const Canvas& root = *RootOf(object());
  space = root.where_ == Space::kWorld ? DrawSpace::kWorld
          : root.camera                ? DrawSpace::kScreen
                                       : DrawSpace::kOverlay;
  if (where_ == Space::kWorld) return;
  // A nested canvas has no screen placement of its own.
  if (&root != this) return widget.FillParent();

  // In canvas units: 1080 x 2400 at a scale of 1.5 is 720 x 1600.
  widget.size = ScreenPixels() / ScreenScale();
  // Undoes the camera's view, and below the parent's matrix, so that applying both again ends at
  // the screen matrix.
  Affine local = camera ? camera->DrawnViewMatrix().Inverse() * ScreenMatrix() : ScreenMatrix();
  if (const Object* parent = object().parent()) local = parent->DrawnMatrix().Inverse() * local;
  // Splits the matrix into the object's own fields, which holds as long as it has no skew or
  // mirroring. Each Place overwrites what was set here from elsewhere.
  object().position = local.origin;
  object().scale = {local.xAxis.Length(), local.yAxis.Length()};
  object().rotation = Degrees(std::atan2(local.xAxis.y, local.xAxis.x));
}

const Canvas* Canvas::RootOf(const Object& object) {
  const Canvas* root = nullptr;
  for (const Object* above = &object; above; above = above->parent()) {
    const Widget* widget = Widget::On(*above);
    // Goes on after a hit, so the last one found is the outermost.
    if (widget && widget->canvas_) root = widget->canvas_;
  }
  return root;
}

WidgetState Canvas::StateOf(const Object& object) {
  const Canvas* root = RootOf(object);
  const Object& top = root ? root->object() : object;
  const bool onScreen = root && root->where_ == Space::kScreen;
  return Inherit(object, top, onScreen ? root->ScreenMatrix() : WorldToScreen(top));
}

WidgetState Canvas::Inherit(const Object& object, const Object& top, const Affine& toScreen) {
  WidgetState state{.clip = ScreenRect()};
  if (const Object* parent = object.parent()) {
    // Climbs past `top` to the end of the tree, so that tints and greying from above the canvas
    // count too. The matrices gathered up there are dropped when `top` takes `toScreen`.
    state = Inherit(*parent, top, toScreen);
    HandDown(*parent, state);
  }
  state.toScreen = &object == &top ? toScreen : state.toScreen * DrawnLocalMatrix(object);
  ApplyParts(object, &WidgetPart::Affect, state);
  return state;
}

void Canvas::Walk(const Visit& visit) const {
  WalkFrom(object(), StateOf(object()), visit, nullptr);
}

void Canvas::WalkFrom(const Object& object, WidgetState state, const Visit& visit,
                      const Visit* culled, bool foreseeing) const {
  if (const Widget* widget = Widget::On(object)) {
    if (culled && (!object.active() || IsOutOfSight(*widget, state))) {
      // Leaves out the whole branch, not just this widget.
      return (*culled)(*widget, state);
    }
    visit(*widget, state);
  }
  HandDown(object, state);
  for (const Object* child : object.children()) {
    const Widget* widget = Widget::On(*child);
    // Walk passes neither, so there a hidden child is skipped even if it is marked as foreseen.
    const bool foreseen = widget && widget->foreseen && (culled || foreseeing);
    // Below a branch that is shown, or that is walked as if it were, `active` is being shown.
    if ((!child->active() && !foreseen) || (widget && widget->canvas_)) continue;
    // A copy for each child, so that siblings do not see each other's changes.
    WidgetState own = state;
    own.toScreen = state.toScreen * DrawnLocalMatrix(*child);
    ApplyParts(*child, &WidgetPart::Affect, own);
    WalkFrom(*child, own, visit, culled, foreseeing);
  }
}

// The view goes unused because the matrices from StateOf already lead to screen pixels.
void Canvas::Draw(Painter& painter, const Affine&) {
  const Visit draw = [&painter](const Widget& widget, const WidgetState& state) {
    // Skips this widget alone; the walk still goes on to its children.
    if (widget.parts().empty() || state.tint.a <= 0) return;
    const Rect rect = widget.LocalRect();
    painter.SetTransform({});
    painter.PushClip(state.clip);
    for (WidgetPart* part : widget.parts()) {
      // Set again for each part, in case the one before changed it.
      painter.SetTransform(state.toScreen);
      if (part->enabled()) part->Draw(painter, rect, state);
    }
    painter.PopClip();
  };
  const Visit foresee = [&](const Widget& widget, const WidgetState& state) {
    // What is foreseen from the first is read with what is shown then, as a scene loads.
    const bool now = !drawn_ && !widget.object().active();
    // Widgets that count as `now` do not ask for a turn; the others wait until graphics grants
    // one.
    if (painter.rehearsing || (!now && !graphics().TurnToForesee(widget.object().serial()))) {
      return;
    }
    const std::optional<WidgetState> foreseen = Foreseen(widget, state);
    if (!foreseen) return;
    painter.rehearsing = true;
    if (now) painter.rehearsed = TextureCache::Need::kWithNow;
    // Without `culled` nothing is left out for being out of sight, and no further rehearsal starts
    // inside this one.
    WalkFrom(widget.object(), *foreseen, draw, nullptr, true);
    // Both fields go back before the walk resumes, since it draws for real with the same painter.
    painter.rehearsing = false;
    painter.rehearsed = TextureCache::Need::kSoon;
  };
  WalkFrom(object(), StateOf(object()), draw, &foresee);
  // Set only after the walk, so that every hidden widget met in the first drawing counts as `now`.
  drawn_ = true;
}

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> canvases = engine().Get<RunningCanvases>().all;
  // The sort below reads the depth of the camera it looks up without a null check, so canvases
  // that no camera sees must go first.
  std::erase_if(canvases, [](const Canvas* canvas) {
    return canvas->space != DrawSpace::kOverlay && !Camera::LastSeeing(canvas->object().layer);
  });
  std::ranges::sort(canvases, {}, [](const Canvas* canvas) {
    const Object& object = canvas->object();
    const float depth = canvas->space == DrawSpace::kOverlay
                            ? std::numeric_limits<float>::infinity()
                            : Camera::LastSeeing(object.layer)->depth;
    // Overlays have infinite depth and so come last, on top. At equal depth and order the larger z
    // is drawn earlier: 5 sorts as -5, before 2 as -2. The serial settles ties, which keeps the
    // order the same from frame to frame.
    return std::tuple(depth, canvas->order, -object.WorldZ(), object.serial());
  });
  return canvases;
}

}  // namespace nivalune
