#pragma once

#include "gameplay/record/player_mgr.h"

namespace Pelagon {

class SceneObject;

// Flies coins from a point in the world to `to`, by default the page's purse, and credits them when they
// land, then calls `landed`. Input is blocked until then, so that the player can't leave the page or change
// the theme under them. They are owed from the start, so that leaving the game in flight loses none.
void FlyRewardToPurse(CoinType coinType, Long2 amount, Vec3 from, Action landed = nullptr,
                      Ref<SceneObject> to = nullptr);

}  // namespace Pelagon
