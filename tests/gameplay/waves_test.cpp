/*
 * Checks how waves of fish are made up and how they move through the sea. WaveDrawTest works on
 * WaveDraw alone: Prepare hands it a count table and a weight table, and DrawLevels then returns
 * the levels of one wave. WavesTest runs the whole game through AICtrl with rewritten settings and
 * tables, and measures places, counts and speeds over simulated time. Settings and columns have to
 * be written before Play. Huge weights such as 100000000 make a random draw practically certain,
 * so that exact levels can be expected.
 */
#include <set>

#include "gameplay/camera_ctrl.h"
#include "gameplay/custom_mathf_tool.h"
#include "support/quiet_sea_test.h"

namespace Pelagon {
namespace {

using enum EnumEventType;
using Levels = std::vector<int>;

class WaveDrawTest : public EngineTest {
 protected:
  void Prepare(int playerLv, const AICountConfig& counts, const std::string& weights) {
    // The tables are members rather than locals, so the pointers given to the draw stay good after
    // this method returns.
    _counts.emplace(counts);
    _weights.emplace(LevelWeightConfig{1, weights});
    draw.Init(&*_weights, 12);
    // The counts reach the draw through this check and not through Init.
    CheckLevel(playerLv);
  }
  void CheckLevel(int lv) { draw.UpdateAICountConfig(lv, &*_counts); }

  // Gathers levels over 200 waves, enough for a small range to show up whole, and checks on the
  // way that a wave comes sorted from low to high.
  std::set<int> LevelsOfManyWaves() {
    std::set<int> seen;
    for (int wave = 0; wave < 200; ++wave) {
      const Levels levels = draw.DrawLevels();
      EXPECT_TRUE(std::ranges::is_sorted(levels));
      seen.insert(levels.begin(), levels.end());
    }
    return seen;
  }

  WaveDraw draw;

 private:
  std::optional<AICountGameConfig> _counts;
  std::optional<LevelWeightGameConfig> _weights;
};

TEST_F(WaveDrawTest, AWeightedDrawSkipsEmptyWeightsAndGivesTheFirstOneChanceMore) {
  std::array<int, 4> hits{};
  for (int i = 0; i < 3000; ++i) ++hits.at(CustomMathfTool::GetRandomIndex({0, 1, 0, 1}));
  EXPECT_EQ(hits[0] + hits[2], 0);
  // Weights 0, 1, 0, 1 would split evenly, but the first non-empty one gets one chance more: two
  // of three outcomes fall to index 1, or 2000 of 3000. The tolerance of 100 is nearly four
  // standard deviations.
  EXPECT_NEAR(hits[1], 2000, 100);
  // A reversed pair of bounds, 2 and then 1, yields index 0 instead of a failure.
  EXPECT_EQ(CustomMathfTool::GetRandomIndex({5, 5, 5}, 2, 1), 0);
}

TEST_F(WaveDrawTest, LowFishReachThePlayersLevelAndHighOnesLieAboveIt) {
  const struct {
    int lv;
    const char *low, *high;
    std::set<int> levels;
  } cases[] = {{3, "0,4", "0,0", {1, 2, 3}},
               {9, "0,0", "0,4", {10, 11, 12}},
               {12, "0,0", "1,1", {12}},
               {3, "0,0", "0,0", {}}};
  for (const auto& [lv, low, high, levels] : cases) {
    Prepare(lv, {lv, low, high, "12:12"}, "0:0");
    EXPECT_EQ(LevelsOfManyWaves(), levels) << lv;
  }
}

TEST_F(WaveDrawTest, WeightsAreThoseOfLevelOneUntilTheFirstLevelCheck) {
  // The weight key is an offset to a level. It counts from level 1 although Prepare has passed
  // level 6 with the counts: 1 + 0 = 1. UpdateLevelWeights(6) moves the base, and 6 + 0 = 6.
  Prepare(6, {6, "2,2", "0,0", "7:8"}, "0:100000000");
  EXPECT_EQ(draw.DrawLevels(), (Levels{1, 1}));
  draw.UpdateLevelWeights(6);
  EXPECT_EQ(draw.DrawLevels(), (Levels{6, 6}));
}

TEST_F(WaveDrawTest, TheBandThatWaitedLongestGetsAFishBelowItsLastLevel) {
  Prepare(1, {1, "0,0", "1,1", "4:5,8:9"}, "1:100000000");
  // The weight decides the first wave: 1 + 1 = 2. After that the bands 4:5 and 8:9 take turns,
  // each with its lower level.
  for (const int lv : {2, 8, 4, 8, 4}) EXPECT_EQ(draw.DrawLevels(), Levels{lv});
  CheckLevel(1);
  EXPECT_EQ(draw.DrawLevels(), Levels{2}) << "a level check restarts the wait";

  Prepare(1, {1, "0,0", "0,1", "8:9"}, "1:100000000");
  // The count "0,1" lets a wave draw no high fish. The second wave of a pair brings level 8 all
  // the same, which 20 pairs make unlikely to be luck.
  for (int pair = 0; pair < 20; ++pair) {
    draw.DrawLevels();
    EXPECT_EQ(draw.DrawLevels(), Levels{8}) << "also when the wave drew no high fish";
  }
}

// The player's fish lies where nothing meets it.
class WavesTest : public QuietSeaTest {
 protected:
  void PlayWaves(const std::string& low, const std::string& high = "0,0") {
    SetColumns("AICountConfig", R"({"lowLevelAICountArea": ")" + low + R"(", "highLevelAICountArea": ")" +
                                    high + R"(", "highLevelArea": "3:4"})");
    Play();
    Hero()->Object()->SetPosition({0, 1000, 0});
    AICtrl::Instance().Init();
  }
  static const std::vector<Ref<AIModel>>& School() { return AICtrl::Instance().AliveAIList(); }

