#pragma once

#include "framework/mono_singleton.h"

namespace Pelagon {

class MainPageSkinTouch;
class UIFxGuideMeargeModel;

enum class GuideType { None = 0, GamePageMoveFx = 101, MainPageBuy = 102, MainPageMearge = 103 };

// The three hints that a new player sees once each: steer, buy, merge.
class GameGuideCtrl : public MonoSingleton<GameGuideCtrl> {
 public:
  bool CheckComplete(GuideType type) const;
  void OverGuide(GuideType type);
  // Only the steering hint plays this way.
  void PlayGuideByType(GuideType type);
  // Starts the merge hint anew, between the board's first two skins of level 1.
  void PlayGuidMainPageMearge(Ref<MainPageSkinTouch> mainPageSkinTouch);
  void DestroyMeargeFx();

 private:
  Ref<UIFxGuideMeargeModel> _meargeModel;
};

}  // namespace Pelagon
