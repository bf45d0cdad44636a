/*
 * Draws a frame in steps: Collect walks the scene tree and records drawables with their inherited
 * state, a sort orders them, and the cameras paint those they show into the draw list. Canvas
 * entries without a camera are painted last, and not at all when a single camera is asked for. The
 * finished list goes to the GL device. BeginDrawing must come first, as it gives the area to draw
 * into; the frame is then presented or read back.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/host/host.h"
#include "engine/render/batch/gl_device.h"
#include "engine/render/bounds.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"

namespace Pelagon {
namespace {

// Enough for the glyph atlas to grow to its full size and then be emptied once.
constexpr int kMaxRepaints = 3;

// Turns the scene into a draw list, and that into a picture.
class SceneDrawer {
 public:
  FrameStats Draw(Rect area, Ref<Camera> only) {
    _entries.clear();
    Collect(Scene::Current().Root(), {});
    // Stable, so drawables of equal order stay in tree order, with parents before children.
    std::ranges::stable_sort(_entries, {}, [](const Entry& entry) { return entry.state.sortingOrder; });

    const std::vector<Ref<Camera>> cameras = only ? std::vector{only} : Camera::All();
    for (int repaints = 0;; ++repaints) {
      _list.Begin(CurrentHost().ScreenSize());
      for (const Ref<Camera>& camera : cameras) PaintCamera(*camera);
      if (!only) PaintOverlay();
      // Painting is what fills the glyph atlas, so a full one shows only afterwards. The atlas is
      // then restarted and the whole list painted again, up to four paintings in all.
      if (!_list.Glyphs().IsFull() || repaints == kMaxRepaints) break;
      _list.Glyphs().Restart();
    }
    _list.Finish();

    const FrameStats stats{_device.Draw(_list, area), static_cast<int>(_list.Quads().size()),
                           _list.Overdraw()};
    for (const Ref<Camera>& camera : cameras) {
      // Handlers run once the drawing is done. One may destroy a later camera, so each reference
      // is checked again.
      if (camera) camera->onDrawn.Raise();
    }
    return stats;
  }

 private:
  struct Entry {
    Drawable* drawable;
    int layer;
    DrawState state;
  };

  // The state is passed by value: changes reach the children but not the siblings.
  void Collect(const SceneObject& object, DrawState state) {
    const int components = object.ComponentCount();
    for (int i = 0; i < components; ++i) {
      const Component& component = *object.ComponentAt(i);
      // All components alter the state before any drawable is recorded, so their order relative to
      // the drawables doesn't matter.
      if (component.IsLive()) component.AlterDrawState(state);
    }
    if (state.hidden) return;

    // Zero alpha skips this object's drawables but not its children, whose components can still
    // alter the state. Hidden, above, cuts off the whole branch.
    for (int i = 0; i < components && state.alpha > 0; ++i) {
      Drawable* drawable = object.ComponentAt(i)->AsDrawable();
      if (!drawable || !drawable->IsLive() || drawable->Alpha() <= 0) continue;
      _entries.push_back({drawable, object.Layer(), state});
      if (!drawable->HasOwnSortingOrder()) continue;
      // Applies to this entry alone; children inherit the unchanged `state`.
      _entries.back().state.sortingOrder = drawable->SortingOrder();
      _entries.back().state.clip.reset();
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
      const SceneObject& child = *object.Child(i);
      if (child.ActiveSelf()) Collect(child, state);
    }
  }

  void PaintCamera(const Camera& camera) {
    const Rect pixels = Intersection(camera.PixelRect(), Rect::Between(Vec2(0), _list.ScreenSize()));
    if (camera.Background()) _list.Fill(pixels, *camera.Background());
    // Without perspective, nothing is too near.
    const float near = camera.IsOrthographic() ? -camera.Far() : camera.Near();
    Paint({camera.WorldToScreenMatrix(), pixels, near, camera.Far()}, [&](const Entry& entry) {
      // A canvas is shown by its own camera, whatever the layer. Otherwise the object's layer
      // picks a bit: layer 3 needs 8 in the mask.
      return entry.state.inCanvas ? entry.state.camera.Get() == &camera
                                  : (camera.LayerMask() >> entry.layer & 1) != 0;
    });
  }

  void PaintOverlay() {
    // The identity matrix means that these canvases are laid out in screen pixels, and the
    // infinite range accepts any depth.
    Paint({Mat4(1), Rect::Between(Vec2(0), _list.ScreenSize()), -INFINITY, INFINITY},
          [](const Entry& entry) { return entry.state.inCanvas && !entry.state.camera; });
  }

  template <class Filter>
  void Paint(const View& view, Filter shows) {
    for (const Entry& entry : _entries) {
      if (!shows(entry)) continue;
      // A new painter for each drawable, so that no matrix, blend or tint carries over to the
      // next.
      Painter painter(_list, view, *entry.drawable, entry.state);
      Guarded([&] { entry.drawable->Draw(painter); });
    }
  }

  std::vector<Entry> _entries;
  DrawList _list;
  GlDevice& _device = Service<GlDevice>();
};

}  // namespace

FrameStats Renderer::DrawFrame() {
  const Rect area = CurrentHost().BeginDrawing();
  const FrameStats stats = Service<SceneDrawer>().Draw(area, nullptr);
  CurrentHost().Present();
  return stats;
}

Bitmap Renderer::Capture(Ref<Camera> camera) {
  const Rect area = CurrentHost().BeginDrawing();
  Service<SceneDrawer>().Draw(area, camera);
  return GlDevice::ReadBack(area);
}

void Renderer::SaveScreenshot(const std::string& pngPath) {
  FileSystem().Write(pngPath, Capture().EncodePng());
}

}  // namespace Pelagon
