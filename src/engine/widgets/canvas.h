#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace Pelagon {

// The top of a piece of UI. A root canvas with a camera or a scaler fills the screen: it stands before its
// orthographic camera, as tall as the camera's view. A nested one can have a sorting order of its own.
class Canvas : public Component {
 public:
  void Fields(FieldVisitor& field) override;
  void AlterDrawState(DrawState& state) const override;

  // The outermost canvas around an object; empty when there is none.
  static Ref<Canvas> RootOf(Ref<SceneObject> object);
  bool IsRoot() const { return RootOf(Object()) == this; }

  // The root's. Without one the canvas is an overlay, whose world units are screen pixels.
  Ref<Camera> WorldCamera() const;
  void SetWorldCamera(Ref<Camera> camera);
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }
  // The order in effect: without the override, that of the canvas around it.
  int SortingOrder() const;
  void SetSortingOrder(int order) { _sortingOrder = order; }
  float ScaleFactor() const;  // screen pixels to a layout unit

  // Happens by itself on creation and in every frame.
  void FitToScreen();

 protected:
  void OnEnable() override { FitToScreen(); }

 private:
  void LateUpdate() override { FitToScreen(); }

  Ref<Camera> _camera;
  float _distance = 100;
  bool _overrideSorting = false;
  int _sortingOrder = 0;
};

// Beside a root canvas: makes it as wide (match 0) or as tall (match 1) as the reference size.
class CanvasScaler : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  Vec2 ReferenceSize() const { return _referenceSize; }
  void SetReferenceSize(Vec2 size);
  float Match() const { return _match; }
  void SetMatch(float match);
  float ScaleFactorFor(Vec2 screenSize) const;

 protected:
  void OnEnable() override { RefitCanvas(); }

 private:
  void RefitCanvas();

  Vec2 _referenceSize{1080, 1920};
  float _match = 0;
};

// Beside a canvas: lets its graphics be touched. Those of a nested canvas need one of their own.
class Raycaster : public Component {};

// Fades all below it, or takes it out of the player's reach.
class CanvasGroup : public Component {
 public:
  void Fields(FieldVisitor& field) override;
  void AlterDrawState(DrawState& state) const override { state.alpha *= Clamp01(_alpha); }

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  bool BlocksTouches() const { return _blocksTouches; }  // when false, touches pass through
  void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }
  bool Interactable() const { return _interactable; }  // when false, controls ignore them
  void SetInteractable(bool interactable) { _interactable = interactable; }

 private:
  float _alpha = 1;
  bool _blocksTouches = true;
  bool _interactable = true;
};

// Clips the drawing and the touches of all below it to its rectangle.
class RectMask : public Component {
 public:
  void AlterDrawState(DrawState& state) const override { state.ClipTo(*Object(), Object()->LocalRect()); }
};

// Between the screen and an object's own space. Without a camera, that of the object's canvas is used.
Vec2 ScreenToLocal(Ref<SceneObject> object, Vec2 screenPoint, Ref<Camera> camera = nullptr);
Vec2 LocalToScreen(Ref<SceneObject> object, Vec2 localPoint, Ref<Camera> camera = nullptr);
Rect ScreenRect(Ref<SceneObject> object, Ref<Camera> camera = nullptr);  // the bounds of its rectangle
bool ContainsScreenPoint(Ref<SceneObject> object, Vec2 screenPoint, Ref<Camera> camera = nullptr);

}  // namespace Pelagon
