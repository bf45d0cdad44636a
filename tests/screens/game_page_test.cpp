/*
 * Watches the page shown during a game: its counters, prop slots and warnings, and above all what
 * freezes play and what thaws it. Pause, the rate prompt, the end of a game and the offline popup
 * share one global Time::Scale(), so the later cases stack them and check that it stays at 0 while
 * a reason remains. Tides and some hurts are raised by hand through the dispatcher, which fixes
 * their order.
 */
#include "framework/event_dispatcher.h"
#include "gameplay/models/fx_model.h"
#include "support/quiet_sea_test.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

class GamePageTest : public QuietSeaTest {
 protected:
  void Collect(PropType type) {
    TouchProp(type);
    game.Wait(0.5);
  }

  static void Raise(EnumEventType event) { EventDispatcher::Instance().TriggerEvent(event); }
  // Reads the node's own flag on the current page, so it can also ask about a node that is
  // switched off; the name has to exist there.
  static bool IsUp(std::string_view name) {
    return UIController::Instance()->CurrentPage()->Object()->FindDescendant(name)->ActiveSelf();
  }
};

TEST_F(GamePageTest, FollowsEatingAndLosesTheComboToABite) {
  Play();
  game.Expect("rankText", "100.0%");
  EXPECT_FALSE(Sight::Find("comGo"));

  Eat(3);
  const int percent = Fish().currentExp * 100 / PlayerCtrl::Instance().Player()->LevelConfig().levelUpExp;
  game.Expect("killText", "3");
  game.Expect("comText", "x3");
  game.Expect("scoreText", std::to_string(Fish().score));
  game.Expect("expText", std::to_string(percent) + "%");
  EXPECT_NE(Sight::TextOf(game.Expect("rankText")), "100.0%");

  Meet(kTopLevel);
  EXPECT_FALSE(Sight::Find("comGo"));
  EXPECT_TRUE(IsUp("warningFrameBg"));
  game.Wait(1.6);
  EXPECT_FALSE(IsUp("warningFrameBg"));
}

TEST_F(GamePageTest, OnlyTheClearScreenButtonKeepsATouchFromSteering) {
  Play();
  Eat(1);
  // Fills the page with what might catch a touch: a prop slot, the tide title and the start
  // banner.
  Collect(PropType::ExpAdd);
  Raise(EnumEventType::Event_Game_FishTideStart);
  UIController::Instance()->CurrentPage()->Init({});  // the start banner again
  game.Wait(0.7);
  const Ref<SceneObject> fish = PlayerCtrl::Instance().Player()->Object();
  for (const char* path : {"expSlider", "scoreText", "curFishIcon", "UIGameTargetWindow/lvText"}) {
    const float before = fish->Position().y;
    const Vec2 from = Sight::ScreenCenterOf(game.Expect(path));
    game.Press(from);
    // Screen y grows upwards, so this drags 60 down; a label that caught the press would leave the
    // fish where it was.
    game.Move(from - Vec2(0, 60));
    game.Lift();
    EXPECT_LT(fish->Position().y, before) << path;
  }
}

TEST_F(GamePageTest, PropSlotsCountDownAndSpendCharges) {
  Play();
  for (const char* slot : {"expAddItem", "levelUpItem", "boomBtn"}) EXPECT_FALSE(Sight::Find(slot)) << slot;

  Collect(PropType::ExpAdd);
  const std::string first = Sight::TextOf(game.Expect("expAddItem")).value();
  game.Wait(2);
  const std::string later = Sight::TextOf(game.Expect("expAddItem")).value();
  // Drops the first three characters and compares the seconds behind them, as in 00:12, which
  // gives 12. Both readings must lie within the same minute.
  EXPECT_EQ(std::stoi(first.substr(3)) - std::stoi(later.substr(3)), 2);
  Collect(PropType::ExpAdd);
  EXPECT_GT(Sight::TextOf(game.Expect("expAddItem")).value(), later);
  EXPECT_TRUE(game.WaitFor([] { return !Sight::Find("expAddItem"); }, 30));

  Collect(PropType::ClearScreen);
  Collect(PropType::ClearScreen);
  game.Expect("boomBtn/valueText", "2");
  game.Tap("boomBtn");
  game.Expect("boomBtn/valueText", "1");
  EXPECT_TRUE(IsUp("clearScreenAnim"));
  game.Tap("boomBtn");
  // The last charge is spent at once, while the button and its effect are given a second to go.
  EXPECT_EQ(PlayerCtrl::Instance().Player()->ClearScreenCount(), 0);
  game.Wait(1);
  EXPECT_FALSE(Sight::Find("boomBtn"));
  EXPECT_FALSE(IsUp("clearScreenAnim"));
}

