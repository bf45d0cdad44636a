/*
 * Puts JSON text in place of the table files, loads it and asks the table managers for sums,
 * lookups and random draws. The managers are shared instances, so a test sets its text first,
 * loads it and then reads. Later tests break or remove tables: RequirePlayableContent throws a
 * ContentError naming the file when play depends on it, and lets certain other tables be absent.
 * Results that hang on chance are checked by their count, set or band.
 */
#include <gmock/gmock.h>

#include <set>

#include "framework/assets/json_serializer_api.h"
#include "metagame/tables/required_content.h"
#include "support/data_test.h"

namespace Pelagon {
namespace {

using TablesTest = DataTest;

TEST_F(TablesTest, LevelSumsStopAtTheRightRecord) {
  // The -1 of level 3 is left out of the sum, so MaxExp is 10 + 200 = 210. Total experience covers
  // the levels below the one asked for, which gives 10 at level 2, whereas the camera offset
  // includes that level: 1 + 2 = 3.
  SetTable(Files::characterLevelConfig, R"([
    {"lv": 1, "levelUpExp": 10, "cameraOffsetZ": 1, "endGameLv": 2},
    {"lv": 2, "levelUpExp": 200, "cameraOffsetZ": 2, "playADWeight": 5},
    {"lv": 3, "levelUpExp": -1, "cameraOffsetZ": 4}])");
  LoadTables();
  const CharacterLevelMgr& levels = CharacterLevelMgr::Instance();
  EXPECT_EQ(levels.MaxLevel(), 3);
  EXPECT_EQ(levels.MaxExp(), 210);
  EXPECT_EQ(levels.GetTotalExp(1), 0);
  EXPECT_EQ(levels.GetTotalExp(2), 10);
  EXPECT_EQ(levels.GetTotalCameraOffsetZ(2), 3);
  EXPECT_EQ(levels.GetEndGameLvByStartLv(1), 2);
  // Level 9 has no record and gets 3, the highest level in the table.
  EXPECT_EQ(levels.GetEndGameLvByStartLv(9), 3);
  EXPECT_EQ(levels.GetNextLevelConfig(1)->lv, 2);
  // The top level is its own successor, so the result can be dereferenced there too.
  EXPECT_EQ(levels.GetNextLevelConfig(3)->lv, 3);
  // Level 2 alone has a playADWeight, which leaves the draw a single outcome.
  EXPECT_EQ(levels.GetRandomStartLv(), 2);
}

TEST_F(TablesTest, ComboRatioIsThatOfTheFirstStepThatCoversIt) {
  CharacterLevelMgr& levels = CharacterLevelMgr::Instance();
  SetTable(Files::scoreCalConfig,
           R"([{"combo": 3, "ratio": 1.25}, {"combo": 6, "ratio": 1.5}, {"combo": -1, "ratio": 2}])");
  levels.Init();
  // A step covers combos up to and including its own: 4 is past 3 and falls to the step of 6. The
  // -1 step has no upper end and takes 7.
  for (const auto& [combo, ratio] : std::map<int, float>{{3, 1.25}, {4, 1.5}, {6, 1.5}, {7, 2}}) {
    EXPECT_EQ(levels.GetScoreRatio(combo), ratio) << combo;
  }
}

TEST_F(TablesTest, AnEncipheredTableIsReadLikeAPlainOne) {
  SetTable(Files::scoreCalConfig, JsonSerializerAPI::Serialize(std::vector<ScoreCalConfig>{{5, 3}}));
  LoadTables();
  EXPECT_EQ(CharacterLevelMgr::Instance().GetScoreRatio(5), 3);
  // Without a -1 step, a combo past the last one gets ratio 1.
  EXPECT_EQ(CharacterLevelMgr::Instance().GetScoreRatio(6), 1);
}

TEST_F(TablesTest, WaveTextsAreParsedAndABadTableSparesTheOther) {
  SetTable(Files::levelWeightConfig,
           R"([{"id": 1, "levelWeights": "-1:5,2:7"}, {"id": 2, "levelWeights": "1:x"}])");
  SetTable(Files::aiCountConfig, R"([
    {"lv": 4, "lowLevelAICountArea": "2,3", "highLevelAICountArea": "0,1", "highLevelArea": "5:6,8:10"}])");
  LoadTables();
  const AIFreshRuleMgr& waves = AIFreshRuleMgr::Instance();
  // Record 1 is well formed, yet it is gone too: the "x" in record 2 rejects the whole table, with
  // one log entry.
  EXPECT_EQ(waves.GetLevelWeightConfig(1), nullptr);
  EXPECT_EQ(log.Count("读取配置文件JsonData/LevelWeightConfig失败："), 1);
  ASSERT_NE(waves.GetAICountConfig(4), nullptr);
  EXPECT_EQ(waves.GetAICountConfig(4)->lowLevelAICountArea, Vec2i(2, 3));
  EXPECT_EQ(waves.GetAICountConfig(4)->highLevelAreas, (std::vector<Vec2i>{{5, 6}, {8, 10}}));

