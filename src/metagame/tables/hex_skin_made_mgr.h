#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "framework/singleton.h"

namespace Pelagon {

enum class HexSkinMadeType { FreeUpgrade = 2, ExtraGain, EggRain, LuckBox, LuckMade, SupplyEgg, AdsShop };

// By name or by number.
void Decode(const Value& value, HexSkinMadeType& out, const ReadOptions& options);

// What every reward feature is configured with. The type tells which record this is the base of.
struct HexSkinMade {
  HexSkinMadeType type = {};
  int nLv = 0;  // it applies to the levels from the highest merged minus nLv
  int xLv = 0;  // up to the highest minus xLv
  float minCd = 0;
  float maxCd = 0;
  int beginLv = 0;  // it runs once this level is merged

  void Fields(FieldVisitor& field);
};

struct FreeUpgradeMade : HexSkinMade {
  std::string rangelv;  // "weight,step;...": how many levels a purchase gains

  void Fields(FieldVisitor& field);
};

struct ExtraGainMade : HexSkinMade {
  float triggerRate = 0;  // 0 to 1

  void Fields(FieldVisitor& field);
};

struct EggRainMade : HexSkinMade {
  float duration = 0;
  std::string diamondPrice;
  float bornTime = 0;

  void Fields(FieldVisitor& field);
};

struct LuckBoxMade : HexSkinMade {
  int videoCount = 0;  // skins in the bigger reward

  void Fields(FieldVisitor& field);
};

struct LuckMade : HexSkinMade {
  std::string rangelv;  // as the free upgrade's

  void Fields(FieldVisitor& field);
};

struct SupplyEggMade : HexSkinMade {
  float bornTime = 0;  // until it hatches by itself

  void Fields(FieldVisitor& field);
};

struct AdsShopMade : HexSkinMade {};

// The first record of each reward feature's table, in the order of their types.
class HexSkinMadeMgr : public Singleton<HexSkinMadeMgr> {
 public:
  void Init() override;

  // Each is the record that its type names, so a static cast is safe. A table that failed has none.
  const std::vector<std::shared_ptr<const HexSkinMade>>& HexSkinMades() const { return _hexSkinMades; }

 private:
  template <class Record>
  void ReadFile(const char* path, HexSkinMadeType type);

  std::vector<std::shared_ptr<const HexSkinMade>> _hexSkinMades;
};

}  // namespace Pelagon
