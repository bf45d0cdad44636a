#pragma once

#include "framework/mono_singleton.h"

namespace Pelagon {

class UIFxGuideMeargeModel;

enum class GuideType { None = 0, GamePageMoveFx = 101, MainPageBuy = 102, MainPageMearge = 103 };

// The three hints that a new player sees once each: steer, buy, merge.
class GameGuideCtrl : public MonoSingleton<GameGuideCtrl> {
 public:
  bool CheckComplete(GuideType type) const;
  void OverGuide(GuideType type);
  void DestroyMeargeFx();

 private:
  Ref<UIFxGuideMeargeModel> _meargeModel;
};

}  // namespace Pelagon
