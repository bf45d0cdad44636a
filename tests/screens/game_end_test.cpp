/*
 * Plays games to their end and checks what the end pays and leaves behind: the needle's
 * multiplier, the share for a death, the revive offer, the result window's count, and the
 * fragments that open the second theme. A case stores settings, starts a game, grows or kills the
 * fish, then walks through the windows by the names of their objects. Rewards are compared with a
 * balance read before they are taken, and what must last is read from Record().
 */
#include "engine/widgets/controls/button.h"
#include "gameplay/tables/constant_mgr.h"
#include "screens/result/ui_game_result_window_reward.h"
#include "support/quiet_sea_test.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

using Reward = UIGameResultWindow_Reward;

class GameEndTest : public QuietSeaTest {
 protected:
  // A fish that starts at this level has no target of its own, so its way is measured up to
  // kTopLevel.
  static constexpr int kLevelWithoutTarget = 12;

  static const CharacterLevelConfig& Level(int lv) {
    return *CharacterLevelMgr::Instance().GetLevelConfig(lv);
  }
  // The reward belongs to the level the game started at, not the one it reached. The table keeps
  // it as text, and std::stod throws if that isn't a number.
  static double FullReward(int startLv) { return std::stod(Level(startLv).diamondReward); }
  static void StartWithoutTarget(Player& player) { player.themeCurrentSkinLv[1] = kLevelWithoutTarget; }

  // The stored game has three seconds to go.
  void ResumeInEndCountdown() {
    LaunchAtHome([](Player& player) {
      player.lastGameEnd = false;
      player.lastGameRestHealth = 1;
      player.lastGameRestTime = 3;
    });
    EmptyTheSea();
  }

  void TakeReward() { Script("until gainBtn 4\ntap gainBtn\nuntil retryBtn 5\nwait 0.5"); }

  // Needs a game that still has a revive to offer: the death has to bring up the offer, which is
  // declined here before the reward can be taken.
  void LoseAfterEating(int count) {
    Eat(count);
    Die();
    Script("until UIResurgenceWindow/closeBtn 1\ntap UIResurgenceWindow/closeBtn");
    TakeReward();
  }

  void Retry() {
    Script("tap retryBtn\nwait 0.5");
    EmptyTheSea();
  }
};

TEST(RewardNeedle, EachZoneEndsAtItsUpperBound) {
  // A bound belongs to the zone on its left: -300 is still zone 0 and -299 is zone 1, while 180 is
  // zone 4 and 180.5 zone 5. Past either end, at -401 and 401, the answer falls back to zone 0.
  const std::pair<float, int> cases[] = {{-401, 0}, {-300, 0},   {-299, 1}, {-60, 2}, {0, 3},
                                         {180, 4},  {180.5f, 5}, {400, 6},  {401, 0}};
  for (const auto& [x, zone] : cases) EXPECT_EQ(Reward::ZoneAt(x), zone) << x;
}

TEST_F(GameEndTest, ADeathEarnsItsShareOfTheWayAndNeverLessThanNothing) {
  LaunchAtHome();
  const auto total = [](int lv) { return CharacterLevelMgr::Instance().GetTotalExp(lv); };
  // Halfway in experience between the start level's total and the target's has to give half, so
  // the way is measured from the start level and not from zero.
  EXPECT_NEAR(Reward::DeathShare(2, (total(2) + total(Level(2).endGameLv)) / 2), 0.5, 0.01);
  EXPECT_NEAR(Reward::DeathShare(kLevelWithoutTarget, (total(kLevelWithoutTarget) + total(kTopLevel)) / 2),
              0.5, 0.01);
  // No experience at all lies below level 2's total and would give a negative share, which is held
  // at 0. A start at the top leaves no way to go, and that counts as fully done.
  EXPECT_EQ(Reward::DeathShare(2, 0), 0);
  EXPECT_EQ(Reward::DeathShare(kTopLevel, total(kTopLevel)), 1);
}

