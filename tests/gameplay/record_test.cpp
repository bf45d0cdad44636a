/*
 * Checks the player's record without running a game: how it is loaded, repaired, saved and backed
 * up, and what its setters change and which events they raise. Start() loads the player from the
 * host's files and then listens to every event type, so a test can change the record, compare
 * TakeEvents() with an exact sequence, and read the saved file through Saved(). Calling Start()
 * again stands for the next launch, and what was not recorded before it is lost. The constructor's
 * small tables supply the numbers that the expected prices, incomes and times are worked out from.
 */
#include <gmock/gmock.h>

#include "framework/event_dispatcher.h"
#include "platform/bridge/platform_factory.h"
#include "support/data_test.h"

namespace Pelagon {
namespace {

using enum EnumEventType;
using Events = std::vector<EnumEventType>;

constexpr TraySkin kEmpty{};
constexpr TraySkin Skin(int lv) { return {TraySkinType::Skin, lv}; }

class RecordTest : public DataTest {
 protected:
  RecordTest() {
    SetSettings(
        R"({"baseSecond": 5, "totalRatio": 2, "perSecondRatio": 7, "adMulTimes": 3, "adMulStayTime": 60,
                    "offlineCoe": 0.5, "offlineMinTime": 100, "offlineMaxTime": 1000,
                    "showCommentTimes": 2, "showCommentUpgradeTimes": 4})");
    // An income of "1,1" is 10: the number before the comma times ten to the power of the one
    // after it. Level 2 therefore earns 10 a second and level 1 earns 1.
    SetTable(Files::hexSkin,
             R"([{"lv": 1, "income": "1", "trayCount": 3}, {"lv": 2, "income": "1,1", "trayCount": 5}])");
    SetTable(Files::characterLevelConfig,
             R"([{"lv": 1}, {"lv": 2, "isCanBuy": true, "price": "50"}, {"lv": 3, "price": "1"}])");
    SetTable(Files::rankingConfig, R"([{"downSection": 100, "upSection": 200, "count": 3}])");
  }

  PlayerMgr& Start() {
    PlayerMgr& player = LoadPlayer();
    // The listeners are added after the load, so events raised while loading are not in the list.
    for (int type = 0; type < static_cast<int>(EventTypeEnd); ++type) {
      EventDispatcher::Instance().AddListener(
          static_cast<EnumEventType>(type),
          {&owner, [this](const BaseEventArgs& args) { _events.push_back(args.eventType); }});
    }
    return player;
  }

  // Empties the list as it returns it, so each check sees only what happened since the one before.
  Events TakeEvents() { return std::exchange(_events, {}); }
  std::string SavePath(const std::string& suffix = "") { return host.DataFolder() + "/player.esl" + suffix; }
  // Returns a copy, because the parsed document is a temporary that ends with this line. Reading
  // throws if there is no save yet.
  Value Saved() { return *ParseJson(host.Files().Read(SavePath()).value()).Find("Player"); }

