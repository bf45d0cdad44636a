/*
 * Tests the rewards that HexSkinMadeCtrl hands out over time, and the income multiplier beside
 * them. Tune gives a reward a short cooldown before the launch, Cool waits it out, and a purchase,
 * a merge or an event then claims the reward. Some features run from the start, while others have
 * to be turned on with SwitchOn after launching. The tests also follow how rewards hold each other
 * back, how they rest away from the main page and what a restart keeps.
 */
#include "gameplay/game_ctrl.h"
#include "metagame/income_times_ctrl.h"
#include "metagame/rewards/hex_skin_made_ctrl.h"
#include "support/board_test.h"

namespace Pelagon {
namespace {

using enum EnumEventType;

class RewardsTest : public BoardTest {
 protected:
  static HexSkinMadeCtrl& Rewards() { return *HexSkinMadeCtrl::Instance(); }

  // Ready after two seconds, for the levels from four to one below the highest.
  void Tune(const std::string& table, std::string_view json = "{}") {
    SetColumns(table, R"({"beginLv": 1, "minCd": 2, "maxCd": 2, "nLv": 4, "xLv": 1})");
    // Written second, so the columns a test names win over the defaults above.
    SetColumns(table, json);
  }
  // Just over the cooldown of 2 seconds that Tune sets.
  void Cool() { game.Wait(2.1); }

  static void SwitchOn(HexSkinMadeType type) {
    // The feature is built before it is registered. Without this call it stays off even if its
    // table is tuned.
    Rewards().BuildFeature(type);
    Rewards().RegisterHexSkinMade(type);
  }

  static void StartRain(int lv, float bornTime, float duration) {
    EventDispatcher::Instance().TriggerEvent(
        EventArgsThree<int, float, float>(Event_SkinMade_EggRainBegin, lv, bornTime, duration));
  }