TEST_F(GameEndTest, ReachingTheTargetPaysTheNeedlesZoneOnceAndLeadsHome) {
  // Seven consecutive multipliers for the seven zones, so the one that applies is 11 plus the
  // zone: zone 3 pays 14 times.
  SetSettings(R"({"trunRewardTimes": "11,12,13,14,15,16,17"})");
  Play();
  const double before = Diamonds();
  GrowTo(Level(1).endGameLv);
  game.Until("UIGameTargetWindow/endGo", 5);
  game.Until("vedioBtn", 3);
  game.Expect("winGo");
  for (int frame = 0; frame < 30; ++frame, game.Frames()) {
    const int under = Reward::ZoneAt(game.Expect("trunRectTrans")->LocalPosition().x);
    game.Expect("diamondText_btn", std::to_string(static_cast<int>(FullReward(1)) * (11 + under)));
  }
  const Long2 money = PlayerMgr::Instance().Money();

  game.Tap("vedioBtn");
  const int zone = Reward::ZoneAt(game.Expect("trunRectTrans")->LocalPosition().x);
  EXPECT_EQ(Diamonds(), before) << "credited when the first diamond lands";
  // Any animation that ends takes the blocker down.
  UIController::Instance()->HideBlocker();
  // With the blocker down both buttons can be hit again while the diamonds fly. The balance must
  // still rise by one reward, at the zone read after the first tap.
  Script("tap gainBtn\ntap vedioBtn\nuntil backBtn 5\nwait 10");
  EXPECT_NEAR(Diamonds(), before + FullReward(1) * (11 + zone), 0.01);
  EXPECT_EQ(PlayerMgr::Instance().Money(), money);

  Script("tap backBtn\nuntil playBtn 2");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Record().lastGameEnd);
}

TEST_F(GameEndTest, AGameWithoutATargetAimsAtTheTopAndEndsByItsCountdown) {
  LaunchAtHome(StartWithoutTarget);
  Script("until playBtn 2\ntap playBtn\nuntil UIGameTargetWindow 1\nexpect UIGameTargetWindow/lvText LV.16");
  EmptyTheSea();
  GrowTo(kTopLevel);
  game.Expect("maxGo");
  EXPECT_FALSE(Sight::Find("nextFishGo"));
  game.Expect("restTimeText");

  game.Until("UIGameTargetWindow/endGo", ConstantMgr::Config().endGameTime * 4);
  EXPECT_FALSE(Sight::Find("restTimeText"));
  const double before = Diamonds();
  TakeReward();
  EXPECT_NEAR(Diamonds(), before + FullReward(kLevelWithoutTarget), 0.01);
}

TEST_F(GameEndTest, AReviveGoesOnAndTheSecondDeathPaysAShare) {
  Play();
  GrowTo(3);
  Die();
  game.Until("UIResurgenceWindow/confirmBtn", 1);
  game.Expect("fishLvText", "Go for level 4");
  game.Tap("UIResurgenceWindow/confirmBtn");
  game.Wait(12);
  ASSERT_TRUE(InGame() && Fish().alive) << "the offer's countdown went on";

  Die();
  game.Until("loseGo", 1);
  const double before = Diamonds();
  TakeReward();
  // From level 1 the way is taken as the target's whole total, with nothing deducted for the
  // start.
  const double way = CharacterLevelMgr::Instance().GetTotalExp(Level(1).endGameLv);
  EXPECT_NEAR(Diamonds(), before + FullReward(1) * Fish().totalExp / way, 0.01);
}

// The revive taken belongs to the unfinished game: leaving and coming back neither gives it again nor shows
// the target banner that a revived game skips.
TEST_F(GameEndTest, AResumedGameKeepsItsReviveSpent) {
  for (const bool wins : {false, true}) {
    SCOPED_TRACE(wins ? "wins" : "dies");
    Play([](Player& player) { player.lastGameEnd = true; });  // not the game that the last case left
    Die();
    Script("until UIResurgenceWindow/confirmBtn 1\ntap UIResurgenceWindow/confirmBtn\nwait 0.5");
    Script("restart\nuntil UIGamePage 3\nbackground\nkill\nuntil UIGamePage 3");
    EmptyTheSea();
    ASSERT_TRUE(InGame() && Fish().alive);

    wins ? GrowTo(Level(1).endGameLv) : Die();
    game.Frames(3);
    EXPECT_FALSE(Sight::Find("UIResurgenceWindow"));
    EXPECT_FALSE(Sight::Find("UIGameTargetWindow/endGo"));
    game.Until(wins ? "winGo" : "loseGo", 2);
  }
}

