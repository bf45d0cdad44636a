/*
 * Init creates the game's fish, and Dispose destroys it and drops the reference.
 */
#include "gameplay/player/player_ctrl.h"

#include "gameplay/models/model_creater.h"

namespace Pelagon {

void PlayerCtrl::Init() { _player = ModelCreater::Instance().CreatePlayer(); }

void PlayerCtrl::Dispose() {
  if (_player) _player->DestroyModel();
  _player = nullptr;
}

}  // namespace Pelagon
