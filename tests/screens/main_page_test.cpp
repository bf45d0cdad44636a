/*
 * Plays the main page: buying skins and fish levels, the board's regular payout, rewards that wait
 * for a free tray, drags that get interrupted, and the hints for a new player. Boards are written
 * as text, one entry per tray from the first on: a number is a skin's level, a dot an empty tray,
 * and e marks an egg. Carry() drags a tray's skin to another tray or to the bin, which is also how
 * the cases make room.
 */
#include "engine/core/frame.h"
#include "gameplay/game_ctrl.h"
#include "metagame/game_guide_ctrl.h"
#include "metagame/income_times_ctrl.h"
#include "screens/main/ui_main_page.h"
#include "support/board_test.h"
#include "ui/language/language_ctrl.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

using enum EnumEventType;

// A skin costs 10, a fish level 50, and no payout comes unless the test asks for it.
class MainPageTest : public BoardTest {
 protected:
  MainPageTest() {
    SetSettings(R"({"baseSecond": 9999, "totalRatio": 1, "showPauseGameTime": 9999})");
    SetColumns("CharacterLevelConfig", R"({"price": "50", "isCanBuy": true})");
  }

  static double Money() { return PlayerMgr::Instance().Money().ToDouble(); }
  static void Raise(const BaseEventArgs& args) { EventDispatcher::Instance().TriggerEvent(args); }

  // Looks for the translated tip anywhere on screen, then waits until the toast has gone, so that
  // it can't satisfy the next check.
  void TapForToast(std::string_view button, int tip) {
    game.Tap(button);
    game.Wait(0.3);
    EXPECT_NE(Sight::Tree().find(LanguageCtrl::Instance()->GetLanguageById(tip)), std::string::npos) << tip;
    game.Wait(3);
  }
};

TEST_F(MainPageTest, ASkinNeedsItsPriceAndAFreeTray) {
  LaunchWith("1 2 3 . 2 3");
  game.Until("buyBtn", 2);
  game.Expect("buySkinPrice", "10");
  // The launch gives 1000, so 9 are left, one short of the price; the single coin added below
  // makes it enough.
  PlayerMgr::Instance().CutCoin(CoinType::money, Long2(991));
  TapForToast("buyBtn", 2001);
  ExpectBoard("1 2 3 . 2 3");

  PlayerMgr::Instance().AddMoney(Long2(1));
  game.Tap("buyBtn");
  ExpectBoard("1 2 3 1 2 3");
  EXPECT_EQ(Money(), 0);
  EXPECT_EQ(PlayerMgr::Instance().GetPlayerSkin(1)->buyCount, 1);

  PlayerMgr::Instance().AddMoney(Long2(100));
  TapForToast("buyBtn", 2002);
  EXPECT_EQ(Money(), 100);
  TapForToast("trashImg", 2003);
}

TEST_F(MainPageTest, AFishLevelIsBoughtWhenItsEffectEndsAndTheNextGameStartsThere) {
  // Stops the buying at level 3, which is why the button is gone once LV.3 is reached.
  SetColumns("CharacterLevelConfig", R"({"isCanBuy": false})", 3);
  LaunchAtHome([](Player& player) { player.diamond = Long2(70); });
  const Ref<Image> button = game.Expect("buySkinLvBtn")->GetComponent<Image>();
  EXPECT_FALSE(button->GetMaterial());
  // The second tap finds the diamonds still there, but its purchase doesn't.
  Script("until buySkinLvBtn 2\ntap buySkinLvBtn\nwait 0.2\ntap buySkinLvBtn\nexpect curLvText LV.1\nwait 3");
  // 70 less one price of 50 leaves 20, so the second tap bought nothing. The next level can't be
  // afforded, and the button gets its material.
  Script("expect curLvText LV.2\nexpect diamondText 20\nexpect buySkinLvBtn_lvText LV.3");
  EXPECT_TRUE(button->GetMaterial());
  TapForToast("buySkinLvBtn", 2004);

  PlayerMgr::Instance().AddDiamond(Long2(30));
  Script("tap buySkinLvBtn\nwait 3\nexpect curLvText LV.3\nexpect diamondText 0");
  EXPECT_FALSE(Sight::Find("buySkinLvBtn"));
  StartGame();
  EXPECT_EQ(GameCtrl::Instance().StartPlayerLv(), 3);
}