TEST_F(GameEndTest, AReusedReviveOfferCountsFromTenAndDeclinesItself) {
  SetSettings(R"({"playerRebornTimes": 2, "playerHealth": 1, "preventHurtTimeAfterReborn": 1})");
  Play();
  Die();
  // 4.5 seconds into a count from ten the text reads 6, and noBtn has come up by then. The second
  // offer reuses the window and must start over at 10 with noBtn hidden.
  Script("wait 4.5\nexpect timeText 6\nexpect noBtn\ntap UIResurgenceWindow/confirmBtn");
  Die();
  Script("until timeText 1\nexpect timeText 10");
  EXPECT_FALSE(Sight::Find("noBtn"));
  game.Wait(9);
  EXPECT_TRUE(InGame());
  game.Until("loseGo", 2);
}

TEST_F(GameEndTest, AnOfferThatTheCountdownCutShortDoesNotEndTheNextGame) {
  ResumeInEndCountdown();
  game.Expect("restTimeText", "00:03");
  // Dying with 0.8 seconds left puts the offer up just before the countdown ends the game. Nobody
  // answers it, the reward comes anyway, and the ten seconds waited in the next game outlast
  // whatever the old offer had left.
  game.Wait(2.2);
  Die();
  game.Until("UIResurgenceWindow/confirmBtn", 1);
  TakeReward();
  Retry();
  game.Wait(10);
  EXPECT_TRUE(InGame());
}

TEST_F(GameEndTest, TheResultCountsUpLandsTheOwnRowAndCreditsFragmentsOnce) {
  Play();
  LoseAfterEating(4);
  EXPECT_FALSE(Sight::Find("palyerBg"));
  game.Wait(3);
  game.Expect("selfItem");
  game.Wait(6);
  game.Expect("UIGameResultWindow/killText", "Fish eaten 4");
  game.Expect("dokillText", "Best combo 4");
  game.Expect("statistics/scoreText", "Score " + std::to_string(Fish().score));
  game.Expect("scrollRectExResult/palyerBg");
  EXPECT_FALSE(Sight::Find("selfItem"));
  game.Expect("processText", "4/" + std::to_string(ConstantMgr::Config().mechThemeSuiPianCount));
  game.Tap("backBtn");
  // Four fish make four fragments. The count on screen has already shown them, so a second credit
  // on leaving would make eight.
  EXPECT_EQ(Record().nextThemeSuiPianCount, 4);
}

TEST_F(GameEndTest, ARetryStartsCleanAndSoDoesTheReusedResultWindow) {
  SetSettings(R"({"playerHealth": 1})");
  Play();
  LoseAfterEating(2);
  game.Wait(10);
  const int games = Record().totalGameCount;
  // The second tap hits the button as it slides away.
  const Ref<Button> retry = game.Expect("retryBtn")->GetComponent<Button>();
  game.Tap("retryBtn");
  retry->onClick.Raise();
  EXPECT_EQ(Record().totalGameCount, games + 1);
  EXPECT_FALSE(Sight::Find("warningFrameBg"));
  game.Wait(0.5);
  EmptyTheSea();
  game.Expect("UIGamePage/killText", "0");
  EXPECT_FALSE(Sight::Find("UIGameTargetWindow"));

  LoseAfterEating(3);
  EXPECT_FALSE(Sight::Find("palyerBg")) << "the row shows before it has flown in";
  Retry();
  EXPECT_EQ(Record().nextThemeSuiPianCount, 5);
}

