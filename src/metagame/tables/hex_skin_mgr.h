#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "framework/long2.h"
#include "framework/singleton.h"

namespace Pelagon {

class FieldVisitor;
class PlayerMgr;
class Sprite;

// One level of the board's skins. Prices, income and reward are Long2 texts.
struct HexSkin {
  int lv = 0;
  int trayCount = 0;       // of the board while this is the highest level merged
  std::string unlockFunc;  // numbers, with commas between
  std::string price;
  float mulprice = 0;  // the price's growth with each purchase
  std::string diamondPrice;
  std::string income;        // money a second
  std::string meargeReward;  // diamonds for reaching this level

  // A table may hold these, but no rule reads them.
  int nameId = 0;
  int desId = 0;
  int head = 0;
  int land = 0;
  int effectid = 0;
  int pathcolor = 0;
  int isdynamic = 0;
  int percisionId = 0;
  std::string moneyTimesNum;
  std::string moneyTimesBaseNum;
  float moveSpeedAdd = 0;

  void Fields(FieldVisitor& field);
};

// The skin table, and what is on sale at which price in the current theme.
class HexSkinMgr : public Singleton<HexSkinMgr> {
 public:
  struct SaleLevels {
    int moneyMaxLv;
    int diamondMaxLv;
  };

  void Init() override;

  const HexSkin* GetHexSkinByLv(int lv) const;
  const std::map<int, HexSkin>& GetHexSkinDict() const { return _hexSkinDic; }
  int GetHexSkinMaxLv() const { return static_cast<int>(_hexSkinDic.size()); }
  Long2 GetHexSkinIncome(int lv) const;
  Asset<Sprite> LoadSprite(int lv) const;
  int GetMaxTrayCount() const;
  int GetMaxTrayCount(int lv) const;

  Long2 GetHexSkinPrice(int lv, int moneyType) const;  // in diamonds for type 1, else in money
  SaleLevels BuyHexSkinMaxLv() const;
  int GetCanBuyHexSkinLv() const { return BuyHexSkinMaxLv().moneyMaxLv; }
  int HexSkinBuyType(int lv) const;  // 0 for money, 1 for diamonds, 2 not on sale

  std::vector<int> GetCurrentUnlockFuncs() const;
  std::vector<int> GetCurUnlockFuncByLv(int lv) const;

 private:
  std::map<int, HexSkin> _hexSkinDic;
  Ref<PlayerMgr> _playerMgr;
};

// All bounds are inclusive.
struct HexBuySkinRule {
  int normalBuyCountMin = 0;
  int normalBuyCountMax = 0;
  int randomSkinLvMin = 0;
  int randomSkinLvMax = 0;

  void Fields(FieldVisitor& field);
};

// Counts purchases towards a drawn number, at which a level drop is on offer.
class HexBuySkinRuleMgr : public Singleton<HexBuySkinRuleMgr> {
 public:
  void Init() override;

  void UpdateCurrentNormalBuyCount();
  int GetSkinLvDValue() const;

 private:
  int ResetMaxNormalBuyCount();

  HexBuySkinRule _buySkinRule;
  int _currentNormalBuyCount = 0;
  int _maxNormalBuyCount = 0;
};

}  // namespace Pelagon
