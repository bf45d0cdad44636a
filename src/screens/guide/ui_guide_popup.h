#pragma once

#include "screens/guide/guide_pointers.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {

class Image;

// The step guide's overlay: a mask over all but the step's elements, a finger and a tip.
class UIGuidePopup : public UIPopup {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;
  void InitPopup() override { HidePointers(); }

 private:
  void OnStepStart();
  void HidePointers();

  Ref<GuideFinger> _guideFinger;
  Ref<GuideTipsNode> _guideTips;
  Ref<Image> _mask;
  const HexGuideStepConfig* _currentStep = nullptr;
};

}  // namespace Pelagon
