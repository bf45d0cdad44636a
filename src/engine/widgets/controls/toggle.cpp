#include "engine/widgets/controls/toggle.h"

namespace Pelagon {

Ref<Toggle> ToggleGroup::Chosen() const {
  const auto found =
      std::ranges::find_if(_toggles, [](Ref<Toggle> toggle) { return toggle && toggle->IsOn(); });
  return found == _toggles.end() ? nullptr : *found;
}

void Toggle::Fields(FieldVisitor& field) {
  Selectable::Fields(field);
  field("isOn", _isOn);
  field("onFace", _onFace);
  field("offFace", _offFace);
  field("group", _group);
}

void Toggle::OnCreate() {
  Selectable::OnCreate();
  SetGroup(_group);
  ShowFace();
}

void Toggle::OnPointerClick(UiEvent&) {
  const bool mustStayOn = _isOn && _group && !_group->_allowAllOff;
  if (AcceptsInput() && !mustStayOn) SetIsOn(!_isOn);
}

void Toggle::SetIsOn(bool isOn, Notify notify) {
  if (std::exchange(_isOn, isOn) == isOn) return;
  ShowFace();
  SwitchOffOthers(notify);
  if (notify == Notify::Yes) onValueChanged.Raise(isOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  if (_group) std::erase(_group->_toggles, this);
  _group = group;
  if (!_group) return;
  std::erase(_group->_toggles, Ref<Toggle>());
  _group->_toggles.emplace_back(this);
  SwitchOffOthers(Notify::Yes);
}

void Toggle::ShowFace() {
  if (_onFace) _onFace->SetActive(_isOn);
  if (_offFace) _offFace->SetActive(!_isOn);
}

void Toggle::SwitchOffOthers(Notify notify) {
  if (!_isOn || !_group) return;
  // A copy, since the others' listeners may change the group.
  for (const Ref<Toggle>& other : std::vector(_group->_toggles)) {
    if (other && other != this) other->SetIsOn(false, notify);
  }
}

}  // namespace Pelagon
