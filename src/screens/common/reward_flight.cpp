/*
 * Books a reward as owed, blocks input and plays the coin flight, whose end pays the debt and then
 * calls `landed`.
 */
#include "screens/common/reward_flight.h"

#include "framework/asset_paths.h"
#include "ui/effects/ui_fx_ctrl.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {

void FlyRewardToPurse(CoinType coinType, Long2 amount, Vec3 from, Action landed, Ref<SceneObject> to) {
  PlayerMgr& player = PlayerMgr::Instance();
  // The number is kept by value in the callback, so each flight pays its own debt.
  const int debt = player.OweCoin(coinType, amount);
  const auto land = [debt, landed] {
    PlayerMgr::Instance().Pay(debt);
    landed();
  };
  UIController::Instance()->ShowBlocker();
  UIFxCtrl::Instance().PlayAddCoinEffect(
      FxPrefabPath::fx_Coins, from,
      coinType == CoinType::diamond ? EnumCoinType::Diamond : EnumCoinType::Coin, {&player, land}, to);
}

}  // namespace Pelagon
