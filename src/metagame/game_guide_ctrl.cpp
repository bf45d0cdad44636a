/*
 * Plays the newcomer hints and keeps their completion in the player's record, so a finished hint
 * doesn't play again. The steering hint completes when its effect calls back. Completing the buy
 * hint raises the event for the merge hint, which runs between two trays until OverGuide or
 * DestroyMeargeFx removes its effect.
 */
#include "metagame/game_guide_ctrl.h"

#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "framework/pools/resource_manager.h"
#include "gameplay/record/player_mgr.h"
#include "metagame/board/main_page_skin_touch.h"
#include "ui/effects/ui_fx_ctrl.h"

namespace Pelagon {

bool GameGuideCtrl::CheckComplete(GuideType type) const {
  return PlayerMgr::Instance().IsGuideComplete(static_cast<int>(type));
}

void GameGuideCtrl::OverGuide(GuideType type) {
  if (!CheckComplete(type)) {
    PlayerMgr::Instance().CompleteGuide(static_cast<int>(type));
    if (type == GuideType::MainPageBuy) {
      EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_Guide_MainPageMearge);
    }
  }
  // Outside the check above, so the effect goes even if the hint was already complete.
  if (type == GuideType::MainPageMearge) DestroyMeargeFx();
}

void GameGuideCtrl::PlayGuideByType(GuideType type) {
  if (type != GuideType::GamePageMoveFx || CheckComplete(type)) return;
  UIFxCtrl::Instance().PlayGuideMoveModel(FxPrefabPath::fx_UI_GuideMove,
                                          {this, [this, type] { OverGuide(type); }});
}

void GameGuideCtrl::PlayGuidMainPageMearge(Ref<MainPageSkinTouch> mainPageSkinTouch) {
  if (CheckComplete(GuideType::MainPageMearge)) return;
  const auto [start, end] = mainPageSkinTouch->GetTwoFirstLvModel();
  // Returns before touching an effect that is already playing.
  if (!start || !end) return;
  DestroyMeargeFx();
  _meargeModel = UIFxCtrl::Instance().PlayGuideMeargeModel(FxPrefabPath::fx_UI_GuideMearge, start, end);
}

void GameGuideCtrl::DestroyMeargeFx() {
  if (_meargeModel) ResourceManager::Instance()->ReturnObjectToPool(_meargeModel->Object());
  _meargeModel = nullptr;
}

}  // namespace Pelagon
