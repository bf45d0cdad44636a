#pragma once

#include "engine/widgets/canvas.h"
#include "framework/asset_paths.h"

namespace Pelagon {

namespace UIFramework {
namespace FixScreen = Pelagon::FixScreen;
}

// Marks the UI's main canvas and fits it so that the whole reference layout is on screen.
class RootCanvas : public Component {
 public:
  static Ref<RootCanvas> Instance();  // the first that was created

  Ref<Canvas> UICanvas() const { return canvas; }
  Ref<SceneObject> RectTrans() const { return Object(); }
  Ref<Camera> UICamera() const { return canvas->WorldCamera(); }
  float Match() const { return canvasScaler->Match(); }
  float AdapterFit() const;  // screen pixels to a layout unit

 protected:
  void OnCreate() override;

 private:
  Ref<Canvas> canvas;
  Ref<CanvasScaler> canvasScaler;
};

// Beside a canvas scaler: keeps the whole reference layout on screen, also when the window is resized.
class CanvasAdapter : public Component {
 private:
  void Update() override;

  Vec2 _fittedScreen{0};
};

// Keeps an element clear of the screen's unsafe top or bottom.
class ViewAdapter : public Component {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;

 private:
  void Update() override;

  bool _isTopAdapter = false;
  bool _isDownAdapter = false;
};

// Scales a background of the reference size until it covers the canvas.
class BackgroundAdapter : public Component {
 protected:
  void Start() override;
};

}  // namespace Pelagon
