#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/ui_event.h"

namespace Pelagon {

// Whether a setter raises the control's signal when the value changes.
enum class Notify { No, Yes };

// Base of the controls. Its rectangle catches touches. Sinking and greying happen in the drawing alone, so
// tweens have its scale and colour to themselves. Overrides of its hooks and notices call them too.
class Selectable : public Component, public PressHandler, public SelectionHandler {
 public:
  void Fields(FieldVisitor& field) override;
  void AlterDrawState(DrawState& state) const override;
  void OnPointerDown(UiEvent& event) override;
  void OnPointerUp(UiEvent& event) override;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Live and interactable, and so is every canvas group around it.
  bool AcceptsInput() const;
  bool IsPressed() const { return _pressed; }
  void Select();

 protected:
  explicit Selectable(bool sinks = false) : _sinks(sinks) {}

  void OnCreate() override;
  void OnDisable() override;

  bool _greys = true;

 private:
  float Depth() const;  // 0 at rest, 1 fully sunk
  void SetPressed(bool pressed);

  bool _interactable = true;
  bool _sinks;
  bool _pressed = false;
  double _changedAt = 0;
  float _depthAtChange = 0;
  mutable Asset<Material> _grey;
  mutable Mat4 _warp{1};
};

}  // namespace Pelagon
