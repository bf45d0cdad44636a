#pragma once

#include <map>

#include "framework/mono_singleton.h"
#include "metagame/rewards/dormant_features.h"
#include "metagame/rewards/live_features.h"

namespace Pelagon {

// Runs the board's reward features while the main page shows. One that is not built answers no.
class HexSkinMadeCtrl : public MonoSingleton<HexSkinMadeCtrl> {
 public:
  // Builds the free upgrade, the extra gain and the supply egg.
  void Init();
  // Nothing happens for a feature whose table did not load.
  void BuildFeature(HexSkinMadeType madeType);

  // Registering starts cooldowns; the other two stop them and take back what was ready.
  void RegisterHexSkinMade();
  void RegisterHexSkinMade(HexSkinMadeType madeType);
  void UnRegisterHexSkinMade();
  void ResetHexSkinMade();

  // The level on offer in place of the bought one.
  std::optional<int> HexSkinMadeFreeUpgrade(int buySkinLv);
  bool HexSkinMadeExtraGain(int skinLv);
  // Takes a ready supply egg and gives its record; else null.
  const HexSkinMade* HexSkinMadeSupplyEgg(HexSkinMadeType madeType);

  bool IsEggRaining() const { return _isEggRaining; }
  // The level that a merge of two skins of `madeSkinLv` jumps to.
  std::optional<int> HexSkinMadeLuckMade(int madeSkinLv);
  bool IsHaveHexSkinMadeLuckMade(int madeSkinLv) const;
  bool IsHaveAdsShop() const;
  int GetFreeAdsLv() const;  // -1 when nothing is on offer
  void HexSkinMadeAdsShop();

 protected:
  void OnCreate() override;

 private:
  template <class Feature>
  Feature* Find(HexSkinMadeType madeType) const;
  void OnEggRainEnd();

  std::map<HexSkinMadeType, std::unique_ptr<HexSkinMadeBase>> _hexSkinMadeDict;
  bool _isEggRaining = false;
};

}  // namespace Pelagon
