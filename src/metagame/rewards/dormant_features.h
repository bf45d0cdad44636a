#pragma once

#include <string>

#include "metagame/rewards/hex_skin_made_base.h"

// The rewards that the game leaves off; HexSkinMadeCtrl::BuildFeature switches one on.
namespace Pelagon {

// Event_SkinMade_EggRainShow carries one, as an EventArgsOne.
struct EggRainOffer {
  int skinLv = 0;
  std::string diamondPrice;
  float duration = 0;
  float bornTime = 0;
};

// Event_SkinMade_LuckBoxShow carries one, as an EventArgsOne.
struct LuckBoxOffer {
  int minLv = 0;
  int maxLv = 0;
  int videoCount = 0;
};

// Offers a shower of eggs.
class HexSkinMade_EggRain : public HexSkinMadeBase {
 public:
  void Init(std::shared_ptr<const HexSkinMade> hexSkinMade) override;
  // Times a rain and ends it. Nothing subscribes it: the main page times its own.
  void EggRainBegin() { Duration(); }

 private:
  void OnReady() override;
  void Duration();
};

// Asks for a gift egg on the board, which opens into several skins.
class HexSkinMade_LuckBox : public HexSkinMadeBase {
 public:
  void Init(std::shared_ptr<const HexSkinMade> hexSkinMade) override;
  void Reset() override;

 private:
  void OnReady() override;
  void OnEggRainEnd();

  bool _isHaveLuckBox = false;
};

// Lets a merge jump levels.
class HexSkinMade_LuckMade : public HexSkinMadeLevelJump {
 public:
  void Init(std::shared_ptr<const HexSkinMade> hexSkinMade) override;
  bool IsHaveLuckMade(int madeSkinLv) const { return _isEnd && IsInWindow(madeSkinLv); }
  std::optional<int> Check(int madeSkinLv) { return TakeJump(madeSkinLv); }
};

// Holds a free level on offer: Event_AdsShop_Update, with an EventArgsOne<AdsShopMade>.
class HexSkinMade_AdsShop : public HexSkinMadeBase {
 public:
  void Reset() override;
  // Takes the offer, when there is one.
  bool Check();
  bool IsHaveAdsShop() const { return _isEnd; }
  int FreeLevel() const { return _freeLv; }

 private:
  void OnReady() override;
  void Announce() const;

  int _freeLv = 0;
};

}  // namespace Pelagon
