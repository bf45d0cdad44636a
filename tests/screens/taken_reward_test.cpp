#include <gmock/gmock.h>

#include "metagame/tables/hex_skin_mgr.h"
#include "support/quiet_sea_test.h"

namespace Pelagon {
namespace {

constexpr int kSea = 1;
constexpr int kMech = 2;

enum class Reward { Offline, Game, Merge, Fragments };

struct Case {
  Reward reward;
  bool online;        // the network stays up while the reward flies or counts
  const char* leave;  // the script that leaves the game and starts it again
  std::string name;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// A reward that the player has taken is in the record at the next start, exactly once, however the game
// is left while its coins fly or its fragments count up.
class TakenRewardTest : public QuietSeaTest, public testing::WithParamInterface<Case> {
 protected:
  using Check = std::function<void()>;

  TakenRewardTest() {
    SetSettings(R"({"networkTime": 0.2, "baseSecond": 9999, "offlineCoe": 0.5, "offlineAdMul": 2})");
    SetColumns("SupplyEggMade", R"({"beginLv": 99})");
  }

  // Each takes its reward and returns what checks the record for it; `offline` comes just before the tap.
  Check TakeOfflineIncome(const std::string& offline) {
    LaunchAtHome([](Player& player) { SetBoard(player, {3}); });
    game.Restart(3600);
    const double expected = Money() + HexSkinMgr::Instance().GetHexSkinIncome(3).ToDouble() * 1800 * 2;
    Script("until UIOfflineWindow/videoBtn 6\n" + offline + "tap UIOfflineWindow/videoBtn");
    return [expected] { EXPECT_EQ(Money(), expected); };
  }

  Check TakeGameReward(const std::string& offline) {
    Play();
    GrowTo(CharacterLevelMgr::Instance().GetLevelConfig(1)->endGameLv);
    Script("until gainBtn 5");
    const double expected =
        Diamonds() + std::stod(CharacterLevelMgr::Instance().GetLevelConfig(1)->diamondReward);
    Script(offline + "tap gainBtn");
    return [expected] { EXPECT_EQ(Diamonds(), expected); };
  }

  Check TakeMergeReward(const std::string& offline) {
    LaunchAtHome([](Player& player) { SetBoard(player, {1, 1}); });
    Script("until tray0,0 2\ndrag tray0,0 tray0,1\nuntil UICongratulatePopup/gainBtn 8");
    const double expected = Diamonds() + std::stod(HexSkinMgr::Instance().GetHexSkinByLv(2)->meargeReward);
    Script(offline + "tap UICongratulatePopup/gainBtn");
    return [expected] {
      EXPECT_EQ(Diamonds(), expected);
      EXPECT_EQ(Record().themeMaxSkinLv.at(kSea), 2);
    };
  }

  // The bar lacks one fragment; the game fills it.
  Check TakeFragments(const std::string& offline) {
    SetSettings(R"({"mechThemeSuiPianCount": 20})");
    Play([](Player& player) { player.nextThemeSuiPianCount = 19; });
    GrowTo(2);
    Die();
    Script(
        "until UIResurgenceWindow/closeBtn 1\ntap UIResurgenceWindow/closeBtn\nuntil gainBtn 4\ntap gainBtn");
    Script("until UIGameResultWindow/retryBtn 5\n" + offline + "wait 10");
    return [] {
      EXPECT_EQ(Record().nextThemeSuiPianCount, 20);
      EXPECT_THAT(Record().unlockStageList, testing::Contains(kMech));
      EXPECT_EQ(Record().currentStage, kMech);
    };
  }

  Check Take(Reward reward, const std::string& offline) {
    switch (reward) {
      case Reward::Offline: return TakeOfflineIncome(offline);
      case Reward::Game: return TakeGameReward(offline);
      case Reward::Merge: return TakeMergeReward(offline);
      case Reward::Fragments: return TakeFragments(offline);
    }
    return nullptr;
  }

  static void SetBoard(Player& player, const std::vector<int>& skins) {
    player.themeMaxSkinLv[kSea] = *std::ranges::max_element(skins);
    TrayRows& rows = player.themeTraySkins[kSea] = TrayRows(2, std::vector<TraySkin>(3));
    for (std::size_t i = 0; i < skins.size(); ++i) rows[0].at(i) = {TraySkinType::Skin, skins[i]};
  }
  static double Money() { return PlayerMgr::Instance().Money().ToDouble(); }
};

TEST_P(TakenRewardTest, IsInTheRecordOnceAfterTheNextStart) {
  const auto& [reward, online, leave, name] = GetParam();
  const Check check = Take(reward, online ? "" : "offline\n");
  if (!online) game.Until("UINetworkWindow/againBtn", 1);
  Script(std::string(leave) + "\nwait 3");
  check();
}

// While the reward waits behind the network popup, a trip to the background and back changes nothing that
// the game shows: the reward arrives with its show, once.
class TripAwayTest : public TakenRewardTest {};

TEST_P(TripAwayTest, LeavesTheScreenAsItWas) {
  const Check check = Take(GetParam().reward, "offline\n");
  game.Until("UINetworkWindow/againBtn", 1);
  const auto shown = [] {
    return std::tuple(Money(), Diamonds(), Record().nextThemeSuiPianCount, Record().currentStage,
                      PlayerMgr::Instance().UISpritePath(), ShownText("moneyText"));
  };
  const auto before = shown();
  Script("background\nwait 1\nforeground\nwait 1");
  EXPECT_EQ(shown(), before);
  Script("online\nwait 10");
  check();
}

using Leaves = std::vector<std::pair<const char*, const char*>>;

std::vector<Case> Cases(const Leaves& leaves) {
  const std::pair<Reward, const char*> rewards[] = {{Reward::Offline, "Offline"},
                                                    {Reward::Game, "Game"},
                                                    {Reward::Merge, "Merge"},
                                                    {Reward::Fragments, "Fragments"}};
  std::vector<Case> cases;
  for (const auto& [reward, rewardName] : rewards) {
    for (const auto& [leaveName, leave] : leaves)
      cases.push_back({reward, false, leave, rewardName + std::string(leaveName)});
  }
  return cases;
}

std::vector<Case> LeavingCases() {
  std::vector<Case> cases = Cases({{"Quit", "restart"}, {"Kill", "background\nkill"}});
  cases.push_back({Reward::Merge, true, "restart", "MergeInFlightQuit"});
  return cases;
}

std::string NameOf(const testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Leaving, TakenRewardTest, testing::ValuesIn(LeavingCases()), NameOf);
// Paid on the way to the background, then landed or counted up after all: still once.
INSTANTIATE_TEST_SUITE_P(
    ComingBack, TakenRewardTest,
    testing::ValuesIn(Cases({{"Return", "background\nforeground\nonline\nwait 10\nrestart"}})), NameOf);
INSTANTIATE_TEST_SUITE_P(Trip, TripAwayTest, testing::ValuesIn(Cases({{"", ""}})), NameOf);

}  // namespace
}  // namespace Pelagon
