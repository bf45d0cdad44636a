#include "screens/common/reward_flight.h"

#include "framework/asset_paths.h"
#include "ui/effects/ui_fx_ctrl.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {

void FlyRewardToPurse(CoinType coinType, Long2 amount, Vec3 from) {
  const auto credit = [coinType, amount] { PlayerMgr::Instance().AddCoin(coinType, amount); };
  UIController::Instance()->ShowBlocker();
  UIFxCtrl::Instance().PlayAddCoinEffect(
      FxPrefabPath::fx_Coins, from,
      coinType == CoinType::diamond ? EnumCoinType::Diamond : EnumCoinType::Coin,
      {&PlayerMgr::Instance(), credit});
}

}  // namespace Pelagon
