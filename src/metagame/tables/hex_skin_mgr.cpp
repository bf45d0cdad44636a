/*
 * Answers what a skin level costs, earns and unlocks, and which levels are on sale for which
 * currency. It combines table rows, keyed by level, with the player's highest level and purchase
 * counts, read afresh for each question. A separate purchase rule counts up to a random limit,
 * gives a level difference there, and then starts over. Both managers need their Init first.
 */
#include "metagame/tables/hex_skin_mgr.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "framework/asset_paths.h"
#include "framework/assets/asset_loader.h"
#include "framework/logging/log_utility.h"
#include "framework/text/unit_convert_mgr.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "gameplay/tables/table.h"

namespace Pelagon {
namespace {

// A float overflows after some 1500 purchases; from there on the exponent takes the growth.
Long2 Grown(Long2 price, float factor, int times) {
  constexpr float kLargestPlainGrowth = 1e30f;
  const float growth = std::pow(factor, static_cast<float>(times));
  // Infinity is above the limit too, so a power that overflowed goes on to the logarithm.
  if (!(growth > kLargestPlainGrowth)) return price * growth;
  double digits = 0;
  // For a factor of 2 and 101 times, the logarithm is about 30.404: 30 becomes the exponent, and
  // 10 to the power 0.404, about 2.535, the number before it.
  const double fraction = std::modf(times * std::log10(static_cast<double>(factor)), &digits);
  return price * Long2(std::pow(10.0, fraction), static_cast<std::int64_t>(digits));
}

void CollectUnlockFuncs(const HexSkin& skin, std::vector<int>& funcs) {
  for (const int func : ParseInts(skin.unlockFunc)) {
    // "3,0,3,5" adds 3 and 5. The list may already hold entries from other levels, and those are
    // not added again.
    if (func > 0 && std::ranges::find(funcs, func) == funcs.end()) funcs.push_back(func);
  }
}

}  // namespace

void HexSkin::Fields(FieldVisitor& field) {
  field("lv", lv);
  field("trayCount", trayCount);
  field("unlockFunc", unlockFunc);
  field("price", price);
  field("mulprice", mulprice);
  field("diamondPrice", diamondPrice);
  field("income", income);
  field("meargeReward", meargeReward);
  field("nameId", nameId);
  field("desId", desId);
  field("head", head);
  field("land", land);
  field("effectid", effectid);
  field("pathcolor", pathcolor);
  field("isdynamic", isdynamic);
  field("percisionId", percisionId);
  field("moneyTimesNum", moneyTimesNum);
  field("moneyTimesBaseNum", moneyTimesBaseNum);
  field("moveSpeedAdd", moveSpeedAdd);
}

void HexBuySkinRule::Fields(FieldVisitor& field) {
  field("normalBuyCountMin", normalBuyCountMin);
  field("normalBuyCountMax", normalBuyCountMax);
  field("randomSkinLvMin", randomSkinLvMin);
  field("randomSkinLvMax", randomSkinLvMax);
}

void HexSkinMgr::Init() {
  _hexSkinDic = ReadTableByKey<HexSkin>(Files::hexSkin, &HexSkin::lv);
  _playerMgr = &PlayerMgr::Instance();
}

const HexSkin* HexSkinMgr::GetHexSkinByLv(int lv) const {
  const HexSkin* skin = FindRecord(_hexSkinDic, lv);
  if (!skin) LogUtility::LogInfo(fmt::format("皮肤表里没有当前等级{0}", lv));
  return skin;
}

Long2 HexSkinMgr::GetHexSkinIncome(int lv) const {
  const HexSkin* skin = GetHexSkinByLv(lv);
  return skin ? Long2(skin->income) : Long2::zero;
}

Asset<Sprite> HexSkinMgr::LoadSprite(int lv) const {
  // A level without a row ends here, before a load; a row whose picture is missing is logged as an
  // error below.
  if (!GetHexSkinByLv(lv)) return nullptr;
  Asset<Sprite> sprite =
      AssetLoader::Load<Sprite>(fmt::format("{0}Lv{1}", _playerMgr->CharacterTexturePath(), lv));
  if (!sprite) LogUtility::LogError(fmt::format("没有{0}的皮肤", lv));
  return sprite;
}

int HexSkinMgr::GetMaxTrayCount() const { return GetMaxTrayCount(_playerMgr->MaxSkinLv()); }

int HexSkinMgr::GetMaxTrayCount(int lv) const {
  if (const HexSkin* skin = GetHexSkinByLv(lv)) return skin->trayCount;
  LogUtility::LogError(fmt::format("没有{0}等级的皮肤", lv));
  return 0;
}

Long2 HexSkinMgr::GetHexSkinPrice(int lv, int moneyType) const {
  const HexSkin* skin = GetHexSkinByLv(lv);
  if (!skin) return Long2::zero;
  if (moneyType == 1) return Long2(skin->diamondPrice);
  const Long2 price(skin->price);
  const PlayerSkinMode* bought = _playerMgr->GetPlayerSkin(lv);
  if (!bought || bought->buyCount < 1) return price;
  // The first purchase does not raise the price: 100 with a mulprice of 1.5 is still 100 at a
  // count of 1, and grows to 225 at 3.
  return UnitConvertMgr::Instance().GetLong2IntValue(Grown(price, skin->mulprice, bought->buyCount - 1));
}

// Sale stays two gaps below the highest level merged; the gaps are narrower while that is still low.
HexSkinMgr::SaleLevels HexSkinMgr::BuyHexSkinMaxLv() const {
  const ConstantConfig& config = ConstantMgr::Config();
  const int highest = _playerMgr->MaxSkinLv();
  int diamondGap = config.diamondSkinDiffLv;
  int unsoldGap = config.unBuySkinDiffLv;
  // Say moneySkinMaxLv is 4 and the gaps are 4 and 2. At a highest level of 20 they stay, and sale
  // ends at 14 for money and 18 for diamonds. At 8 they become 3 and 1, which gives 4 and 7. The
  // money limit thus holds at 4 until the full gaps fit, at 10.
  if (highest - config.moneySkinMaxLv < diamondGap + unsoldGap) {
    diamondGap = std::max(highest - config.moneySkinMaxLv - 1, 1);
    unsoldGap = 1;
  }
  // The lower bounds matter at the start: with a highest level of 1, both limits are 1.
  const int moneyMaxLv = std::max(highest - diamondGap - unsoldGap, 1);
  return {moneyMaxLv, std::max(highest - unsoldGap, moneyMaxLv)};
}

int HexSkinMgr::HexSkinBuyType(int lv) const {
  const SaleLevels sale = BuyHexSkinMaxLv();
  // 0 stands for money, 1 for diamonds, as in GetHexSkinPrice, and 2 for a level that is not on
  // sale.
  if (lv <= sale.moneyMaxLv) return 0;
  return lv <= sale.diamondMaxLv ? 1 : 2;
}

std::vector<int> HexSkinMgr::GetCurrentUnlockFuncs() const {
  std::vector<int> funcs;
  for (const auto& [lv, skin] : _hexSkinDic) {
    if (lv <= _playerMgr->MaxSkinLv()) CollectUnlockFuncs(skin, funcs);
  }
  return funcs;
}

std::vector<int> HexSkinMgr::GetCurUnlockFuncByLv(int lv) const {
  std::vector<int> funcs;
  if (const HexSkin* skin = GetHexSkinByLv(lv)) CollectUnlockFuncs(*skin, funcs);
  return funcs;
}

void HexBuySkinRuleMgr::Init() {
  ReadConfigFile(Files::hexBuySkinRule,
                 [this](const Value& table) { _buySkinRule = DecodeFirstRecord<HexBuySkinRule>(table); });
  // Has to follow the read, since the limit is drawn from the rule.
  ResetMaxNormalBuyCount();
}

int HexBuySkinRuleMgr::ResetMaxNormalBuyCount() {
  _currentNormalBuyCount = 0;
  // The added 1 lets the maximum itself be drawn, as an integer Range leaves out its upper end: 3
  // and 5 give 3, 4 or 5.
  _maxNormalBuyCount = Random::Range(_buySkinRule.normalBuyCountMin, _buySkinRule.normalBuyCountMax + 1);
  return _maxNormalBuyCount;
}

void HexBuySkinRuleMgr::UpdateCurrentNormalBuyCount() {
  // With a limit of 3 the count runs 1, 2, 3, and the fourth call sets it to 0 and draws a new
  // limit.
  if (++_currentNormalBuyCount > _maxNormalBuyCount) ResetMaxNormalBuyCount();
}

int HexBuySkinRuleMgr::GetSkinLvDValue() const {
  // Past this test the count stands at the limit. Each call then draws anew, so a caller that
  // needs the difference twice has to keep it.
  if (_currentNormalBuyCount < _maxNormalBuyCount) return 0;
  return Random::Range(_buySkinRule.randomSkinLvMin, _buySkinRule.randomSkinLvMax + 1);
}

}  // namespace Pelagon
