/*
 * Keeps the lists of cameras and drawables and turns them into visibility reports and frames. Draw
 * first rehearses some of what is out of sight, so that its textures are requested early, and then
 * renders one pass for each running camera from the lowest depth up, and a last pass for the
 * overlays. Screenshot takes the same path through Render with a window and painter of its own.
 * Culling and sorting work on scratch vectors that are refilled at each use.
 */
#include "engine/graphics/graphics.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/painter.h"
#include "engine/platform/window.h"

namespace nivalune {
namespace {

// An index has its turn in one frame of thirty: index 7 when framesDrawn_ is 23, 53, 83 and so on.
// A long list is thus spread evenly over the frames.
constexpr std::size_t kFramesToForeseeAll = 30;
// What lies further from every view than this many of its narrower sides is not read ahead, so
// that a long level does not hold the pictures of all that it holds. The camera takes more than
// a second to come so far, which leaves a turn to foresee it and frames to read it in.
constexpr float kNearInBreadths = 1;

}  // namespace

Graphics& graphics() { return engine().Get<Graphics>(); }

Vec2 ScreenPixels() {
  const ScreenSize& screen = engine().screen;
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

Sprite FindSprite(std::string_view name) { return graphics().sprites().Find(name); }
bool HasSprite(std::string_view name) { return graphics().sprites().Has(name); }
std::vector<Sprite> SpritesIn(std::string_view folder) {
  return graphics().sprites().InFolder(folder);
}
std::vector<Sprite> SpriteFrames(std::string_view stem) {
  return graphics().sprites().Frames(stem);
}

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

SpriteLibrary& Graphics::sprites() {
  // The index is read at the first request, and the flag is up before the reading starts.
  if (!std::exchange(indexRead_, true)) sprites_.ReadIndex(engine().options.assetsDir + "/art");
  return sprites_;
}

void Graphics::SetDevice(RenderDevice* device) {
  // Counting from 0 again keeps TurnToForesee false until the new painter has been through a
  // BeginFrame.
  framesDrawn_ = 0;
  painter_ = device ? std::make_unique<Painter>(*device) : nullptr;
}

Bitmap Graphics::Screenshot() {
  const ScreenSize size = engine().screen;
  if (!offscreen_ || offscreen_->picture() != PixelRect{0, 0, size.width, size.height}) {
    // The painter holds a reference to the window's device, so it has to go before the window
    // does.
    offscreenPainter_.reset();
    offscreen_.reset();
    offscreen_ = std::make_unique<Window>(Window::Offscreen{size});
    offscreenPainter_ = std::make_unique<Painter>(offscreen_->device());
    offscreenPainter_->textures().standIns = false;
  }
  // Screenshots are far apart in game time.
  offscreenPainter_->textures().MarkAllStale();
  offscreen_->BeginFrame();
  Render(*offscreenPainter_);
  return offscreen_->device().ReadPicture();
}

bool Graphics::TurnToForesee(std::size_t index) const {
  // Until a first frame has been drawn the painter does not know the screen.
  return painter_ && framesDrawn_ > 0 && (index + framesDrawn_) % kFramesToForeseeAll == 0;
}

void Graphics::Foresee(Sprite sprite, const Object& object) {
  // Rehearse uses painter_ unchecked, so call this only once TurnToForesee has said yes, which it
  // never does without a painter.
  Rehearse(object, {}, [&](const Affine&) {
    painter_->DrawSprite(sprite, Rect::Around({}, sprite.WorldSize()));
  });
}

void Graphics::BeginFrame() {
  for (Camera* camera : cameras_) camera->EndGlide();
}

void Graphics::ReportVisibility() {
  const std::vector<View>& views = Views();
  changed_.clear();
  // Changes are only gathered in this loop. The behaviours hear of them afterwards, because what
  // they do may add or remove drawables and so alter the list being walked.
  for (Drawable* drawable : drawables_) {
    // Most scenery has no other behaviour to tell.
    if (!drawable->reportsVisibility_ || drawable->object().behaviours().size() == 1) continue;
    const bool seen = Seen(*drawable, views);
    // The flag starts out false, so what begins out of sight reports nothing until it is first
    // seen. A drawable that stops running counts as unseen and reports that it left.
    if (std::exchange(drawable->reportedInView_, seen) != seen) changed_.push_back(drawable);
  }
  // Remove shuffles drawables_, so its order depends on what was destroyed before. Sorting by
  // serial keeps the order of the calls independent of that.
  std::ranges::sort(changed_, {}, [](const Drawable* d) { return d->object().serial(); });
  for (const Drawable* drawable : changed_) {
    drawable->object().Tell([seen = drawable->reportedInView_](Behaviour& behaviour) {
      seen ? behaviour.OnCameIntoView() : behaviour.OnLeftEveryView();
    });
  }
}

void Graphics::Draw() {
  if (!painter_) return;
  // Rehearsing works with the clip and screen height left by the last frame. It must come before
  // Render, whose BeginFrame resets the transform that it leaves behind.
  RehearseUnseen();
  Render(*painter_);
  ++framesDrawn_;
}

void Graphics::SceneUnloaded() {
  if (painter_) painter_->textures().MarkAllStale();
}

void Graphics::Add(Drawable& drawable) {
  drawable.slot_ = drawables_.size();
  drawables_.push_back(&drawable);
}

void Graphics::Remove(Drawable& drawable) {
  // The last drawable moves into the freed slot, which spares a search and a shift but not the
  // order. If the last one is itself being removed, the first two lines change nothing and
  // pop_back does the work.
  drawables_.back()->slot_ = drawable.slot_;
  drawables_[drawable.slot_] = drawables_.back();
  drawables_.pop_back();
}

const std::vector<Graphics::View>& Graphics::Views() {
  // Each call refills the same vector, so the reference holds only until the next one.
  // RehearseUnseen and Render take copies, since a Draw that asks InView comes back here.
  views_.clear();
  for (const Camera* camera : cameras_) {
    if (!camera->running()) continue;
    // upper_bound places a camera after those of equal depth, so that ties draw in the order of
    // making, in agreement with LastSeeing.
    const auto after = std::ranges::upper_bound(
        views_, camera->depth, {}, [](const View& view) { return view.camera->depth; });
    views_.insert(after, {camera, camera->WorldView()});
  }
  return views_;
}

bool Graphics::Seen(const Drawable& drawable, const std::vector<View>& views) {
  return Within(drawable, views, 0);
}

bool Graphics::Near(const Drawable& drawable) { return Near(drawable, Views()); }

bool Graphics::Near(const Drawable& drawable, const std::vector<View>& views) {
  return Within(drawable, views, kNearInBreadths);
}

bool Graphics::Within(const Drawable& drawable, const std::vector<View>& views, float reach) {
  if (!drawable.running()) return false;
  const std::optional<Rect> local = drawable.LocalBounds();
  // What has no bounds, or lies in screen space, counts as within reach even when there are no
  // views.
  if (!local || drawable.space != DrawSpace::kWorld) return true;
  const Object& object = drawable.object();
  const Rect bounds = object.WorldMatrix().Bounds(*local);
  return std::ranges::any_of(views, [&](const View& view) {
    // With a reach of 1, a view of 16 by 9 units takes in what lies up to 9 units beyond its
    // edges. A reach of 0 leaves the view as it is.
    const Vec2 size = view.world.Size();
    return view.camera->SeesLayer(object.layer) &&
           view.world.Grown(reach * std::min(size.x, size.y)).Overlaps(bounds);
  });
}

void Graphics::RehearseUnseen() {
  const std::vector<View> views = Views();
  for (std::size_t i = 0; i < drawables_.size(); ++i) {
    Drawable& drawable = *drawables_[i];
    // What gets past this line has bounds: without them a running drawable counts as seen, and one
    // that is not running is never near. LocalBounds can therefore be dereferenced below.
    if (!TurnToForesee(i) || Seen(drawable, views) || !Near(drawable, views)) continue;
    Rehearse(drawable.object(), drawable.LocalBounds()->Centre(),
             [&](const Affine& view) { drawable.Draw(*painter_, view); });
  }
}

void Graphics::Rehearse(const Object& object, Vec2 point,
                        const std::function<void(const Affine& view)>& draw) {
  const Camera* camera = Camera::LastSeeing(object.layer);
  if (!camera) return;
  Affine view = camera->DrawnViewMatrix();
  // Moves the view without changing its scale or turn, so that the painter does not cull the
  // object yet measures the texture detail it would need in sight. On a screen of 1920 by 1080, a
  // point at (2000, 300) shifts the origin by (-1040, 240).
  view.origin += ScreenPixels() / 2 - view.Point(object.DrawnMatrix().Point(point));
  painter_->SetTransform(view * object.DrawnMatrix());
  painter_->rehearsing = true;
  draw(view);
  painter_->rehearsing = false;
}

void Graphics::Render(Painter& painter) {
  painter.BeginFrame(ScreenPixels());
  const std::vector<View> views = Views();
  // A camera that clears hides all before it, whose pictures then need not even be loaded.
  std::size_t first = 0;
  for (std::size_t i = 0; i < views.size(); ++i) {
    // The last camera that clears wins. If none does, `first` stays 0 and all views are drawn.
    if (views[i].camera->clearColor) first = i;
  }
  for (const View& view : std::span(views).subspan(first)) {
    if (view.camera->clearColor) painter.Clear(*view.camera->clearColor);
    RenderPass(painter, view.camera);
  }
  // Coming last puts the overlays on top, and they are drawn even when no camera runs.
  RenderPass(painter, nullptr);
  painter.EndFrame();
}

void Graphics::RenderPass(Painter& painter, const Camera* camera) {
  const Affine worldView = camera ? camera->DrawnViewMatrix() : Affine{};
  const auto viewOf = [&](const Drawable& drawable) {
    return drawable.space == DrawSpace::kWorld ? worldView : Affine{};
  };
  const Rect screen{{}, ScreenPixels()};

  queue_.clear();
  for (Drawable* drawable : drawables_) {
    // Passes with a camera skip overlays, and the pass without one skips everything else. Overlays
    // therefore never meet the layer test below.
    if (!drawable->running() || (drawable->space == DrawSpace::kOverlay) != !camera) continue;
    const Object& object = drawable->object();
    if (camera && !camera->SeesLayer(object.layer)) continue;
    const Affine matrix = viewOf(*drawable) * object.DrawnMatrix();
    const std::optional<Rect> bounds = drawable->LocalBounds();
    // Tested in screen pixels with the drawn matrix, so it can differ from Seen, which goes by the
    // true positions.
    if (bounds && !matrix.Bounds(*bounds).Overlaps(screen)) continue;
    queue_.push_back({drawable->order, object.WorldZ(), object.serial(), drawable, matrix});
  }

  // The comparison goes on until no two drawables tie, because std::sort may swap equals and
  // drawables_ has no steady order. Two on the same object fall back on the order in which they
  // were added to it.
  std::ranges::sort(queue_, [](const Queued& a, const Queued& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    if (a.serial != b.serial) return a.serial < b.serial;
    const std::vector<Behaviour*>& added = a.drawable->object().behaviours();
    return std::ranges::find(added, a.drawable) < std::ranges::find(added, b.drawable);
  });
  for (const Queued& queued : queue_) {
    painter.SetTransform(queued.matrix);
    queued.drawable->Draw(painter, viewOf(*queued.drawable));
  }
}

}  // namespace nivalune
