/*
 * Plays the whole game through a driver and checks that it doesn't break, get stuck or pile up
 * objects. The soak test mixes random touches, automatic play, outages and restarts, and often
 * steers back to the main page through GoHome, which fails if it can't get there. The remaining
 * tests count what is left after a game, compare two equal runs and check the errors of play
 * scripts.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "support/game_test.h"

namespace Pelagon {
namespace {

// PELAGON_SOAK_MINUTES makes each seed's run longer than the few minutes that CI can spare.
double SoakSeconds() {
  const char* minutes = std::getenv("PELAGON_SOAK_MINUTES");
  // Unset gives 60 * 3 = 180 seconds, and "10" gives 600. Text that isn't a number makes stod
  // throw.
  return 60 * (minutes ? std::stod(minutes) : 3);
}

class EnduranceTest : public GameTest {
 protected:
  // The page is looked up first, as the last condition goes through it to its windows.
  bool IsAtHome() const {
    return Sight::Find(kMainPage) && !Driver::IsBlocked() && Time::Scale() == 1 &&
           std::ranges::none_of(Sight::Find(kMainPage)->Find("WindowContent")->Children(), Sight::IsOnScreen);
  }

  // From wherever it is, as a player who knows the buttons would.
  void GoHome() {
    // A random round may have left the network off.
    game.SetOnline(true);
    for (int step = 0; step < 100 && !IsAtHome(); ++step) {
      game.TryTap("againBtn");
      game.Wait(0.5);
      Autoplay(game, 60);
      // The order matters, since the first button that takes the tap ends the search: prizes are
      // collected before anything is backed out of or closed.
      for (const char* button :
           {"UINewThemePopup/gainBtn", "videoGainBtn", "vedioBtn", "videoBtn", "backBtn", "closeBtn"}) {
        if (game.TryTap(button)) break;
      }
      game.Wait(1);
    }
    ASSERT_TRUE(IsAtHome()) << Sight::Tree();
  }

  // Outside the pools, which keep their idle objects for good.
  static std::size_t ObjectsInUse() {
    return Scene::Find("Game")->Tree().size() + Scene::Find("UICanvas")->Tree().size();
  }
};

class SoakTest : public EnduranceTest, public testing::WithParamInterface<int> {};

TEST_P(SoakTest, NoMixOfTouchesRestartsAndOutagesBreaksOrTrapsTheGame) {
  RandomStream random(GetParam());
  game.Device().seed = GetParam();
  game.Launch();
  // A failed assertion in GoHome only leaves GoHome, so the loop itself has to stop on failure.
  for (double played = 0; played < SoakSeconds() && !HasFailure();) {
    const double start = game.Device().RealSeconds();
    for (int i = 0; i < 3; ++i) {
      game.SetOnline(random.Range(0, 6) > 0);
      Monkey(game, random.Range(2.0f, 25.0f));
      Autoplay(game, random.Range(0.0f, 30.0f));
    }
    const bool goesHome = random.Range(0, 3) > 0;
    if (goesHome) GoHome();
    // Added up before the restart below, so only the time spent playing counts towards the run.
    played += game.Device().RealSeconds() - start;
    EXPECT_TRUE(Record().diamond >= Long2::zero && PlayerMgr::Instance().Money() >= Long2::zero);
    // A round that didn't go home goes on to the restart, which therefore also strikes in the
    // middle of a game.
    if (goesHome && random.Range(0, 3) > 0) continue;
    if (random.Range(0, 2) > 0) game.Kill();
    game.Restart(random.Range(0, 4000));
  }
  EXPECT_EQ(log.Count("is damaged"), 0);
}

// The end of the range is left out, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, testing::Range(1, 9));

TEST_F(EnduranceTest, GamesLeaveNothingBehind) {
  SetSettings(R"({"mechThemeSuiPianCount": 99999})");
  LaunchAtHome();
  const auto playAndCount = [this] {
    StartGame();
    GoHome();
    game.Wait(2);
    return std::tuple(ObjectsInUse(), Tweens::Count(), Routines::Count());
  };
  // The first game sets the baseline, so what is created once and then kept doesn't count as a
  // leak.
  const auto afterFirst = playAndCount();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(playAndCount(), afterFirst);
}

using PlaytestTest = GameTest;

TEST_F(PlaytestTest, TheSameSeedAndScriptGiveTheSameRun) {
  // Each run has a driver of its own. The screen and the saved record are compared as one text.
  const auto run = [] {
    Driver fresh(ContentFolder());
    fresh.Launch();
    Autoplay(fresh, 30);
    Monkey(fresh, 10);
    return Sight::Tree() + WriteJson(Encode(Record()));
  };
  EXPECT_EQ(run(), run());
}

TEST_F(PlaytestTest, AFailingCommandNamesItsLineAndItsReason) {
  LaunchAtHome();
  // The settings window stays open and covers playBtn, which the first two cases rely on.
  Script("tap settingBtn\nuntil UISettingWindow 2\n");
  const std::pair<const char*, const char*> cases[] = {
      {"# comment\n\ntap playBtn", "line 3: tap playBtn: playBtn is covered by"},
      {"touch playBtn 1", "playBtn is covered by"},
      {"expect curLvText LV.9", R"(shows "LV.1", not "LV.9")"},
      {"until UIGamePage 0.2", "not on screen"},
      {"wait soon", "expected a number"},
      {"dance", "no such command"}};
  for (const auto& [script, reason] : cases) {
    EXPECT_THAT([&] { Script(script); }, testing::ThrowsMessage<PlaytestError>(testing::HasSubstr(reason)));
  }

  // The script after a failed load reports it, even though its own command is in order.
  Assets::Load<Template>("Prefabs/Nothing");
  EXPECT_THAT([&] { Script("wait 0"); },
              testing::ThrowsMessage<PlaytestError>(testing::HasSubstr("Prefabs/Nothing")));
}

}  // namespace
}  // namespace Pelagon
