#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"

namespace Pelagon {

// A line of sight into the world.
struct Ray {
  Vec3 origin;
  Vec3 direction;
};

// Looks along its object's z axis and draws its layers, and the canvases that name it. Cameras draw from
// the lowest order up. Screen points are pixels from the bottom left; their z is the distance ahead.
class Camera : public Component {
 public:
  static constexpr std::uint32_t kAllLayers = ~0u;

  // The first live camera that is tagged "MainCamera".
  static Ref<Camera> Main();
  static std::vector<Ref<Camera>> All();  // the live ones, in drawing order

  // orthographic, halfHeight, fieldOfView, near, far, order, background, viewport, layers (names)
  void Fields(FieldVisitor& field) override;

  bool IsOrthographic() const { return _orthographic; }
  void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
  float HalfHeight() const { return _halfHeight; }  // of an orthographic view, in world units
  void SetHalfHeight(float halfHeight) { _halfHeight = halfHeight; }
  float FieldOfView() const { return _fieldOfView; }  // vertical, in degrees
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  float Near() const { return _near; }
  float Far() const { return _far; }
  void SetDepthRange(float near, float far);
  int Order() const { return _order; }
  void SetOrder(int order) { _order = order; }
  // Without one it draws over the cameras before it.
  std::optional<Color> Background() const { return _background; }
  void SetBackground(std::optional<Color> color) { _background = color; }
  std::uint32_t LayerMask() const { return _layerMask; }
  void SetLayerMask(std::uint32_t mask) { _layerMask = mask; }
  Rect Viewport() const { return _viewport; }  // in fractions of the screen
  void SetViewport(Rect viewport) { _viewport = viewport; }

  Rect PixelRect() const;
  float Aspect() const;
  // Half the width and height of what it sees at that distance.
  Vec2 HalfExtentAt(float distance) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  Ray RayThrough(Vec2 screen) const;
  // To (x * w, y * w, distance, w) for the screen point (x, y).
  Mat4 WorldToScreenMatrix() const;

  // Raised after each frame that it has drawn.
  Signal<> onDrawn;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _orthographic = false;
  float _halfHeight = 5;
  float _fieldOfView = 60;
  float _near = 0.3f;
  float _far = 1000;
  int _order = 0;
  std::optional<Color> _background;
  std::uint32_t _layerMask = kAllLayers;
  Rect _viewport{0, 0, 1, 1};
};

}  // namespace Pelagon
