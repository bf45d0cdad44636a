/*
 * Makes components follow the toggle on their own object. The base subscribes to the toggle on
 * creation and passes its state to OnToggled, where one subclass tints graphics and the other
 * switches objects on and off.
 */
#include "ui/widgets/toggle_followers.h"

#include "engine/widgets/controls/toggle.h"

namespace Pelagon {
namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

void ToggleFollower::OnCreate() {
  const Ref<Toggle> toggle = Object()->GetComponent<Toggle>();
  toggle->onValueChanged.Add(this, &ToggleFollower::OnToggled);
  // The event tells only of later changes, so the starting state is applied by hand.
  OnToggled(toggle->IsOn());
}

void ColorGraphic::Fields(FieldVisitor& field) {
  field("graphic", _graphic);
  field("activeColor", _activeColor);
  field("unactiveColor", _unactiveColor);
}

void ToggleEx::OnToggled(bool isOn) {
  for (const ColorGraphic& entry : _colorGraphics) {
    if (entry._graphic) entry._graphic->SetTint(isOn ? entry._activeColor : entry._unactiveColor);
  }
}

void WidgetToggleObjects::Fields(FieldVisitor& field) {
  field("activate", activate);
  field("deactivate", deactivate);
}

void WidgetToggleObjects::OnToggled(bool isOn) {
  // While disabled, a change is dropped, not stored for later.
  if (!Enabled()) return;
  SetAllActive(activate, isOn);
  SetAllActive(deactivate, !isOn);
}

}  // namespace Pelagon
