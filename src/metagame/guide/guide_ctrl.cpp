/*
 * Runs guides as chains of steps, one guide at a time. CheckGuide picks an unfinished guide,
 * StartGuide loads its steps, and StartStep raises an event with the step's id, in answer to which
 * GuideElements add themselves. CheckCompleteStep or EndStep then leads to NextStep, which drops
 * the front step and starts the following one; an empty list ends the guide and may start its
 * successor. Init has to run first, since it fills the checks and the list that CheckGuide
 * searches.
 */
#include "metagame/guide/guide_ctrl.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/event_dispatcher.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "gameplay/tables/table.h"
#include "metagame/guide/guide_element.h"
#include "metagame/screen_calls.h"
#include "platform/bridge/platform_factory.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

enum Condition { kAlways, kFirstSkinsBought, kSkinsMerged };

// The guides that teach buying keep the board still.
constexpr int kFirstBuyGuideId = 1;
constexpr int kSecondBuyGuideId = 2;

int WantedCount(const HexGuideStepConfig& step) { return ParseInts(step.conditionValue).at(0); }

bool HasBoughtFirstSkins(const HexGuideStepConfig& step) {
  const PlayerSkinMode* skin = PlayerMgr::Instance().GetPlayerSkin(1);
  return skin && skin->buyCount == WantedCount(step);
}

bool HasMergedSkins(const HexGuideStepConfig& step) {
  return PlayerMgr::Instance().TotalCombineSkin() == WantedCount(step);
}

// A condition type without an entry in the map counts as not met.
template <class Config>
bool Holds(const std::map<int, Callback<bool(const Config&)>>& checks, const Config& config) {
  const auto* check = FindRecord(checks, config.conditionType);
  return check && (*check)(config);
}

}  // namespace

void GuideCtrl::Init() {
  InitFuncs();
  SetUnFinishGuideList();
}

void GuideCtrl::InitFuncs() {
  _guideFuncDic[kAlways] = {this, [](const HexGuideConfig&) { return true; }};
  _guideStepFuncDic[kAlways] = {this, [](const HexGuideStepConfig&) { return true; }};
  _guideStepFuncDic[kFirstSkinsBought] = {this, HasBoughtFirstSkins};
  _guideStepFuncDic[kSkinsMerged] = {this, HasMergedSkins};
}

// The list points into the table's own guides, so they must stay in place while it is in use.
void GuideCtrl::SetUnFinishGuideList() {
  _unFinishGuideList.clear();
  for (const HexGuideConfig& guide : HexGuideMgr::Instance().GuideList()) {
    if (!PlayerMgr::Instance().IsGuideComplete(guide.id)) _unFinishGuideList.push_back(&guide);
  }
}

bool GuideCtrl::CanClickSkinModel() const {
  return _currentGuideId != kFirstBuyGuideId && _currentGuideId != kSecondBuyGuideId;
}

void GuideCtrl::CheckGuide(int conditionType) {
  if (_isGuiding) return;
  const auto guide = std::ranges::find_if(_unFinishGuideList, [&](const HexGuideConfig* candidate) {
    return candidate->conditionType == conditionType && Holds(_guideFuncDic, *candidate);
  });
  if (guide != _unFinishGuideList.end()) StartGuide((*guide)->id);
}

void GuideCtrl::StartGuide(int id) {
  _currentGuideId = id;
  _currentGuide = HexGuideMgr::Instance().GetHexGuideConfig(id);
  // Marked now, the guide isn't offered again even if its steps are never finished; one that needs
  // completing is marked only in EndGuide.
  if (!_currentGuide || !_currentGuide->needComplete) MarkDone(id);

  _currentStepConfigList = HexGuideMgr::Instance().GetStepsInGuide(id);
  std::erase(_currentStepConfigList, nullptr);
  // The exchange returns the old flag, so the popup opens for the first guide of a chain and not
  // for its successors. A guide without steps leaves the flag as it was.
  if (!_currentStepConfigList.empty() && !std::exchange(_isGuiding, true)) OpenGuidePopup();
  StartStep();
}

void GuideCtrl::EndGuide(int id) {
  if (_currentGuide) {
    MarkDone(id);
    // The successor starts without CheckGuide, so its own start condition isn't tested.
    if (_currentGuide->nextGuideId >= 0) return StartGuide(_currentGuide->nextGuideId);
  }
  _isGuiding = false;
  _currentGuideId = -1;
  Raise(EnumEventType::Event_Guide_GuideComplete);
}

void GuideCtrl::MarkDone(int id) {
  PlayerMgr::Instance().CompleteGuide(id);
  std::erase_if(_unFinishGuideList, [id](const HexGuideConfig* guide) { return guide->id == id; });
}

void GuideCtrl::StartStep() {
  if (_currentStepConfigList.empty()) return EndGuide(_currentGuideId);
  _currentStepConfig = _currentStepConfigList.front();
  if (_currentGuideId == ConstantMgr::Config().EggGuideId)
    Raise(EnumEventType::Event_GuideConfig_StartSupplyEgg);

  _currentStepElementList.clear();
  EventDispatcher::Instance().TriggerEvent(
      EventArgsOne<int>(EnumEventType::Event_Guide_Register, _currentStepConfig->id));
  // Relies on the event above having reached its listeners, because they fill this list through
  // RegisterElement.
  for (const Ref<GuideElement>& element : _currentStepElementList) element->OnStartStep();
  Raise(EnumEventType::Event_Guide_StepStart);
}

void GuideCtrl::RegisterElement(Ref<GuideElement> element) { _currentStepElementList.push_back(element); }

void GuideCtrl::CheckCompleteStep() {
  // A second check during the delay would skip the next step.
  if (!_currentStepConfig || _delayedEnd.Running() || !Holds(_guideStepFuncDic, *_currentStepConfig)) return;
  Raise(EnumEventType::Event_Guide_StepComplete);
  ReportStep();
  // A delay of 0 moves on inside this call; with 2 the step stays current for 2 more seconds
  // behind the blocker.
  if (_currentStepConfig->completeDelay <= 0) return NextStep();
  _delayedEnd = StartRoutine(DelayEndStep());
}

Routine GuideCtrl::DelayEndStep() {
  UIController::Instance()->ShowBlocker();
  co_await Seconds(_currentStepConfig->completeDelay);
  UIController::Instance()->HideBlocker();
  NextStep();
}

void GuideCtrl::EndStep() {
  // During a delayed end the step has already been reported and will move on by itself.
  if (!_currentStepConfig || _delayedEnd.Running()) return;
  ReportStep();
  NextStep();
}

void GuideCtrl::ReportStep() const {
  PlatformFactory::Instance().TAEventPropertie(
      "wz_guide", PlatformFactory::Properties{{"step_id", std::to_string(_currentStepConfig->id)}});
}

void GuideCtrl::NextStep() {
  // The member is emptied before the elements are told, and an element destroyed during the step
  // is skipped.
  for (const Ref<GuideElement>& element : std::exchange(_currentStepElementList, {})) {
    if (element) element->OnEndStep();
  }
  // After the last step of a chain this stays null, so elements created later don't join a
  // finished step.
  _currentStepConfig = nullptr;
  _currentStepConfigList.erase(_currentStepConfigList.begin());
  StartStep();
}

}  // namespace Pelagon
