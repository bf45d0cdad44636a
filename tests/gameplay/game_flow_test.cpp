/*
 * Checks what must hold across launches and between games: a start-up with missing content, a save
 * left after a death, the reports and ranking at a game's end, the pause countdown, and what one
 * game may leave behind for the next. The tests drive the fixture's game with waits, taps and
 * scripts, then read the scene, the record or the analytics file on the device. Many waits are
 * chosen to fall just before or after a configured delay, so a change to one calls for a look at
 * the other.
 */
#include <sstream>

#include "engine/io/content.h"
#include "engine/widgets/image.h"
#include "framework/asset_paths.h"
#include "gameplay/camera_ctrl.h"
#include "gameplay/models/fx_model.h"
#include "gameplay/models/model_creater.h"
#include "gameplay/models/world_ui_model.h"
#include "platform/audio_ctrl.h"
#include "support/quiet_sea_test.h"

namespace Pelagon {
namespace {

using enum EnumEventType;

class GameFlowTest : public QuietSeaTest {
 protected:
  // Takes the first source that both loops and is playing, so one-shot sounds don't count. With
  // none it gives an empty string.
  static std::string Music() {
    for (const Ref<AudioSource>& source : Scene::FindAll<AudioSource>()) {
      if (source->Loop() && source->IsPlaying()) return source->Clip()->Path();
    }
    return "";
  }

  // The values that the analytics of that event have had for that property.
  std::vector<std::string> Reported(std::string_view event, std::string_view property) {
    std::vector<std::string> values;
    // The file holds one JSON object per line. Each needs a "properties" member, because the
    // result of Find is followed without a check, while an entry that lacks the wanted property is
    // skipped. Values keep the order of the file, so a test can compare them as a sequence.
    std::istringstream lines(
        game.Device().Files().Read(game.Device().DataFolder() + "/analytics.jsonl").value());
    for (std::string line; std::getline(lines, line);) {
      const Value entry = ParseJson(line);
      const Value* value = entry.Find("properties")->Find(property);
      if (value && Decoded<std::string>(*entry.Find("event")) == event)
        values.push_back(Decoded<std::string>(*value));
    }
    return values;
  }

  void LeaveResultBy(const std::string& button) {
    Script("until gainBtn 4\ntap gainBtn\nuntil " + button + " 5\nwait 0.5\ntap " + button);
  }
};

TEST_F(GameFlowTest, StartUpStopsWithOneLineThatNamesTheMissingFileAndLeavesTheSaveAlone) {
  LaunchAtHome();
  const std::string saveFile = game.Device().DataFolder() + "/player.esl";
  const auto saved = game.Device().Files().Read(saveFile);
  ASSERT_TRUE(saved);
  for (const std::string file : {Files::constantConfig, Files::characterLevelConfig, Files::aiCountConfig,
                                 Files::levelWeightConfig, Files::hexSkin}) {
    SCOPED_TRACE(file);
    // Assigning the whole map drops the previous round's entry, so one file is missing at each
    // launch.
    game.Device().content = {{file + ".json", std::nullopt}};
    testing::internal::CaptureStderr();
    EXPECT_THROW(game.Launch(), PlaytestError);
    EXPECT_EQ(Engine::Current().ExitStatus(), EXIT_FAILURE);
    game.Quit();
    // The capture ends after Quit(), so a line printed while shutting down would count against the
    // single line too.
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
    EXPECT_NE(printed.find(file), std::string::npos) << printed;
    EXPECT_EQ(game.Device().Files().Read(saveFile), saved);
    game.TakeProblems();
  }
}

TEST_F(GameFlowTest, StartUpLetsGoOfTheContentThatNothingHoldsAndKeepsWhatIsShown) {
  LaunchAtHome();
  const Asset<Sprite> shown = game.Expect("playBtn")->GetComponent<Image>()->GetSprite();
  ASSERT_TRUE(shown);
  EXPECT_EQ(Assets::Find<Sprite>(shown->Path()), shown);
  // Changed after the launch, so Find() can see "[]" only if the table read at start-up is no
  // longer held.
  game.Device().content[std::string(Files::propConfig) + ".json"] = "[]";
  EXPECT_EQ(Assets::Find<TextAsset>(Files::propConfig)->Text(), "[]")
      << "a table read at start-up is read afresh";
}

TEST_F(GameFlowTest, AGameThatWasLeftDeadIsOverAtTheNextStart) {
  Play();
  EXPECT_EQ(Music(), GameAudio::bgm_game);
  Eat(1);
  Die();
  // The restart comes while the death is still unanswered. The next start has to close that game,
  // and its kill count is 0 although one fish was eaten.
  game.Restart();
  game.Until("playBtn", 2);
  EXPECT_EQ(Music(), GameAudio::bgm_main);
  EXPECT_TRUE(Record().lastGameEnd);
  EXPECT_EQ(Record().lastGameKillCount, 0);
}

TEST_F(GameFlowTest, AGameIsReportedAndRankedOnceHoweverOftenItIsEnded) {
  LaunchAtHome([](Player& player) { player.totalGameCount = 6; });
  const auto ownScore = [] {
    // The result is followed without a check, so the ranking must contain the player's own entry.
    return std::ranges::find_if(Record().scoreRankingDatas, &RankingRoleData::isPlayer)->num;
  };
  for (const double seconds : {9.2, 14.0}) {
    Script("until playBtn 2\ntap playBtn");
    EmptyTheSea();
    Eat(1);
    game.Wait(seconds);
    // Taken before the game ends. Both EndGame() calls together may add the score once.
    const float expected = ownScore() + static_cast<float>(Fish().score);
    GameCtrl::Instance().EndGame();
    GameCtrl::Instance().EndGame();
    EXPECT_EQ(ownScore(), expected);
    LeaveResultBy("backBtn");
  }
  using Texts = std::vector<std::string>;
  // With 6 games already counted, the two rounds are games 7 and 8.
  EXPECT_EQ(Reported("Play_AllMode", "start"), (Texts{"1", "7", "8"}))
      << "after the launch that made the record";
  EXPECT_EQ(Reported("Play_AllMode", "over"), (Texts{"7", "8"}));
  EXPECT_EQ(Reported("GameTime", "timeinterval"), (Texts{"10", "11"}));
  EXPECT_NEAR(std::stod(Reported("GameTime", "time").at(1)), 14.1, 0.1);
}

TEST_F(GameFlowTest, ATouchOrADeathCallsThePauseOff) {
  SetSettings(R"({"showPauseGameTime": 1, "playerHealth": 1, "playerRebornTimes": 1})");
  Play();
  game.TapAt({500, 500});
  game.Wait(0.8);
  // At 0.8 the countdown of 1 that the tap began is nearly up. The press must cancel it, or the
  // time scale would have changed during the 2 seconds of holding.
  game.Press({500, 500});
  game.Wait(2);
  EXPECT_EQ(Time::Scale(), 1);
  game.Lift();
  Die();
  game.Wait(2);
  game.Expect("UIResurgenceWindow/confirmBtn");
}

TEST_F(GameFlowTest, NothingOfOneGameActsOnTheNext) {
  SetSettings(R"({"fishTideCD": 30, "fishTideEndDelay": 9, "fishUpSpeedTime": 30, "showPauseGameTime": 3,
                  "endGameTime": 5, "playerHealth": 3})");
  SetColumns("AICountConfig", R"({"lowLevelAICountArea": "0,0", "highLevelAICountArea": "0,0"})");
  SetColumns("CharacterLevelConfig", R"({"levelUpExp": 10, "deathExp": 10, "endGameLv": 2})");
  SetColumns("PropConfig", R"({"stayTime": 5, "freshTime": 2, "freshRatio": 1})");
  LaunchAtHome();
  StartGame();
  const float cameraZ = Camera::Main()->Object()->Position().z;