TEST_F(GameEndTest, AFullBarUnlocksTheMachinesHoweverTheWindowEnds) {
  SetSettings(R"({"mechThemeSuiPianCount": 20, "playerHealth": 1})");
  for (const char* ending : {"wait 10", "tap backBtn", "tap retryBtn"}) {
    SCOPED_TRACE(ending);
    // 18 stored and three eaten would be 21, but the count stops at the 20 that unlocks the theme.
    Play([](Player& player) { player.nextThemeSuiPianCount = 18; });
    ASSERT_EQ(Record().currentStage, 1);
    LoseAfterEating(3);
    Script(ending);
    game.Until("UINewThemePopup", 1);
    EXPECT_EQ(Record().nextThemeSuiPianCount, 20);
    EXPECT_EQ(Record().currentStage, 2);
    EXPECT_TRUE(PlayerMgr::Instance().IsStageUnlock(2));
  }
}

enum class LeftAt { RewardWindow, Count, Nowhere };

struct Leaving {
  // Decides how far the case plays before script runs. The name becomes part of the test's name,
  // so it has to be unique and made of letters, digits or underscores.
  LeftAt at;
  const char* script;
  const char* name;
};

// GoogleTest finds this by argument-dependent lookup and prints the name on a failure instead of
// the raw bytes.
void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.name; }

class NewThemeTest : public GameEndTest, public testing::WithParamInterface<Leaving> {};

// However the game is left before the announcement, the next start opens on the new theme with its popup.
TEST_P(NewThemeTest, AThemeThatAGameOpenedIsAnnouncedOnce) {
  const auto& [at, leave, name] = GetParam();
  SetSettings(R"({"mechThemeSuiPianCount": 20, "playerHealth": 1})");
  Play([](Player& player) { player.nextThemeSuiPianCount = 17; });
  Eat(3);
  Die();
  Script("until UIResurgenceWindow/closeBtn 1\ntap UIResurgenceWindow/closeBtn\nuntil gainBtn 4");
  if (at != LeftAt::RewardWindow) {
    Script("tap gainBtn\nuntil retryBtn 5");
    // Between the stored 17 and the final 20, so the script interrupts a count that is under way.
    ASSERT_TRUE(game.WaitFor([] { return ShownText("processText") == "18/20"; }, 8));
  }
  Script(leave);
  game.Until("UINewThemePopup/gainBtn", 3);
  EXPECT_TRUE(Sight::Find(at == LeftAt::Nowhere ? "UIGameResultWindow" : kMainPage));
  EXPECT_EQ(Record().nextThemeSuiPianCount, 20);
  EXPECT_EQ(Record().currentStage, 2);
  EXPECT_EQ(PlayerMgr::Instance().UISpritePath(), "Textures/UISprite/Mech/");

  Script("tap UINewThemePopup/gainBtn\nwait 1");
  EXPECT_FALSE(Sight::Find("UINewThemePopup"));
  Script("restart\nwait 2");
  game.Expect(kMainPage);
  EXPECT_FALSE(Sight::Find("UINewThemePopup")) << "answered, it never comes again";
}

INSTANTIATE_TEST_SUITE_P(Leaving, NewThemeTest,
                         testing::Values(Leaving{LeftAt::RewardWindow, "restart", "QuitAtTheReward"},
                                         Leaving{LeftAt::RewardWindow, "background\nkill", "KillAtTheReward"},
                                         Leaving{LeftAt::Count, "restart", "QuitInTheCount"},
                                         Leaving{LeftAt::Count, "background\nkill", "KillInTheCount"},
                                         Leaving{LeftAt::Nowhere, "wait 2", "NotLeft"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameEndTest, ARankingShorterThanTheListShowsEachEntryOnce) {
  Play([](Player& player) {
    // The player scores nothing and so stays under the rival: the first row carries fristGo, the
    // second palyerBg, and no third row repeats either.
    player.scoreRankingDatas = {{"Rival", 1, 9000, false}, {player.playerName, player.country, 0, true}};
  });
  LoseAfterEating(0);
  game.Wait(10);
  const Ref<SceneObject> rows = game.Expect("scrollRectExResult")->FindDescendant("Content");
  ASSERT_EQ(rows->ChildCount(), 2);
  EXPECT_TRUE(rows->Child(0)->Find("fristGo")->ActiveInHierarchy());
  EXPECT_TRUE(rows->Child(1)->Find("palyerBg")->ActiveInHierarchy());
}

}  // namespace
}  // namespace Pelagon
