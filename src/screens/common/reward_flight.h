#pragma once

#include "gameplay/record/player_mgr.h"

namespace Pelagon {

// Flies coins from a point in the world to the page's purse and credits them when they land. Input is
// blocked until then, so that the player can't leave the page or change the theme under them.
void FlyRewardToPurse(CoinType coinType, Long2 amount, Vec3 from);

}  // namespace Pelagon
