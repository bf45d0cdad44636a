#pragma once

#include "metagame/rewards/hex_skin_made_base.h"

namespace Pelagon {

// Turns a purchase into the offer of a higher level.
class HexSkinMade_FreeUpgrade : public HexSkinMadeLevelJump {
 public:
  void Init(std::shared_ptr<const HexSkinMade> hexSkinMade) override;
  std::optional<int> Check(int buySkinLv);
};

// Offers a second skin of the level that a merge has made.
class HexSkinMade_ExtraGain : public HexSkinMadeBase {
 public:
  void Init(std::shared_ptr<const HexSkinMade> hexSkinMade) override;
  // Stays ready until it succeeds.
  bool Check(int skinLv);

 private:
  int _triggerRate = 0;  // percent
};

// Asks for an egg on the board: Event_SupplyEgg_Update, with an EventArgsOne<SupplyEggMade>.
class HexSkinMade_SupplyEgg : public HexSkinMadeBase {
 public:
  void Init(std::shared_ptr<const HexSkinMade> hexSkinMade) override;
  // When ready, gives its record and starts the next cooldown; else null.
  const HexSkinMade* Check();

 private:
  void OnReady() override;
  void OnEggRainEnd();
};

}  // namespace Pelagon
