#pragma once

#include <map>
#include <vector>

#include "framework/mono_singleton.h"
#include "metagame/tables/hex_guide_mgr.h"

namespace Pelagon {

class GuideElement;

// The step-by-step tutorial that the guide tables describe. The game never starts it; CheckGuide does.
class GuideCtrl : public MonoSingleton<GuideCtrl> {
 public:
  void Init();
  void InitFuncs();
  void SetUnFinishGuideList();

  // Starts the first unfinished guide of that start condition whose check holds.
  void CheckGuide(int conditionType);
  // Goes on, after the step's delay, when the step's condition holds.
  void CheckCompleteStep();
  // Goes on at once, whatever the condition.
  void EndStep();
  void RegisterElement(Ref<GuideElement> element);

  bool IsGuiding() const { return _isGuiding; }
  bool CanClickSkinModel() const;
  const std::vector<Ref<GuideElement>>& CurrentStepElementList() const { return _currentStepElementList; }
  const HexGuideStepConfig* CurrentStepConfig() const { return _currentStepConfig; }

 private:
  void StartGuide(int id);
  void EndGuide(int id);
  void MarkDone(int id);
  void StartStep();
  void ReportStep() const;
  Routine DelayEndStep();
  void NextStep();

  std::map<int, Callback<bool(const HexGuideConfig&)>> _guideFuncDic;
  std::map<int, Callback<bool(const HexGuideStepConfig&)>> _guideStepFuncDic;
  std::vector<const HexGuideConfig*> _unFinishGuideList;
  std::vector<const HexGuideStepConfig*> _currentStepConfigList;
  std::vector<Ref<GuideElement>> _currentStepElementList;
  bool _isGuiding = false;
  int _currentGuideId = -1;
  const HexGuideConfig* _currentGuide = nullptr;
  const HexGuideStepConfig* _currentStepConfig = nullptr;
  RoutineHandle _delayedEnd;
};

}  // namespace Pelagon