  // The same text as in record 1 parses when taken alone, so its absence above is due to record 2.
  const LevelWeightGameConfig weights({1, "-1:5,2:7"});
  EXPECT_EQ(weights.dataArr.at(0).lv, -1);
  EXPECT_EQ(weights.dataArr.at(1).weight, 7);
}

TEST_F(TablesTest, StartUpNamesTheFileThatPlayCannotDoWithout) {
  // An empty reason matches any message, because every string contains the empty one. The path
  // must appear in the message in every case.
  const std::tuple<const char*, std::optional<std::string>, const char*> cases[] = {
      {Files::constantConfig, std::nullopt, ""},
      {Files::constantConfig, R"({"aiCreateDis": 1})", "playerHealth is missing"},
      {Files::characterLevelConfig, "[]", "empty"},
      {Files::characterLevelConfig, R"([{"lv": 1, "speed": 2}])", "speed"},
      {Files::characterLevelConfig, R"([{"lv": 1}, {"lv": 3}])", "no record 2"},
      {Files::aiCountConfig, "[{", ""},
      {Files::levelWeightConfig, R"([{"id": 2}])", "no record 1"},
      {Files::gameStageConfig, R"([{"stage": 1, "characterResourceId": 1}])", "no record 2"},
      {Files::characterResourceConfig, std::nullopt, ""},
      {Files::hexSkin, R"([{"lv": 1}, {"lv": 1}])", "two records"},
  };
  for (const auto& [path, json, reason] : cases) {
    // Cleared so that the broken table of the case before cannot be the one that gets named.
    host.content.clear();
    SetTable(path, json);
    Restart();
    LoadTables();
    using testing::HasSubstr;
    EXPECT_THAT(RequirePlayableContent,
                testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(path), HasSubstr(reason))));
  }
}

TEST_F(TablesTest, PlayGoesOnWithoutTheOtherTables) {
  for (const char* path :
       {Files::randomNameInfo, Files::propConfig, Files::scoreCalConfig, Files::hexBuySkinRule}) {
    SetTable(path, std::nullopt);
  }
  const PlayerMgr& player = LoadPlayer();
  EXPECT_NO_THROW(RequirePlayableContent());
  ASSERT_EQ(player.ScoreRankingDatas().size(), 1u);
  EXPECT_TRUE(player.ScoreRankingDatas()[0].isPlayer);
}

TEST_F(TablesTest, OpponentsLieInTheirBandsUnderTheFlagOfTheirName) {
  // The upper end is exclusive: 200 draws from 100 to 102 give 100 and 101, and missing either by
  // chance is next to impossible. The band from 500 to 500 is empty, and its one opponent lands
  // above 500.
  SetTable(Files::rankingConfig, R"([{"downSection": 100, "upSection": 102, "count": 200},
                                     {"downSection": 500, "upSection": 500, "count": 1}])");
  SetTable(Files::randomNameInfo, R"([{"Id": 1, "RussianName": "Olga", "KoreanName": "Jiho"}])");
  LoadTables();
  std::vector<RankingRoleData> opponents = RankingConfigMgr::Instance().GetRankingListName();
  ASSERT_EQ(opponents.size(), 201u);
  EXPECT_GT(opponents.back().num, 500);
  // Drops the opponent of the second band, so that the set below holds scores of the first alone.
  opponents.pop_back();
  std::set<float> scores;
  std::set<std::pair<int, std::string>> named;
  for (const RankingRoleData& opponent : opponents) {
    scores.insert(opponent.num);
    // Opponents may be left without a name, since one record with two names has to serve 201 of
    // them. The number paired with a name depends on the language column it came from.
    if (!opponent.name.empty()) named.emplace(opponent.country, opponent.name);
  }
  EXPECT_EQ(scores, (std::set<float>{100, 101}));
  EXPECT_EQ(named, (decltype(named){{3, "Olga"}, {12, "Jiho"}}));
}

// Drawing again until a name fits must not go on for ever.
TEST_F(TablesTest, NameDrawsEndWhenTheTableRunsOut) {
  // Record 2 has no name and counts as an empty one, so five distinct draws end after two, while
  // draws with repeats reach five.
  SetTable(Files::randomNameInfo, R"([{"Id": 1, "EnglishName": "Ann"}, {"Id": 2}])");
  LoadTables();
  const RandomNameInfoMgr& names = RandomNameInfoMgr::Instance();
  const std::vector<PlayerNameCountry> distinct = names.GetRandomNames(5, false);
  ASSERT_EQ(distinct.size(), 2u);
  EXPECT_NE(distinct[0].index, distinct[1].index);
  EXPECT_EQ(names.GetRandomNames(5, true).size(), 5u);
  EXPECT_EQ(names.GetRandomNameExit({""})->playerName, "Ann");
  // With both names of the table excluded nothing is left to draw, and the result is empty.
  EXPECT_FALSE(names.GetRandomNameExit({"", "Ann"}));
}

}  // namespace
}  // namespace Pelagon