TEST_F(GamePageTest, ATideWarningOutranksAHurtAndTakesItsTitleAway) {
  Play();
  Raise(EnumEventType::Event_Player_Hurt);
  Raise(EnumEventType::Event_Game_FishTideStart);
  game.Wait(1);
  Raise(EnumEventType::Event_Player_Hurt);
  game.Expect("fishComeTitle");
  // 3.2 seconds after the tide began. A hurt alone is over within 1.6, and the one raised at
  // second 1 would be gone by 2.6, so what still holds the frame up is the tide.
  game.Wait(2.2);
  EXPECT_TRUE(IsUp("warningFrameBg"));
  game.Wait(0.5);
  EXPECT_FALSE(IsUp("warningFrameBg"));
  EXPECT_FALSE(IsUp("fishComeTitle"));
}

TEST_F(GamePageTest, TheTopBarKeepsOutOfTheUnsafeArea) {
  const Vec2 screen = game.Device().screenSize;
  // Set before the game opens, so the page is laid out with it. On a screen 1000 high the safe
  // part ends at 900, and the icon's centre must be below 870.
  game.Device().safeArea = Rect{0, 0, screen.x, screen.y * 0.9f};
  Play();
  EXPECT_LT(Sight::ScreenCenterOf(game.Expect("curFishIcon")).y, screen.y * 0.87f);
}

TEST_F(GamePageTest, AGameResumesAfterTheAppWasKilledInTheBackground) {
  Play();
  GrowTo(2);
  const PlayerGameInfo before = Fish();
  Script("background\nkill\nuntil UIGamePage 2");
  EXPECT_FALSE(Sight::Find(kMainPage));
  game.Expect("killText", std::to_string(before.killCount));
  game.Expect("scoreText", std::to_string(before.score));
  EXPECT_EQ(Fish().lv, 2);
}

TEST_F(GamePageTest, LiftingTheFingerPausesUntilATapAndGoingOfflineKeepsItSo) {
  SetSettings(R"({"showPauseGameTime": 2})");
  Play();
  game.TapAt(game.Device().screenSize / 2.0f);
  game.Until("UIPauseGameWindow", 3);
  EXPECT_EQ(Time::Scale(), 0);

  Script("offline\nuntil againBtn 10\nonline\ntap againBtn\nwait 0.5");
  EXPECT_EQ(Time::Scale(), 0) << "the fish would be eaten behind the pause window";
  game.Tap("UIPauseGameWindow");
  game.Frames();
  EXPECT_EQ(Time::Scale(), 1);
  game.Until("UIPauseGameWindow", 3);
}

