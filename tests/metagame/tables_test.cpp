/*
 * Feeds small inline settings and tables to the skin, purchase-rule, feature and guide managers
 * and checks their answers. Each test replaces its data first and then calls LoadTables or
 * LoadPlayer. The managers are singletons, so Instance() gives the loaded object.
 */
#include "support/data_test.h"

namespace Pelagon {
namespace {

using SkinTablesTest = DataTest;

TEST_F(SkinTablesTest, SaleLevelsTrailTheHighestMerged) {
  SetSettings(R"({"moneySkinMaxLv": 5, "diamondSkinDiffLv": 2, "unBuySkinDiffLv": 2})");
  PlayerMgr& player = LoadPlayer();
  const HexSkinMgr& skins = HexSkinMgr::Instance();
  const std::tuple<int, int, int> cases[] = {{1, 1, 1}, {7, 5, 6}, {8, 5, 7}, {9, 5, 7}, {10, 6, 8}};
  // At 10 the limits are 10 - 2 = 8 for diamonds and 8 - 2 = 6 for money; at 7 and 8 the diamond
  // limit lies just one level below the highest.
  for (const auto& [highest, money, diamond] : cases) {
    player.SetMaxSkinLv(highest);
    EXPECT_EQ(skins.GetCanBuyHexSkinLv(), money) << highest;
    EXPECT_EQ(skins.BuyHexSkinMaxLv().diamondMaxLv, diamond) << highest;
  }
  // The last case left the highest level at 10, so 6 and 8 are the two limits and 9 is beyond
  // both.
  EXPECT_EQ(skins.HexSkinBuyType(6), 0);
  EXPECT_EQ(skins.HexSkinBuyType(8), 1);
  EXPECT_EQ(skins.HexSkinBuyType(9), 2);
}

TEST_F(SkinTablesTest, ThePriceGrowsFromTheThirdPurchaseAndNeverOverflows) {
  SetTable(Files::hexSkin, R"([{"lv": 1, "price": "101", "mulprice": 1.5, "diamondPrice": "7"}])");
  PlayerMgr& player = LoadPlayer();
  const HexSkinMgr& skins = HexSkinMgr::Instance();
  // Two prices of 101, then 151.5 cut to 151 and 227.25 cut to 227; multiplying the cut 151 again
  // would give 226.
  for (const int price : {101, 101, 151, 227}) {
    EXPECT_EQ(skins.GetHexSkinPrice(1, 0), Long2(price));
    player.BuySkinCount(1, 1);
  }
  EXPECT_EQ(skins.GetHexSkinPrice(1, 1), Long2(7));
  EXPECT_EQ(skins.GetHexSkinPrice(2, 0), Long2::zero);

  // With the four above this makes 1001 purchases and 1000 factors of 1.5, about 10^178, so the
  // check compares logarithms.
  player.BuySkinCount(1, 997);
  const Long2 dear = skins.GetHexSkinPrice(1, 0);
  EXPECT_NEAR(std::log10(dear.x) + dear.y, std::log10(101) + 1000 * std::log10(1.5), 1e-4);
}

TEST_F(SkinTablesTest, UnlockedFunctionsAreListedOnceInOrder) {
  SetTable(
      Files::hexSkin,
      R"([{"lv": 1, "unlockFunc": "3,0,3"}, {"lv": 2, "unlockFunc": "2,3"}, {"lv": 3, "unlockFunc": "x"}])");
  LoadPlayer().SetMaxSkinLv(2);
  const HexSkinMgr& skins = HexSkinMgr::Instance();
  EXPECT_EQ(skins.GetCurUnlockFuncByLv(1), std::vector{3});
  EXPECT_EQ(skins.GetCurrentUnlockFuncs(), (std::vector{3, 2}));
  // The bad text of level 3 throws when that level is read, not on loading.
  EXPECT_THROW(skins.GetCurUnlockFuncByLv(3), FieldError);
}

TEST_F(SkinTablesTest, TheLevelDropIsOfferedAtTheDrawnCountOnly) {
  SetTable(
      Files::hexBuySkinRule,
      R"([{"normalBuyCountMin": 3, "normalBuyCountMax": 3, "randomSkinLvMin": 2, "randomSkinLvMax": 2}])");
  LoadTables();
  // Both ranges hold a single value, which takes chance out. The drop comes at updates 3 and 7, so
  // a round takes four updates.
  for (const int drop : {0, 0, 2, 0, 0, 0, 2}) {
    HexBuySkinRuleMgr::Instance().UpdateCurrentNormalBuyCount();
    EXPECT_EQ(HexBuySkinRuleMgr::Instance().GetSkinLvDValue(), drop);
  }
}

TEST_F(SkinTablesTest, ABadFeatureTableCostsOnlyItsFeature) {
  SetTable(Files::freeUpgradeMade, R"([{"type": 2, "rangelv": "1,1;3"}])");
  SetTable(Files::extraGainMade, R"([{"type": "ExtraGain", "triggerRate": 0.25}, {"type": 3}])");
  SetTable(Files::eggRainMade, "[]");
  SetTable(Files::luckBoxMade, R"([{"type": 7}])");
  SetTable(Files::luckMade, std::nullopt);
  LoadTables();
  const auto& records = HexSkinMadeMgr::Instance().HexSkinMades();
  ASSERT_EQ(records.size(), 3u);
  ASSERT_EQ(records[0]->type, HexSkinMadeType::ExtraGain);
  EXPECT_EQ(static_cast<const ExtraGainMade&>(*records[0]).triggerRate, 0.25f);
  EXPECT_EQ(records[1]->type, HexSkinMadeType::SupplyEgg);
  EXPECT_EQ(log.Count("读取配置文件"), 4);
}

TEST_F(SkinTablesTest, AGuidesStepsKeepTheirOrderAndTheirGaps) {
  SetTable(Files::hexGuideConfig, R"([{"id": 1, "stepIds": "6,9,5"}])");
  SetTable(Files::hexGuideStepConfig, R"([{"id": 5}, {"id": 6}])");
  LoadTables();
  const HexGuideMgr& guides = HexGuideMgr::Instance();
  const auto steps = guides.GetStepsInGuide(1);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0]->id, 6);
  // Step 9 has no row; its place is kept as null, so callers must check each entry.
  EXPECT_EQ(steps[1], nullptr);
  EXPECT_TRUE(guides.GetStepsInGuide(2).empty());
}

}  // namespace
}  // namespace Pelagon