 private:
  Events _events;
};

TEST_F(RecordTest, ANewPlayerIsSavedAtOnceAndKeepsALanguageWithoutAColumn) {
  host.locale = "fr_FR";
  const PlayerMgr& player = Start();
  // No test code has called RecordPlayer(), so the file must come from the load itself.
  const Value saved = Saved();
  EXPECT_EQ(saved.Size(), 39u);
  const std::pair<const char*, const char*> expected[] = {
      {"playerName", R"("King")"},
      {"language", "13"},
      {"country", "10"},
      {"unlockStageList", "[1]"},
      {"unannouncedStage", "0"},
      {"themeCurrentSkinLv", R"({"1":1})"},
      {"themeMoney", R"({"1":{"x":200.0,"y":0}})"},
      {"themePlayerSkinDic", R"({"1":{"1":{"buyCount":0,"precision":0,"rewardPercisionLv":[]}}})"},
      {"leaveTime", R"("2026-03-02T10:00:00.000Z")"}};
  for (const auto& [field, json] : expected) EXPECT_EQ(WriteJson(*saved.Find(field)), json) << field;
  // The saved language stays 13 while the one in use falls back to English, so the player's own
  // choice isn't overwritten by the fallback.
  EXPECT_EQ(LanguageCtrl::Instance()->Language(), Language::English);
  EXPECT_FALSE(player.ShouldShowOffline());
}

TEST_F(RecordTest, OnlyWhatWasRecordedComesBack) {
  PlayerMgr::Instance().RecordPlayer();
  EXPECT_FALSE(host.Files().Exists(SavePath())) << "nothing is loaded yet";

  PlayerMgr& before = Start();
  before.SetCurrentStage(2);
  before.SetTraySkins({{Skin(2), kEmpty}, {{TraySkinType::EggSupply, 1}}});
  before.AddMoney("1.5,40");
  before.OnPlayerLanguageChanged(4);
  before.OnPlayerNameChanged("海の王");
  before.SetLastGameEnd(false);
  before.SetLastGameRestTime(12);
  before.RecordPlayer();
  // Taken as text before the diamonds are added. The next load must match it, which shows that the
  // unrecorded diamonds are gone.
  const std::string recorded = WriteJson(Encode(before.Record()));
  before.AddDiamond(Long2(5));

  const PlayerMgr& after = Start();
  EXPECT_EQ(WriteJson(Encode(after.Record())), recorded);
  // The level 2 skin earns 10 and the level 1 egg supply 1.
  EXPECT_EQ(after.IncomePerSecond(), Long2(11));
  EXPECT_EQ(after.CharacterTexturePath(), "Textures/Character/Mech/");
  EXPECT_EQ(LanguageCtrl::Instance()->Language(), Language::Japanese);
}

TEST_F(RecordTest, ARecordThatCannotBePlayedIsKeptAndTheBackupIsUsed) {
  // Each entry spoils one field of an otherwise good record. Some have the wrong type or an
  // unknown id, and some are valid numbers so near the limit of their type that adding to them
  // would overflow, such as 2147483647 for a 32-bit int. Three tray entries have the wrong shape;
  // the two with 2 + 1 trays have the right one, so only the type 9 or the level 0 is at fault.
  const std::pair<const char*, const char*> cases[] = {
      {"currentStage", "99"},
      {"currentStage", R"("sea")"},
      {"unlockStageList", "[1, 7]"},
      {"country", "199"},
      {"themeCurrentSkinLv", R"({"1": -5})"},
      {"themeMaxSkinLv", R"({"2": 3})"},
      {"themeTraySkins", R"({"1": [[{}], [{}, {}]]})"},
      {"themeTraySkins", R"({"1": [[{}]]})"},
      {"themeTraySkins", R"({"1": [[{}, {}, {}], [{}, {}, {}]]})"},
      {"themeTraySkins", R"({"1": [[{}, {}], [{"type": 9, "lv": 1}]]})"},
      {"themeTraySkins", R"({"1": [[{}, {}], [{"type": 4, "lv": 0}]]})"},
      {"themeMoney", R"({"1": {"x": null, "y": 0}})"},
      {"themeMoney", R"({"1": {"x": 3e38, "y": 0}})"},
      {"themeMoney", R"({"1": {"x": -1, "y": 0}})"},
      {"diamond", R"({"x": 1, "y": 9223372036854775807})"},
      {"themePlayerSkinDic", R"({"1": {"1": {"buyCount": 2147483647}}})"},
      {"themeWaitingSkins", R"({"1": {"freeUpgradeLv": 0}})"},
      {"themeWaitingSkins", R"({"1": {"extraSkinList": [2, 3]}})"},
      {"scoreRankingDatas", R"([{"name": "Ann", "num": 5}])"},
      {"lastGameTotalExp", "-1"},
      {"lastGameRebornCount", "-1"},
      {"unannouncedStage", "2"},
      {"unannouncedStage", "-1"},
      {"lastGameRestTime", "2000000000"},
      {"leaveTime", R"("yesterday")"}};
  Start().AddDiamond(Long2(77));
  PlayerMgr::Instance().RecordPlayer();
  // The second save is there so that the backup, too, holds the 77 diamonds.
  PlayerMgr::Instance().RecordPlayer();
  for (const auto& [field, json] : cases) {
    SCOPED_TRACE(json);
    Value file = Value::Record();
    // Saved() reads what the previous round's start left behind, so a round tests its own field
    // only if that start put a good record back in place. The second Set() works on the player's
    // object, where the field belongs.
    file.Set("Player", Saved()).Set(field, ParseJson(json));
    host.Files().Write(SavePath(), WriteJson(file));

    EXPECT_EQ(Start().Diamond(), Long2(77));
    ASSERT_EQ(host.Files().Read(SavePath(".damaged")), WriteJson(file));
    // Frees the name, so the next round has to produce a damaged copy of its own.
    host.Files().Rename(SavePath(".damaged"), SavePath(".seen"));
  }
  EXPECT_EQ(log.Count("is damaged"), std::ssize(cases));
}

TEST_F(RecordTest, ASparseRecordIsFilledInAndACutOneMakesANewPlayer) {
  host.Files().Write(SavePath(), R"({"Player": {"currentStage": 1, "playerName": "Ann", "fromLater": 1}})");
  PlayerMgr& player = Start();
  EXPECT_EQ(player.PlayerName(), "Ann");
  EXPECT_EQ(player.CurrentSkinLv(), 1);
  // Three rivals from the ranking table and the player. The unknown field in the file does no
  // harm.
  EXPECT_EQ(player.ScoreRankingDatas().size(), 4u);
  // The record has no leave time, and the span counted instead is some 63 billion seconds, against
  // about 2.1 billion for the largest int. It has to be limited to the maximum of 1000 before it
  // is narrowed.
  EXPECT_EQ(player.GetOfflineTime(), 1000) << "two thousand years don't fit an int";

  // Both files are cut off, so there is no backup to fall back on.
  for (const char* suffix : {"", ".bak"}) host.Files().Write(SavePath(suffix), R"({"Player": {"curr)");
  EXPECT_EQ(Start().PlayerName(), "King");
  EXPECT_EQ(host.Files().Read(SavePath(".damaged")), R"({"Player": {"curr)");
}

TEST_F(RecordTest, OfflineIncomeFollowsTheTimeAwayWithinItsBounds) {
  Start().SetTraySkins({{Skin(2), kEmpty}, {kEmpty}});
  // Time away, time counted, income. At 10 a second and a share of 0.5, 100 seconds give 500. 99
  // is below the minimum and pays nothing, 5000 counts as 1000 and pays 5000, and a clock set back
  // pays nothing.
  const std::tuple<int, int, int> cases[] = {
      {99, 99, 0}, {100, 100, 500}, {5000, 1000, 5000}, {-500, -500, 0}};
  for (const auto& [away, counted, income] : cases) {
    // Saving stamps the leave time, so each round measures only its own step of the clock.
    PlayerMgr::Instance().RecordPlayer();
    host.startTime = host.startTime.PlusSeconds(away);
    const PlayerMgr& player = Start();
    EXPECT_EQ(player.GetOfflineTime(), counted);
    EXPECT_EQ(player.ShouldShowOffline(), income > 0) << away;
    EXPECT_EQ(player.GetOfflineIncome(), Long2(income)) << away;
  }
}

TEST_F(RecordTest, TheRatePromptCountsLevelUpsByUtcDay) {
  PlayerMgr& player = Start();
  player.SetTodayUpgradeTimes(4);
  // Four level-ups meet the setting of 4, so only the number of prompts shown decides: below the
  // limit of 2 it may show again, and -1 turns it off.
  for (const auto& [shown, again] : std::map<int, bool>{{-1, false}, {0, true}, {1, true}, {2, false}}) {
    player.SetShowCommentTimes(shown);
    EXPECT_EQ(player.ShouldShowComment(), again) << shown;
  }
  host.Advance(13 * 3600);  // 23:00
  player.UpdateLoginTime();
  EXPECT_EQ(player.TodayUpgradeTimes(), 4);
  // Now 01:00 on the next day, so the count starts again although only two hours have passed.
  host.Advance(2 * 3600);
  player.UpdateLoginTime();
  EXPECT_EQ(player.TodayUpgradeTimes(), 0);
}

TEST_F(RecordTest, EachThemeHasItsOwnPurseAndTheyShareTheDiamonds) {
  PlayerMgr& player = Start();
  EXPECT_TRUE(player.IsEnoughCoin(CoinType::money, Long2(200)));
  EXPECT_FALSE(player.IsEnoughCoin(CoinType::money, Long2(201)));
  // More than the purse holds. It stops at zero instead of going negative, as the last line of the
  // test shows.
  player.CutCoin(CoinType::money, Long2(500));
  player.AddCoin(CoinType::diamond, Long2(9));
  EXPECT_EQ(TakeEvents(), (Events{Event_Player_Money, Event_Player_Diamond}));

  EXPECT_EQ(player.GetNextLockStage(), 2);
  player.UnlockStage(2);
  player.UnlockStage(2);
  EXPECT_EQ(player.Record().unlockStageList, (std::vector{1, 2}));
  EXPECT_EQ(player.GetNextLockStage(), -1);

  player.SetCurrentStage(2);
  EXPECT_EQ(player.Money(), Long2(200));
  EXPECT_TRUE(player.IsEnoughCoin(CoinType::diamond, Long2(9)));
  // Asking a second time must raise nothing: the list below has one money event for both calls.
  player.Money();
  EXPECT_EQ(TakeEvents(), (Events{Event_Player_Income, Event_Player_ChangeTheme, Event_Player_Money}));

  player.SetCurrentStage(1);
  EXPECT_THROW(player.SetCurrentStage(99), ContentError);
  // The refused stage 99 leaves stage 1 in force, and this is its emptied purse.
  EXPECT_EQ(player.Money(), Long2::zero);
}

// What is owed goes into the file at once, and into the live record, with its event, only when paid.
TEST_F(RecordTest, ADebtIsWrittenBeforeItIsPaidAndPaidOnce) {
  PlayerMgr& player = Start();
  // The returned numbers identify the debts to Pay() later. This one belongs to the purse of stage
  // 1, the current stage when it was owed, and stays with it after the change to stage 2.
  const int money = player.OweCoin(CoinType::money, Long2(50));
  const int diamonds = player.OweCoin(CoinType::diamond, Long2(7));
  player.UnlockStage(2);
  player.SetCurrentStage(2);  // the coins were taken in the sea
  TakeEvents();
  const auto saved = [this](const char* field) { return WriteJson(*Saved().Find(field)); };
  // Saving twice must not add the debt twice: the file says 200 + 50 = 250 both times, while the
  // live diamonds stay at zero.
  for (int trip = 0; trip < 2; ++trip) {
    player.RecordPlayer();
    EXPECT_EQ(saved("themeMoney"), R"({"1":{"x":250.0,"y":0}})");
    EXPECT_EQ(saved("diamond"), R"({"x":7.0,"y":0})");
    EXPECT_EQ(player.Diamond(), Long2::zero);
  }
  EXPECT_EQ(TakeEvents(), Events{});

  // The second round repeats both payments and must change nothing and raise no event.
  for (int twice = 0; twice < 2; ++twice) {
    player.Pay(diamonds);
    player.Pay(money);
  }
  EXPECT_EQ(TakeEvents(), (Events{Event_Player_Diamond, Event_Player_Money}));
  EXPECT_EQ(player.Diamond(), Long2(7));
  // Stage 2 is current and keeps its own 200; the 50 went to stage 1.
  EXPECT_EQ(player.Money(), Long2(200));
  player.SetCurrentStage(1);
  EXPECT_EQ(player.Money(), Long2(250));
  player.RecordPlayer();
  // Still 250 and not 300: once paid, the debt is part of the purse and is no longer added on
  // saving. Stage 2 appears now because its purse was asked for above.
  EXPECT_EQ(saved("themeMoney"), R"({"1":{"x":250.0,"y":0},"2":{"x":200.0,"y":0}})");
  EXPECT_EQ(saved("diamond"), R"({"x":7.0,"y":0})");
}

TEST_F(RecordTest, EachMilestoneIsReportedOnce) {
  PlayerMgr& player = Start();
  PlatformFactory::Instance().initSDK();
  for (int i = 0; i < 2; ++i) {
    player.UnlockStage(2);
    player.UpgradeMaxHexSkinLv(2);
  }
  const std::string lines = host.Files().Read(host.DataFolder() + "/analytics.jsonl").value();
  // Two rounds of two milestones leave two lines, so the repeats were not reported.
  EXPECT_EQ(std::ranges::count(lines, '\n'), 2);
  EXPECT_THAT(lines, testing::HasSubstr(R"("NewStyle","properties":{"unlock":"1"})"));
  EXPECT_THAT(lines, testing::HasSubstr(R"("wz_newmaxlv","properties":{"maxlv":"2"})"));
}

TEST_F(RecordTest, TheOwnRankingEntryFollowsNameCountryAndScore) {
  PlayerMgr& player = Start();
  EXPECT_TRUE(player.ScoreRankingDatas().back().isPlayer);
  player.OnPlayerCountryChanged(42);
  player.OnCountryChanged(42);
  player.SetPlayerName("Ann");
  player.OnPlayerScoreChanged(150);
  player.OnPlayerScoreChanged(100);
  // The scores add up, 150 + 100 = 250, which is above the table's upper bound of 200 and moves
  // the entry from last place to first.
  EXPECT_EQ(WriteJson(Encode(player.ScoreRankingDatas().front())),
            R"({"name":"Ann","country":42,"num":250.0,"isPlayer":true})");
}

TEST_F(RecordTest, BoardChangesRaiseTheirEventsInOrder) {
  PlayerMgr& player = Start();
  player.SetTraySkins({{Skin(1), {TraySkinType::EggSupply, 1}}, {kEmpty}});
  EXPECT_EQ(player.GetFreeTray(), Vec2i(1, 0));
  // x is the row and y the place in it. Row 1 has a single tray, so (1, 1) is outside although (1,
  // 0) is free.
  for (const Vec2i& outside : {Vec2i(1, 1), Vec2i(2, 0), Vec2i(-1, -1)}) {
    player.ChangeTraySkin(TraySkinType::Skin, 1, outside.x, outside.y);
  }
  player.BuySkinCount(1, 1);
  EXPECT_EQ(player.UpgradeMaxHexSkinLv(1), 0);
  EXPECT_EQ(TakeEvents(), Events{}) << "nothing changed, and an egg is no second skin";

  player.ChangeTraySkin(TraySkinType::Skin, 1, 1, 0);
  // The board now holds two skins of level 1, so the guide event may come, but only once for the
  // two purchases.
  player.BuySkinCount(1, 1);
  player.BuySkinCount(1, 1);
  EXPECT_EQ(TakeEvents(), (Events{Event_Player_Income, Event_TraySkin_Update, Event_Guide_MainPageMearge}));
  EXPECT_EQ(player.GetFreeTray(), Vec2i(-1, -1));
  // The purchase made earlier, which raised no event, is counted as well.
  EXPECT_EQ(player.GetPlayerSkin(1)->buyCount, 3);

  EXPECT_EQ(player.UpgradeMaxHexSkinLv(2), 1);
  EXPECT_EQ(TakeEvents(), (Events{Event_Skin_Upgrade, Event_Player_SkinLv, Event_Player_SkinLvUp}));
  EXPECT_NE(player.GetPlayerSkin(2), nullptr);
}

TEST_F(RecordTest, OnlyAnAffordableLevelThatIsOnSaleIsBought) {
  PlayerMgr& player = Start();
  player.AddDiamond(Long2(49));
  player.BuySkinLv();
  EXPECT_EQ(player.CurrentSkinLv(), 1);

  // 49 + 11 = 60, and the price of 50 leaves 10. That would cover the 1 asked for level 3.
  player.AddDiamond(Long2(11));
  TakeEvents();
  player.BuySkinLv();
  player.BuySkinLv();  // level 3 is cheap, but not on sale
  EXPECT_EQ(player.CurrentSkinLv(), 2);
  player.SetCurrentSkinLv(3);
  player.BuySkinLv();  // there is no level 4
  EXPECT_EQ(player.Diamond(), Long2(10));
  // One level event for the whole sequence: it comes with the purchase, before the diamonds are
  // taken, and setting level 3 directly raises none.
  EXPECT_EQ(TakeEvents(), (Events{Event_Player_CurrentSkinLv, Event_Player_Diamond}));
}

TEST_F(RecordTest, TheMultiplierPaysOutUntilItsTimeIsUp) {
  PlayerMgr& player = Start();
  player.SetTraySkins({{kEmpty, kEmpty}, {kEmpty}});
  player.ChangeTraySkin(TraySkinType::Skin, 2, 0, 0);
  player.StartMulIncome(-1);
  // 60 - 59 leaves 1 second, so the multiplier is still running for the next lines.
  player.CutMulIncomeRestTime(59);
  // 10 a second * 5 seconds * 2 = 100, without the multiplier. The single skin's income includes
  // it: 100 * 7 * 3 = 2100.
  EXPECT_EQ(player.GetTotalIncome(), Long2(100));
  EXPECT_EQ(player.GetSingleSkinModelIncome(2), Long2(2100));
  player.AddTotalIncome();
  // The payout is tripled when it is added: 200 + 100 * 3 = 500. Once the time is up the same call
  // adds a plain 100.
  EXPECT_EQ(player.Money(), Long2(500));

  TakeEvents();
  // Takes more than the 1 second left. The rest time must stop at 0, not at -4.
  player.CutMulIncomeRestTime(5);
  EXPECT_EQ(TakeEvents(), (Events{Event_MulIncome_Update, Event_Player_Income, Event_MulIncome_End}));
  EXPECT_EQ(player.GetMulIncomeRestTime(), 0);
  player.AddTotalIncome();
  EXPECT_EQ(player.Money(), Long2(600));
}

}  // namespace
}  // namespace Pelagon
