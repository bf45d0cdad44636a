/*
 * Fits a camera to a wanted aspect ratio by shrinking its viewport and leaving black bars. A
 * refresh first blanks the camera and has it draw black over the whole screen; the drawn event
 * then restores its look and sets the fitted viewport.
 */
#include "framework/dormant/scene_components/camera_adapter.h"

#include "engine/dormant/rect_collider.h"
#include "engine/host/host.h"
#include "engine/render/renderer.h"

namespace Pelagon {
namespace {

constexpr float kAspectTolerance = 0.01f;
constexpr Rect kWholeScreen{0, 0, 1, 1};

float ScreenAspect() {
  const Vec2 screen = CurrentHost().ScreenSize();
  return screen.x / screen.y;
}

}  // namespace

void CameraAdapter::Fields(FieldVisitor& field) {
  field("aspect", aspect);
  field("uiCamera", uiCamera);
  field("IsMainCamera", IsMainCamera);
  field("WidthAdapter", WidthAdapter);
}

void CameraAdapter::OnCreate() {
  defaultExcute = false;
  AdaptedCamera().onDrawn.Add(this, &CameraAdapter::OnDrawn);
}

// Falls back to the camera on the same object and remembers it. One of the two must exist, since
// the result is dereferenced.
Camera& CameraAdapter::AdaptedCamera() {
  if (!uiCamera) uiCamera = Object()->GetComponent<Camera>();
  return *uiCamera;
}

void CameraAdapter::OnBackground(bool inBackground) {
  if (!inBackground) RefreshCameraRect();
}

void CameraAdapter::SetAspect(float value) {
  // Zero or a negative value keeps the old aspect but still refreshes.
  if (value > 0) aspect = value;
  RefreshCameraRect();
}

void CameraAdapter::SetRefreshCameraRect() {
  RefreshCameraRect();
  defaultExcute = true;
}

void CameraAdapter::RefreshCameraRect() {
  // An adaptation that never finished must not have its black saved as the camera's own look.
  Unblank();
  NeedUpdateRect = false;
  Camera& camera = AdaptedCamera();
  // Once SetRefreshCameraRect has run, the saved colour stays fixed and later background changes
  // are not picked up.
  if (!defaultExcute) defaultColor = camera.Background();
  if (aspect <= 0 || std::abs(ScreenAspect() - aspect) <= kAspectTolerance) {
    camera.SetViewport(kWholeScreen);
    return;
  }

  defaultMask = camera.LayerMask();
  _blanked = true;
  camera.SetLayerMask(1u << LayerIndex("Nothing"));
  camera.SetBackground(Color::Black());
  if (!Object()->ActiveInHierarchy()) return;
  // Set before the camera draws, because OnDrawn ignores a draw without it.
  NeedUpdateRect = true;
  camera.SetViewport(kWholeScreen);
  Renderer::Capture(uiCamera);
}

void CameraAdapter::OnDrawn() {
  if (!NeedUpdateRect || IsMainCamera) return;
  UpdateRect();
  NeedUpdateRect = false;
}

// For an aspect of 16:9, a 4:3 screen gives a height of 0.75, from 0.125 to 0.875. For an aspect
// of 1.6, a 2:1 screen gives a width of 0.8, or the full width with WidthAdapter.
void CameraAdapter::UpdateRect() {
  const float ratio = ScreenAspect();
  Vec2 size(1);
  if (ratio <= aspect) {
    size.y = ratio / aspect;
  } else if (!WidthAdapter && aspect > 0) {
    size.x = aspect / ratio;
  }
  Unblank();
  AdaptedCamera().SetViewport(Rect::Between((1.0f - size) / 2.0f, (1.0f + size) / 2.0f));
}

void CameraAdapter::Unblank() {
  // Restores once per blanking, so a second call cannot overwrite later changes to the camera.
  if (!std::exchange(_blanked, false)) return;
  uiCamera->SetBackground(defaultColor);
  uiCamera->SetLayerMask(defaultMask);
}

void Rect2DColliderResizer::ResizeCollider() {
  const Ref<RectCollider> box = Object()->GetOrAddComponent<RectCollider>();
  box->size = Object()->Size();
  // The rectangle's centre differs from the object's origin when the pivot is not in the middle.
  box->offset = Object()->LocalRect().Center();
}

}  // namespace Pelagon