  template <class Offer>
  void Collect(EnumEventType event, std::vector<Offer>& offers) {
    EventDispatcher::Instance().AddListener(event, &owner, [&offers](const BaseEventArgs& args) {
      offers.push_back(args.As<EventArgsOne<Offer>>().param1);
    });
  }
};

TEST_F(RewardsTest, AFreeUpgradeIsUsedUpByAnyPurchaseAndStaysWithinTheLevelsMerged) {
  Tune("FreeUpgradeMade", R"({"rangelv": "0,1;3,2"})");
  LaunchWith("", 8);
  EXPECT_FALSE(Rewards().HexSkinMadeFreeUpgrade(4));
  // Levels 4 to 7 qualify. Buying 4 offers 4 + 2 = 6; buying 7 would offer 9 but is held to 8, the
  // highest level merged. 3 and 8 lie outside and offer nothing.
  for (const auto& [bought, offered] : {std::pair{3, 0}, {4, 6}, {7, 8}, {8, 0}}) {
    Cool();
    EXPECT_EQ(Rewards().HexSkinMadeFreeUpgrade(bought).value_or(0), offered) << bought;
    // The purchase just made has used up the reward, even where it offered nothing.
    EXPECT_FALSE(Rewards().HexSkinMadeFreeUpgrade(4)) << bought;
  }
}

TEST_F(RewardsTest, AnExtraSkinStaysReadyUntilAMergeInItsWindowWinsIt) {
  Tune("ExtraGainMade", R"({"triggerRate": 1})");
  LaunchWith("1 1 4 4", 8);
  Cool();
  const int& smallMerges = Count(Event_Skin_SmallUpgrade);
  // Level 1 lies outside the window, so this is an ordinary merge and the reward stays ready for
  // the fours.
  Carry(0, 1);
  ExpectBoard(". 2 4 4");
  Carry(2, 3);
  game.Until("UIExtraSkinWindow", 2);
  // Still 1: the merge that won the extra skin raised no small upgrade event.
  EXPECT_EQ(smallMerges, 1);
  EXPECT_FALSE(Rewards().HexSkinMadeExtraGain(5));

  Tune("ExtraGainMade", R"({"triggerRate": 0})");
  LaunchWith("", 8);
  Cool();
  for (int merge = 0; merge < 500; ++merge) ASSERT_FALSE(Rewards().HexSkinMadeExtraGain(5));
}

TEST_F(RewardsTest, SupplyEggsBeginWithTheirLevelAndStopWithThePage) {
  Tune("SupplyEggMade", R"({"beginLv": 4, "xLv": 4, "bornTime": 60})");
  LaunchWith("3 3");
  const int& eggs = Count(Event_SupplyEgg_Update);
  // The highest level is 3 and the eggs begin at 4, so these 5 seconds must not count towards the
  // first egg.
  game.Wait(5);
  Carry(0, 1);
  game.Wait(0.5);
  EXPECT_EQ(eggs, 0);
  Cool();
  Cool();
  // Two cooldowns bring two eggs, which take the free trays on either side of the merged skin.
  EXPECT_EQ(Cells(), "e1 4 e1");

  game.Restart();
  const int& eggsAtSea = Count(Event_SupplyEgg_Update);
  StartGame();
  Cool();
  EXPECT_EQ(eggsAtSea, 0);
}

TEST_F(RewardsTest, TheMultiplierCountsOnlyOnTheMainPageAndSurvivesARestart) {
  SetSettings(R"({"adMulStayTime": 12, "adMulTimes": 2})");
  LaunchWith("1");
  const auto income = [] { return PlayerMgr::Instance().GetSingleSkinModelIncome(1); };
  const Long2 plain = income();
  // Zero takes the time from adMulStayTime: 12 seconds, of which 9 are left after 3.2.
  IncomeTimesCtrl::Instance()->StartMulIncome(0);
  game.Wait(3.2);
  EXPECT_EQ(Record().mulIncomeRestTime, 9);

  // The time away is not deducted: 9 seconds are left at the restart and 6 after another 3.2.
  // Counting down twice would leave 3.
  game.Restart(60);
  game.Wait(3.2);
  EXPECT_EQ(Record().mulIncomeRestTime, 6) << "both the page and the launcher resume it";
  EXPECT_EQ(income(), plain * 2);
  game.Wait(6);
  EXPECT_EQ(Record().mulIncomeRestTime, 0);
  EXPECT_EQ(income(), plain);

  IncomeTimesCtrl::Instance()->StartMulIncome(30);
  StartGame();
  game.Wait(2);
  EXPECT_EQ(Record().mulIncomeRestTime, 30);
}

TEST_F(RewardsTest, AMultiplierRestsAtSeaAfterAStartIntoAnUnfinishedGame) {
  LaunchAtHome([](Player& player) {
    player.lastGameEnd = false;
    player.lastGameRestHealth = 1;
  });
  game.Until("UIGamePage", 2);
  GameCtrl::Instance().ReturnToMainPage();
  IncomeTimesCtrl::Instance()->StartMulIncome(30);
  StartGame();
  // Read after the game has started, as the main page may have used up a little before.
  const int rest = Record().mulIncomeRestTime;
  game.Wait(10);
  EXPECT_EQ(Record().mulIncomeRestTime, rest);
}

TEST_F(RewardsTest, TheDormantFeaturesStayOff) {
  for (const char* table : {"EggRainMade", "LuckBoxMade", "LuckMade", "AdsShopMade"}) Tune(table);
  LaunchWith("4 4", 8);
  const int& rains = Count(Event_SkinMade_EggRainShow);
  Cool();
  Carry(0, 1);
  game.Wait(2);
  ExpectBoard(". 5");
  EXPECT_EQ(rains, 0);
  // -1 means that no level is on offer.
  EXPECT_EQ(Rewards().GetFreeAdsLv(), -1);
}

TEST_F(RewardsTest, ALuckyMergeJumpsLevelsAndNeverLosesOne) {
  // The jump counts from the merged level 4: 4 + 3 = 7, and 4 + 9 is held to the highest level, 8.
  // A jump of 0 would fall short of a plain merge, so the skin becomes 5.
  for (const auto& [rangelv, after] : {std::pair{"1,3", ". 7"}, {"1,9", ". 8"}, {"1,0", ". 5"}}) {
    // The doubled braces are how fmt writes a single one.
    Tune("LuckMade", fmt::format(R"({{"rangelv": "{}"}})", rangelv));
    LaunchWith("4 4", 8);
    SwitchOn(HexSkinMadeType::LuckMade);
    Cool();
    Carry(0, 1);
    game.Wait(0.4);
    Carry(1, 3);  // the skin waits for its luck
    ExpectBoard(after);
  }
}

TEST_F(RewardsTest, TheAdsShopOffersALevelUntilItIsTaken) {
  Tune("AdsShopMade", R"({"xLv": 3})");
  LaunchWith("", 8);
  SwitchOn(HexSkinMadeType::AdsShop);
  const int& updates = Count(Event_AdsShop_Update);
  // Nothing is on offer yet, so taking it raises no event. The two updates counted below are the
  // offer and its taking.
  Rewards().HexSkinMadeAdsShop();
  EXPECT_FALSE(Rewards().IsHaveAdsShop());
  Cool();
  EXPECT_EQ(Rewards().GetFreeAdsLv(), 4);
  Rewards().HexSkinMadeAdsShop();
  EXPECT_EQ(Rewards().GetFreeAdsLv(), -1);
  EXPECT_EQ(updates, 2);
  Cool();
  EXPECT_TRUE(Rewards().IsHaveAdsShop());
}

TEST_F(RewardsTest, ATappedLuckBoxOpensIntoItsPrizeAndAnotherFollows) {
  Tune("LuckBoxMade");
  LaunchWith("1", 8);
  SwitchOn(HexSkinMadeType::LuckBox);
  game.Wait(6);
  TapTray(1);
  ExpectBoard("1 b");
  // The prize maps a level to a number of skins: two of level 5. One of them lands in the tray
  // that the box leaves.
  EventDispatcher::Instance().TriggerEvent(
      EventArgsOne<std::map<int, int>>(Event_SkinMade_LuckBoxEnd, {{5, 2}}));
  ExpectBoard("1 5 5");
  ExpectBoard("1 5 5 b");
}

TEST_F(RewardsTest, AnEggRainIsOfferedAgainAfterItHasFallen) {
  Tune("EggRainMade", R"({"duration": 4, "bornTime": 30})");
  LaunchWith("", 8);
  std::vector<EggRainOffer> offers;
  Collect(Event_SkinMade_EggRainShow, offers);
  SwitchOn(HexSkinMadeType::EggRain);
  game.Wait(6);
  // Time enough for several cooldowns, yet one offer: the next one waits until this rain has
  // fallen.
  ASSERT_EQ(offers.size(), 1u);
  StartRain(offers[0].skinLv, offers[0].bornTime, offers[0].duration);
  game.Wait(4.2);
  EXPECT_EQ(Cells(), "r4 r4 r4");
  Cool();
  EXPECT_EQ(offers.size(), 2u);
}

TEST_F(RewardsTest, ARainHoldsTheOtherRewardsBackUntilItEnds) {
  Tune("FreeUpgradeMade");
  Tune("LuckBoxMade", R"({"videoCount": 3})");
  Tune("SupplyEggMade");
  LaunchWith("", 8);
  std::vector<LuckBoxOffer> boxes;
  Collect(Event_SkinMade_LuckBoxShow, boxes);
  const int& eggs = Count(Event_SupplyEgg_Update);
  SwitchOn(HexSkinMadeType::LuckBox);
  StartRain(1, 30, 3);
  Cool();
  EXPECT_FALSE(Rewards().HexSkinMadeFreeUpgrade(4));
  EXPECT_TRUE(boxes.empty() && eggs == 0);

  // Brings the wait to 3.2 seconds, just past the rain of 3. The held rewards then come without
  // another full cooldown.
  game.Wait(1.1);
  EXPECT_TRUE(Rewards().HexSkinMadeFreeUpgrade(4));
  EXPECT_EQ(eggs, 1);
  ASSERT_EQ(boxes.size(), 1u);
  // With 8 as the highest level the box offers 4 to 7, one below it.
  EXPECT_EQ((std::array{boxes[0].minLv, boxes[0].maxLv, boxes[0].videoCount}), (std::array{4, 7, 3}));

  StartRain(1, 30, 1);
  Cool();
  EXPECT_EQ(boxes.size(), 1u) << "the first box is still unopened";

  StartRain(1, 30, 60);
  // The rain would last 60 seconds, but leaving for the sea ends it.
  StartGame();
  EXPECT_FALSE(Rewards().IsEggRaining());
}

}  // namespace
}  // namespace Pelagon