TEST_F(MainPageTest, TheBoardPaysEveryPeriodOfGameTimeWhileThePageShows) {
  SetSettings(R"({"baseSecond": 2, "adMulTimes": 3})");
  LaunchWith("2 3");
  // Two periods of 2 seconds have passed, and each paid 10: 1000 became 1020.
  game.Wait(4.5);
  EXPECT_EQ(Money(), 1020);
  EXPECT_NE(Sight::TextOf(game.Expect("moneyText"))->find("5/s"), std::string::npos);
  Time::SetScale(0);
  game.Wait(5);
  Time::SetScale(1);
  EXPECT_EQ(Money(), 1020);

  // The multiplier runs from about 4.5 to 7.5 seconds of game time. The payout at 6 is tripled to
  // 30 and makes 1050; the one at 8 is a plain 10 and makes 1060.
  IncomeTimesCtrl::Instance()->StartMulIncome(3);
  game.Wait(2.5);
  EXPECT_EQ(Money(), 1050);
  EXPECT_LT(Sight::TextOf(game.Expect("doubleBtn_timeText")), "00:03");
  game.Wait(2);
  game.Expect("doubleBtn_money");
  EXPECT_EQ(Money(), 1060);

  StartGame();
  game.Wait(3);
  EXPECT_EQ(Money(), 1060);
}

TEST_F(MainPageTest, OnlyALateSmallMergeRestartsTheInterstitialClock) {
  SetSettings(R"({"mainPageInterTime": 5})");
  LaunchWith("1 1 1 1");
  const Ref<UIMainPage> page = Scene::FindAll<UIMainPage>().at(0);
  // This merge comes before the 5 seconds are up and leaves the clock running, so it passes 5.3.
  // The second comes after them and sets it back.
  Carry(0, 1);
  game.Wait(5);
  EXPECT_GT(page->ShowAdsTime(), 5.3);
  Carry(2, 3);
  game.Wait(1);
  EXPECT_LT(page->ShowAdsTime(), 1.1);
}

// The upgrade that a later one pushes aside comes next.
TEST_F(MainPageTest, RewardsWaitForTraysTheLatestUpgradeFirstAndThenTheOldestSkin) {
  LaunchWith("1 1 1 1 1 1 1", 9);
  for (const int lv : {4, 5}) Raise(EventArgsOne<int>(Event_SkinMade_ExtraGain, lv));
  // Raised on a full board, so nothing lands yet. As trays come free the order is 8, 7, then 4 and
  // 5, and the last tray emptied stays empty because nothing is left to hand out.
  for (const int lv : {7, 8}) Raise(EventArgsTwo<int, int>(Event_SkinMade_FreeUpgrade_OnClick, 1, lv));
  ExpectBoard("1 1 1 1 1 1 1");
  Carry(2, TrashPoint());
  ExpectBoard("1 1 8 1 1 1 1");
  Carry(0, 1);
  ExpectBoard("7 2 8 1 1 1 1");
  Carry(3, TrashPoint());
  ExpectBoard("7 2 8 4 1 1 1");
  Carry(4, TrashPoint());
  ExpectBoard("7 2 8 4 5 1 1");
  Carry(5, TrashPoint());
  ExpectBoard("7 2 8 4 5 . 1");
}

