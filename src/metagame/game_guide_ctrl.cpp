#include "metagame/game_guide_ctrl.h"

#include "framework/event_dispatcher.h"
#include "framework/resource_manager.h"
#include "gameplay/record/player_mgr.h"
#include "ui/effects/ui_fx_guide_models.h"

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
  if (type == GuideType::MainPageMearge) DestroyMeargeFx();
}

void GameGuideCtrl::DestroyMeargeFx() {
  if (_meargeModel) ResourceManager::Instance()->ReturnObjectToPool(_meargeModel->Object());
  _meargeModel = nullptr;
}

}  // namespace Pelagon
