#pragma once

#include "framework/singleton.h"
#include "gameplay/player/player_model.h"

namespace Pelagon {

// Holds the player's fish from a game's start until the game is disposed of.
class PlayerCtrl : public Singleton<PlayerCtrl> {
 public:
  void Init() override;
  void Dispose();

  // Empty outside a game. After a final death its counters can still be read.
  Ref<PlayerModel> Player() const { return _player; }

 private:
  Ref<PlayerModel> _player;
};

}  // namespace Pelagon