  // Signed by direction, so callers with fish from both sides take the absolute value. Measuring
  // moves the game on by a frame.
  float SpeedOf(Ref<AIModel> fish) {
    const float x = fish->Object()->Position().x;
    game.Frames();
    return (fish->Object()->Position().x - x) / Driver::kFrame;
  }
};

TEST_F(WavesTest, AWaveComesInLinesOfOneLevelFromJustOutsideTheView) {
  // Each side gets three low fish and one high fish. Two to a line makes lines of 1, 1 and 1, and
  // the high fish, at 1 + 2 = 3, swims in a line of its own. With a move speed of 0 the fish stay
  // where they were put.
  SetSettings(R"({"aiCountPerLine": 2, "aiCreateCD": 20, "aiCreateDis": 1})");
  SetColumns("CharacterLevelConfig", R"({"moveSpeed": 0})");
  SetColumns("LevelWeightConfig", R"({"levelWeights": "2:100000000"})");
  PlayWaves("3,3", "1,1");
  const Rect view = CameraCtrl::Instance().PosRange();
  std::map<bool, std::vector<Levels>> linesBySide;
  std::size_t seen = 0;
  for (int frame = 0; frame < 19 * 30; ++frame, game.Frames()) {
    std::map<bool, Levels> lines;
    // Fish that join in the same frame on the same side form one line. The index carries over
    // between frames, so a fish is looked at once.
    for (; seen < School().size(); ++seen) {
      const AIModel& fish = *School()[seen];
      const Vec3 at = fish.Object()->Position();
      lines[at.x < 0].push_back(fish.LevelConfig().lv);
      // The edge of the view, plus aiCreateDis, plus the fish's own extent: no part of it shows at
      // the start.
      EXPECT_NEAR(std::abs(at.x), view.Max().x + 1 + fish.MaxOffset().x, 0.001);
      EXPECT_GE(at.y + fish.MinOffset().y, view.Min().y);
      EXPECT_LE(at.y + fish.MaxOffset().y, view.Max().y);
    }
    for (const auto& [side, line] : lines) linesBySide[side].push_back(line);
  }
  for (const bool side : {true, false}) EXPECT_EQ(linesBySide[side], (std::vector<Levels>{{1, 1}, {1}, {3}}));
  // The first wave brought 2 * 4 = 8 fish, so a ninth means that the cooldown of 20 seconds has
  // run out.
  EXPECT_TRUE(game.WaitFor([] { return School().size() > 8; }, 1.2));
}

