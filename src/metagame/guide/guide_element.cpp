/*
 * Ties a UI object to guide steps through a list of settings keyed by step id. On the register
 * event, or at creation in the middle of a step, the element looks up its setting and adds itself
 * to GuideCtrl. From OnStartStep to OnEndStep it holds a sorting layer and listens to its button,
 * if the setting names them. A press goes back to GuideCtrl as a check of the step.
 */
#include "metagame/guide/guide_element.h"

#include <algorithm>

#include "engine/widgets/controls/button.h"
#include "framework/event_dispatcher.h"
#include "metagame/board/skin_model.h"
#include "metagame/guide/guide_ctrl.h"
#include "ui/widgets/ui_depth.h"

namespace Pelagon {
namespace {

constexpr int kJustBelowMask = static_cast<int>(UIDepthType::UIPopup) - 1;

// By GuideDir, from the bottom left corner.
constexpr Vec2 kSides[] = {{0.5f, 1}, {0.5f, 0}, {0, 0.5f}, {1, 0.5f},   {1, 1},
                           {0, 1},    {1, 0},    {0, 0},    {0.5f, 0.5f}};

}  // namespace

void GuideStepSetting::Fields(FieldVisitor& field) {
  field("stepId", _stepId);
  field("shapeRect", _shapeRect);
  field("depthTrans", _depthTrans);
  field("layer", _layer);
  field("layerType", _layerType);
  field("needRayCaster", _needRayCaster);
  field("useFingerPos", _useFingerPos);
  field("recoverAfterStep", _recoverAfterStep);
  field("triggerSetLayer", _triggerSetLayer);
  field("eventBtn", _eventBtn);
}

Vec3 GuideStepSetting::GetFingerPos(GuideDir dir) const {
  const auto side = static_cast<std::size_t>(dir);
  if (!_shapeRect || side >= std::size(kSides)) return Vec3(0);
  const Rect shape = _shapeRect->LocalRect();
  // A factor of 0 is the left or bottom edge and 1 the right or top. For a 200 by 100 shape
  // centred on its origin, {1, 0.5} gives (-100 + 200, -50 + 50), the local point (100, 0).
  return _shapeRect->ToWorld(Vec3(shape.Min() + shape.Size() * kSides[side], 0));
}

void GuideElement::Fields(FieldVisitor& field) { field("stepSettings", _stepSettings); }

void GuideElement::OnCreate() {
  const HexGuideStepConfig* step = GuideCtrl::Instance()->CurrentStepConfig();
  // An element created during a step has missed its event and StartStep's loop, so it registers
  // and starts itself.
  if (step && Register(step->id)) OnStartStep();

  EventDispatcher& events = EventDispatcher::Instance();
  events.AddListener(EnumEventType::Event_Guide_Register, this, &GuideElement::OnRegister);
  events.AddListener(EnumEventType::Event_Guide_SetLayer, this, &GuideElement::SetLayer);
}

void GuideElement::OnRegister(const BaseEventArgs& args) { Register(args.As<EventArgsOne<int>>().param1); }

bool GuideElement::Register(int stepId) {
  const auto setting = std::ranges::find(_stepSettings, stepId, &GuideStepSetting::_stepId);
  if (setting == _stepSettings.end()) return false;
  // Points into _stepSettings, so that vector must not change while a step runs.
  _currentSetting = &*setting;
  _config = HexGuideMgr::Instance().GetHexGuideStepConfig(stepId);
  GuideCtrl::Instance()->RegisterElement(this);
  return true;
}

void GuideElement::OnStartStep() {
  SetLayer();
  if (const Ref<Button> button = _currentSetting->_eventBtn)
    button->onClick.Add(this, &GuideElement::OnEventBtnClick);
}

void GuideElement::SetLayer() {
  if (!_currentSetting || _config != GuideCtrl::Instance()->CurrentStepConfig()) return;
  GuideStepSetting& setting = *_currentSetting;
  // Chosen anew on each call, as a tray that was empty may hold a background by now and then gets
  // its configured layer.
  setting._useLayer = setting._layer;
  if (setting._layerType == GuideStepLayerType::SkinModel && setting._depthTrans) {
    const Ref<SkinModel> tray = setting._depthTrans->GetComponent<SkinModel>();
    if (tray && !tray->SkinBgRectTrans) setting._useLayer = kJustBelowMask;
  }
  if (setting._useLayer < 0) return;
  _uiDepth = Object()->GetOrAddComponent<UIFramework::UIDepth>();
  _uiDepth->SetSortingOrder(setting._useLayer);
  _uiDepth->SetNeedRaycaster(setting._needRayCaster);
}

void GuideElement::OnEventBtnClick() {
  // Read first: a step without a delay ends inside the check.
  const bool triggerSetLayer = _currentSetting && _currentSetting->_triggerSetLayer;
  GuideCtrl::Instance()->CheckCompleteStep();
  // Sent after the check, so with no delay the next step's elements choose their layer too.
  if (triggerSetLayer) EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_Guide_SetLayer);
}

void GuideElement::OnEndStep() {
  if (!_currentSetting) return;
  if (_currentSetting->_recoverAfterStep && _uiDepth) _uiDepth->RemoveAll();
  // The button can outlive the step, and a listener left behind would go on checking later steps.
  if (const Ref<Button> button = _currentSetting->_eventBtn)
    button->onClick.Remove(this, &GuideElement::OnEventBtnClick);
  _currentSetting = nullptr;
  _config = nullptr;
}

}  // namespace Pelagon
