#pragma once

#include "engine/widgets/graphic.h"

namespace Pelagon {

// Base of the components that show the state of the toggle beside them.
class ToggleFollower : public Component {
 protected:
  void OnCreate() override;
  virtual void OnToggled(bool isOn) = 0;
};

struct ColorGraphic {
  Ref<Graphic> _graphic;
  Color _activeColor;
  Color _unactiveColor;

  void Fields(FieldVisitor& field);
};

// Recolours graphics with its toggle.
class ToggleEx : public ToggleFollower {
 public:
  void Fields(FieldVisitor& field) override { field("colorGraphics", _colorGraphics); }

 private:
  void OnToggled(bool isOn) override;

  std::vector<ColorGraphic> _colorGraphics;
};

// Shows and hides objects with its toggle.
class WidgetToggleObjects : public ToggleFollower {
 public:
  void Fields(FieldVisitor& field) override;

 private:
  void OnToggled(bool isOn) override;

  std::vector<Ref<SceneObject>> activate;
  std::vector<Ref<SceneObject>> deactivate;
};

}  // namespace Pelagon