TEST_F(WavesTest, AReleaseEndsWhenItsListIsRefilledShorter) {
  SetSettings(R"({"aiCountPerLine": 1, "aiCreateCD": 0.5})");
  SetColumns("CharacterLevelConfig", R"({"moveSpeed": 0})");
  SetColumns("AICountConfig", R"({"lowLevelAICountArea": "0,0", "highLevelAICountArea": "0,0"})");
  // Overrides the first record alone: 500 fish there, none in the others.
  SetColumns("AICountConfig", R"({"lowLevelAICountArea": "500,500"})", 0);
  Play();
  AICtrl::Instance().Init();
  // The 500 fish are still coming out, one to a line, when the wave due at 0.5 seconds refills the
  // list with none. The release has to stop there and not run on by its old length.
  AICtrl::Instance().OnPlayerLevelUp(2);
  game.Wait(0.7);
  const std::size_t released = School().size();
  EXPECT_GT(released, 0u);
  game.Wait(3);
  EXPECT_EQ(School().size(), released);
}

TEST_F(WavesTest, AFishCrossesFasterWithEachSpeedUpAndLeavesUneaten) {
  SetSettings(R"({"fishUpSpeedTime": 5, "fishUpSpeedNum": 0.5, "playerHealth": 1, "playerRebornTimes": 1})");
  SetColumns("CharacterLevelConfig", R"({"moveSpeed": 2})");
  Play();
  // Count returns a reference that goes on counting, so it is bound as one; a copy would stay at
  // its first value.
  const int& eaten = Count(Event_AI_Death);
  const int& steps = Count(Event_Game_FishSpeedUp);
  ASSERT_TRUE(game.WaitFor([&] { return steps == 1; }, 5));
  // The steps add up on the base speed: 2 * (1 + 0.5) = 3 after one and 2 * (1 + 1) = 4 after two,
  // not 4.5.
  EXPECT_NEAR(SpeedOf(PutFish(1, {0, 4, 0})), 3, 0.01);

  Die();
  // Longer than the 5 seconds between steps, so a step would show if time counted during death.
  game.Wait(8);
  EXPECT_EQ(steps, 1) << "not while the fish is dead";
  EXPECT_TRUE(School().empty());
  EXPECT_EQ(eaten, 0);
  game.Tap("UIResurgenceWindow/confirmBtn");
  EXPECT_NEAR(SpeedOf(PutFish(1, {0, 4, 0})), 4, 0.01);
  EXPECT_EQ(steps, 2);
}

TEST_F(WavesTest, ATideSendsItsOwnWavesAndHurriesEveryFishUntilItsEnd) {
  SetSettings(R"({"aiCreateCD": 7, "fishTideCD": 5, "fishTideCreateAICD": 1, "fishTideWaveCount": 3,
                  "fishTideEndDelay": 4, "fishTideSpeedRatio": 2})");
  SetColumns("CharacterLevelConfig", R"({"moveSpeed": 0.25})");
  PlayWaves("1,1");
  const AICtrl& sea = AICtrl::Instance();
  const int& ends = Count(Event_Game_FishTideEnd);
  game.Wait(4.8);
  ASSERT_FALSE(sea.InFishTide());
  ASSERT_TRUE(game.WaitFor([&] { return sea.InFishTide(); }, 0.4));
  // Three waves one second apart, plus the end delay of 4, make 7.
  EXPECT_EQ(sea.FishTideRestTime(), 7);

  game.Wait(3.5);
  // Two sides, each with one fish from before the tide and four since it began.
  EXPECT_EQ(School().size(), 2u * (1 + 4)) << "the normal wave that was due waits";
  game.Wait(2);
  EXPECT_EQ(School().size(), 2u * (1 + 4 + 1));
  // About 1.5 seconds are left, reported as 2.
  EXPECT_EQ(sea.FishTideRestTime(), 2);
  const Ref<AIModel> oldest = School().front(), newest = School().back();
  // The tide doubles 0.25 to 0.5 for a fish that was there before it as well as for one that came
  // later.
  for (const auto& fish : {oldest, newest}) EXPECT_NEAR(std::abs(SpeedOf(fish)), 0.5, 0.01);

  ASSERT_TRUE(game.WaitFor([&] { return ends == 1; }, 2));
  for (const auto& fish : {oldest, newest}) EXPECT_NEAR(std::abs(SpeedOf(fish)), 0.25, 0.01);
  game.Wait(0.6);
  EXPECT_FALSE(sea.InFishTide());
  // The next tide starts 0.6 to 1.2 seconds after the end event, far less than fishTideCD, so its
  // wait does not begin with that event.
  EXPECT_TRUE(game.WaitFor([&] { return sea.InFishTide(); }, 0.6));
}

}  // namespace
}  // namespace Pelagon
