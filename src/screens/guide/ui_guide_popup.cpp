/*
 * Turns guide events into what the overlay shows. A step's start rereads the current step and sets
 * mask, finger and bubble from it; a step's end parks both pointers, and the guide's end closes
 * the popup. GuideCtrl must already hold the new step when the start event fires.
 */
#include "screens/guide/ui_guide_popup.h"

#include "engine/widgets/image.h"
#include "framework/event_dispatcher.h"
#include "metagame/guide/guide_ctrl.h"
#include "metagame/screen_calls.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {

void OpenGuidePopup() { UIController::Instance()->OpenPopup<UIGuidePopup>(UIPrefabPath::UI_GuidePopup); }

void UIGuidePopup::Fields(FieldVisitor& field) {
  field("guideFinger", _guideFinger);
  field("guideTips", _guideTips);
}

void UIGuidePopup::OnCreate() {
  _mask = Object()->GetComponent<Image>();
  EventDispatcher& events = EventDispatcher::Instance();
  events.AddListener(EnumEventType::Event_Guide_StepStart, this, &UIGuidePopup::OnStepStart);
  events.AddListener(EnumEventType::Event_Guide_StepComplete, this, &UIGuidePopup::HidePointers);
  events.AddListener(EnumEventType::Event_Guide_GuideComplete, this,
                     [] { UIController::Instance()->CloseWindowByType<UIGuidePopup>(); });
}

void UIGuidePopup::OnStepStart() {
  _currentStep = GuideCtrl::Instance()->CurrentStepConfig();
  // Without a current step the mask goes off too.
  _mask->SetEnabled(_currentStep && _currentStep->showMask);
  _guideFinger->ResetFinger();
  _guideTips->ResetTips();
}

void UIGuidePopup::HidePointers() {
  _guideFinger->HideFinger();
  _guideTips->HideTips();
}

}  // namespace Pelagon