// It is paid for when the offer opens, and a supply egg may take the last tray before the answer.
TEST_F(MainPageTest, APaidSkinWaitsForATrayThroughAGameAndARestart) {
  SetColumns("FreeUpgradeMade",
             R"({"nLv": 9, "xLv": 0, "minCd": 1, "maxCd": 1, "beginLv": 1, "rangelv": "100,2"})");
  const struct {
    const char* name;
    const char* answer;
    bool restart;
    const char* board;
  } cases[] = {{"taken, then a game", "tap videoBtn", false, "3 2 2 2 2 2"},
               {"declined, then a restart", "until cancelBtn 3\ntap cancelBtn", true, "1 2 2 2 2 2"},
               {"left open by a restart", "", true, "1 2 2 2 2 2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LaunchWith("2 2 2 2 2");
    Script("wait 2\ntap buyBtn\nuntil videoBtn 2");
    // Takes the last free tray while the offer is still open, so the skin already paid for has
    // nowhere to go whatever the answer is.
    Board()->CreateSkinModel(TraySkinType::EggSupply, 2, 1, 2, 99);
    Script(c.answer);
    if (c.restart) {
      game.Restart();
    } else {
      StartGame();
      GameCtrl::Instance().ReturnToMainPage();
    }
    game.Until("tray0,0", 2);
    ExpectBoard("2 2 2 2 2 2");
    // Frees a tray, and the skin that is owed lands there: level 3 if the offer was taken, level 1
    // if it was declined or never answered.
    Carry(0, TrashPoint());
    ExpectBoard(c.board);
  }
}

TEST_F(MainPageTest, ASupplyEggCountsAsAPurchaseAndIsLostOnAFullBoard) {
  SetColumns("SupplyEggMade",
             R"({"beginLv": 1, "minCd": 2, "maxCd": 2, "nLv": 4, "xLv": 3, "bornTime": 99})");
  LaunchWith("1 1 1 1 1 1 1", 9);
  // Long enough for an egg or two to come due with no tray free. The tray emptied next is still
  // empty at first, so those were dropped, not queued.
  game.Wait(5);
  EXPECT_GT(log.Count("UpdateSupplyEgg"), 0);
  Carry(2, TrashPoint());
  EXPECT_EQ(Cells(), "1 1 . 1 1 1 1");
  game.Wait(2);
  ExpectBoard("1 1 e5 1 1 1 1");
  EXPECT_EQ(PlayerMgr::Instance().GetPlayerSkin(5)->buyCount, 1);
}

// Whatever comes over the board ends a drag as a trip to the background does: the skin goes home, and the
// finger that lifts under the cover neither deletes, swaps nor merges it.
TEST_F(MainPageTest, WhatCoversTheBoardSendsACarriedSkinHome) {
  SetSettings(R"({"networkTime": 1})");
  const auto settings = [this] { Script("touch settingBtn 1\nlift 1\nexpect UISettingWindow"); };
  const auto offline = [this] {
    game.SetOnline(false);
    EXPECT_TRUE(game.WaitFor([] { return Sight::Find("UINetworkWindow") != nullptr; }, 2));
  };
  const auto online = [this] {
    game.SetOnline(true);
    EXPECT_TRUE(game.WaitFor([] { return !Sight::Find("UINetworkWindow"); }, 2));
  };
  const struct {
    const char* name;
    // uncover may be empty for a cover that can stay up; calling an empty std::function would
    // throw, so it is checked first.
    std::function<void()> cover, uncover;
    const char* to;
  } cases[] = {
      {"settings by a second finger, over the bin", settings, {}, "trashImg"},
      {"settings by a second finger, over a skin of another level", settings, {}, "tray0,1"},
      {"settings by a second finger, over a twin", settings, {}, "tray0,2"},
      {"the popup of a new level, over a twin",
       [] { Raise(BaseEventArgs(Event_Player_SkinLvUp)); },
       {},
       "tray0,2"},
      {"the watchdog's popup, over the bin", offline, online, "trashImg"},
      {"the blocker, over the bin", [] { UIController::Instance()->ShowBlocker(); },
       [] { UIController::Instance()->HideBlocker(); }, "trashImg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LaunchWith("1 2 1");
    // The finger is already over the target when the cover comes, and lifts under it. Without the
    // return home the bin would delete the skin, tray0,1 swap it and tray0,2 merge it.
    Script(fmt::format("touch tray0,0\nmove {}", c.to));
    c.cover();
    Script("lift");
    if (c.uncover) c.uncover();
    ExpectBoard("1 2 1");
  }
}

// With the content as it ships.
class NewPlayerTest : public GameTest {
 protected:
  static bool IsDone(GuideType hint) { return GameGuideCtrl::Instance()->CheckComplete(hint); }
};

TEST_F(NewPlayerTest, IsLedThroughSteeringBuyingAndMerging) {
  game.Launch();
  EXPECT_TRUE(GameCtrl::Instance().InGaming());
  EXPECT_FALSE(Sight::Find("playBtn"));
  ASSERT_TRUE(game.WaitFor([] { return !Scene::FindAll<UIFxGuideMoveModel>(Inactive::Skip).empty(); }, 4));
  Autoplay(game, 900);
  EXPECT_TRUE(IsDone(GuideType::GamePageMoveFx));
  Script("until gainBtn 5\ntap gainBtn\nuntil backBtn 5\nwait 0.5\ntap backBtn\nuntil buyBtn 2");

  const Ref<SceneObject> finger = game.Expect("fingerGo");
  // Turns layout units into world units, so the 25 below holds at any screen size.
  const float unit = game.Expect("buyBtn")->WorldScale().x;
  EXPECT_LT(glm::distance(finger->Position(), game.Expect("buyBtn")->Position()), 25 * unit);
  // One skin is not enough to merge, so the finger stays for a second purchase and then gives way
  // to the merge hint.
  Script("tap buyBtn\nwait 1\nexpect fingerGo\ntap buyBtn\nwait 1.5");
  EXPECT_FALSE(Sight::Find("fingerGo"));
  const auto mergeHints = [] { return Scene::FindAll<UIFxGuideMeargeModel>(Inactive::Skip).size(); };
  EXPECT_EQ(mergeHints(), 1u);

  // The hint stays out of a game, and is back afterwards.
  StartGame();
  EXPECT_EQ(mergeHints(), 0u);
  GameCtrl::Instance().EndGame();
  game.Restart();
  game.Wait(1.5);
  EXPECT_EQ(mergeHints(), 1u);

  // The first merge finishes the guide for good: neither hint comes back after the restart.
  Script("drag tray0,0 tray0,1\nuntil UICongratulatePopup 3");
  game.Restart();
  game.Wait(2);
  EXPECT_EQ(mergeHints(), 0u);
  EXPECT_FALSE(Sight::Find("fingerGo"));
  EXPECT_TRUE(IsDone(GuideType::MainPageMearge));
}

}  // namespace
}  // namespace Pelagon