  // It ends in a tide, a speed-up, a countdown, a blink, a pull-back and the level-up to its target.
  ASSERT_TRUE(game.WaitFor([] { return AICtrl::Instance().InFishTide(); }, 31));
  Meet(kTopLevel);
  for (const PropType type : {PropType::ExpAdd, PropType::LevelUp, PropType::ClearScreen}) TouchProp(type);
  SendProp(PropType::ExpAdd);
  PutFish(3, {0, 5, 0});
  GameCtrl::Instance().StartEndGame(false);
  game.TapAt({500, 500});
  Eat(1);
  ASSERT_GT(GameCtrl::Instance().FishSpeedUp(), 1);
  GameCtrl::Instance().EndGame();
  LeaveResultBy("retryBtn");

  EXPECT_TRUE(Scene::FindAll<FxModel>(Inactive::Skip).empty());
  EXPECT_EQ(Scene::FindAll<UIBloodInfoModel>(Inactive::Skip).size(), 1u);
  EXPECT_EQ(ModelCreater::Instance().CharacterRoot()->ChildCount(), 1);
  EXPECT_EQ(Hero()->CurrentLv(), 1);
  EXPECT_EQ(Hero()->ClearScreenCount(), 0);
  // Pointers, because Count() gives a reference to a number that keeps rising. Copies would stay
  // as they are and the checks below would prove nothing.
  std::map<EnumEventType, const int*> counts;
  for (const EnumEventType event :
       {Event_Game_FishTideUpdate, Event_Game_FishTideEnd, Event_Player_RemoveProp,
        Event_Game_EndGameTimeChange, Event_Game_FishSpeedUp}) {
    counts[event] = &Count(event);
  }
  // The first game left the fish blinking after a hit. Health falling from 3 to 2 shows that this
  // protection did not carry over.
  Meet(2);
  EXPECT_EQ(Fish().health, 2);

  // 25 outlasts the old game's delays of 3, 5 and 9, yet stays below the 30 after which this game
  // would have a tide or speed-up of its own.
  game.Wait(25);
  for (const auto& [event, count] : counts) EXPECT_EQ(*count, 0) << static_cast<int>(event);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(GameCtrl::Instance().FishSpeedUp(), 1);
  EXPECT_EQ(Camera::Main()->Object()->Position().z, cameraZ);
  EXPECT_EQ(ModelCreater::Instance().PropRoot()->ChildCount(), 0);
  // One meal is worth 10, so a total of 10 leaves no room for old experience or an old bonus.
  Eat(1);
  EXPECT_EQ(Fish().totalExp, 10);
}

}  // namespace
}  // namespace Pelagon