TEST_F(GamePageTest, OfflineFreezesTheGameUntilTheConnectionIsBack) {
  Play();
  Script("offline\nuntil againBtn 10\ntap againBtn");
  game.Expect("descText", "You are offline.\nCheck your connection and try again.");
  // Stands for any other code that sets the clock going; the popup has to stop it again by the
  // next frame.
  Time::SetScale(1);
  game.Frames();
  EXPECT_EQ(Time::Scale(), 0);

  Script("online\ntap againBtn\nwait 0.2");
  EXPECT_FALSE(Sight::Find("UINetworkWindow"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(InGame());
}

// Whatever froze play before the popup, or while it showed, holds when the connection returns.
TEST_F(GamePageTest, TheSeaStaysFrozenUnderWhatFrozeItWhenTheConnectionReturns) {
  SetSettings(R"({"showCommentTimes": 2, "showCommentUpgradeTimes": 1})");
  const std::string revive = "until UIResurgenceWindow/closeBtn 1\n";
  const std::string offline = "offline\nuntil againBtn 10\n";
  // The bool says whether the fish dies or grows a level to bring the case about. The last script
  // goes online itself, so that the offer runs out once the connection is back.
  const std::tuple<const char*, bool, std::string> cases[] = {
      {"rate prompt", false, "until UICommentWindow/confirmBtn 1\n" + offline},
      {"end of a game", true, revive + "tap UIResurgenceWindow/closeBtn\nuntil gainBtn 4\n" + offline},
      {"revive offer running out after the popup", true,
       revive + offline + "wait 12\nonline\nuntil gainBtn 15\n"},
  };
  for (const auto& [what, dies, script] : cases) {
    SCOPED_TRACE(what);
    Play();
    dies ? Die() : GrowTo(2);
    // Nobody taps againBtn: within 5.5 seconds the popup has to close by itself.
    Script(script + "online\nwait 5.5");
    EXPECT_FALSE(Sight::Find("UINetworkWindow"));
    EXPECT_EQ(Time::Scale(), 0);
    if (dies) game.Expect(kReward);
  }
}

// The popup takes every tap, so nothing may run out, close or pay behind it; it all goes on afterwards.
TEST_F(GamePageTest, WhatActsForThePlayerWaitsBehindTheOfflinePopup) {
  // The popup comes within a fraction of a second, soon enough to catch diamonds still in the air.
  SetSettings(R"({"networkTime": 0.2})");
  const std::string revive = "until UIResurgenceWindow/confirmBtn 1\n";
  const std::string result = "until UIGameResultWindow/backBtn 5";
  struct Case {
    const char* what;
    bool wins;
    std::string before;
    const char* waiting;
    std::string after;
  };
  const Case cases[] = {
      {"the revive offer", false, revive + "wait 1\noffline\n", "UIResurgenceWindow/timeText",
       "until gainBtn 15"},
      {"the end banner", true, "until UIGameTargetWindow/endGo 5\noffline\n", "UIGameTargetWindow/endGo",
       "until gainBtn 3"},
      {"a reward in flight", true, "until gainBtn 5\noffline\ntap gainBtn\n", kReward, result},
  };
  for (const auto& [what, wins, before, waiting, after] : cases) {
    SCOPED_TRACE(what);
    Play();
    wins ? GrowTo(CharacterLevelMgr::Instance().GetLevelConfig(1)->endGameLv) : Die();
    const double diamonds = Diamonds();
    Script(before + "until againBtn 1");
    const auto shown = Sight::TextOf(game.Expect(waiting));
    // Outlasts the ten seconds of a revive offer, which would otherwise decline itself behind the
    // popup.
    game.Wait(12);
    EXPECT_EQ(Sight::TextOf(game.Expect(waiting)), shown);
    EXPECT_EQ(Diamonds(), diamonds);

    Script("online\ntap againBtn\n" + after);
    // The first two cases stop at the reward window, where nothing has been paid yet. The third
    // runs on to the result, so its balance has to have grown.
    EXPECT_EQ(Diamonds() > diamonds, after == result);
  }
}

TEST_F(GamePageTest, TheRatePromptCountsARefusalAndRemembersARating) {
  SetSettings(R"({"showCommentTimes": 2, "showCommentUpgradeTimes": 1})");
  Play();
  for (const auto& [button, times] : {std::pair{"closeBtn", 1}, {"confirmBtn", -1}}) {
    // With the limit at one level-up, today's count goes back to 0 so that the next level asks
    // again.
    PlayerMgr::Instance().SetTodayUpgradeTimes(0);
    GrowTo(Fish().lv + 1);
    game.Until("UICommentWindow/confirmBtn", 1);
    EXPECT_EQ(Time::Scale(), 0);
    game.Wait(1);
    EXPECT_TRUE(UIController::Instance()->FxRoot()->GetComponentsInChildren<UIAttackSpineFxModel>().empty())
        << "the last bite is frozen over the prompt";
    game.Tap(std::string("UICommentWindow/") + button);
    EXPECT_EQ(Record().showCommentTimes, times);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(GameCtrl::Instance().IsPause());
  }
}

}  // namespace
}  // namespace Pelagon
