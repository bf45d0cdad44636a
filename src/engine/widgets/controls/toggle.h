#pragma once

#include "engine/widgets/controls/selectable.h"

namespace Pelagon {

class Toggle;

// Of the toggles that name it, one at most is on.
class ToggleGroup : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("allowAllOff", _allowAllOff); }

  Ref<Toggle> Chosen() const;

 private:
  friend class Toggle;

  bool _allowAllOff = false;
  std::vector<Ref<Toggle>> _toggles;
};

// A control that a click turns on and off.
class Toggle : public Selectable, public ClickHandler {
 public:
  Toggle() : Selectable(true) {}

  void Fields(FieldVisitor& field) override;
  void OnPointerClick(UiEvent& event) override;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool isOn, Notify notify = Notify::Yes);
  Ref<ToggleGroup> Group() const { return _group; }
  void SetGroup(Ref<ToggleGroup> group);

  Signal<bool> onValueChanged;

 protected:
  void OnCreate() override;

 private:
  void ShowFace();
  void SwitchOffOthers(Notify notify);

  bool _isOn = false;
  Ref<SceneObject> _onFace;
  Ref<SceneObject> _offFace;
  Ref<ToggleGroup> _group;
};

}  // namespace Pelagon
