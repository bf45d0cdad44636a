#pragma once

#include "engine/render/camera.h"

namespace Pelagon {

// Holds a camera's view to one shape, between black bars: it draws one black frame over the whole screen
// and then narrows the viewport.
class CameraAdapter : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  float Aspect() const { return aspect; }
  void SetAspect(float value);  // 0 or less only adapts again
  void SetRefreshCameraRect();
  // Narrows the viewport and lets the camera draw again. A main camera leaves that call to its owner.
  void UpdateRect();

  Ref<Camera> uiCamera;  // its own when not set
  bool IsMainCamera = false;
  bool WidthAdapter = true;  // never narrow the width
  bool NeedUpdateRect = false;

 protected:
  void OnCreate() override;
  void Start() override { SetRefreshCameraRect(); }
  void OnBackground(bool inBackground) override;

 private:
  Camera& AdaptedCamera();
  void RefreshCameraRect();
  void OnDrawn();
  void Unblank();

  float aspect = 16.0f / 9;
  bool defaultExcute = false;
  std::uint32_t defaultMask = 0;
  std::optional<Color> defaultColor;
  bool _blanked = false;
};

// Keeps the box collider beside it over its object's rectangle.
class Rect2DColliderResizer : public Component {
 public:
  void ResizeCollider();

 protected:
  void Start() override { ResizeCollider(); }
  void OnRectChanged() override { ResizeCollider(); }
};

}  // namespace Pelagon
