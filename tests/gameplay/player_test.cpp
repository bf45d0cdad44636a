/*
 * Plays single games to check the player's fish: steering by touch, eating and being hurt, gaining
 * levels, and the camera that pulls back as it grows. The fixture's constructor sets round
 * numbers, and a test overrides single settings or columns before Play() or PlayAt() begins the
 * game. Steering is compared in screen pixels, through the main camera, while growth and damage
 * are read from the live values, the record and the labels that are drawn.
 */
#include "engine/render/text_label.h"
#include "engine/widgets/controls/slider.h"
#include "gameplay/camera_ctrl.h"
#include "gameplay/models/character_resource_model.h"
#include "gameplay/models/world_ui_model.h"
#include "support/quiet_sea_test.h"

namespace Pelagon {
namespace {

using enum EnumEventType;

// Every level costs 100 and every fish gives 10. No game has a target.
class PlayerTest : public QuietSeaTest {
 protected:
  PlayerTest() {
    SetSettings(R"({"playerHealth": 3, "preventHurtTime": 2, "cameraDefaultZ": -10})");
    SetColumns("CharacterLevelConfig",
               R"({"levelUpExp": 100, "deathExp": 10, "deathScore": 5, "endGameLv": 0, "cameraOffsetZ": 2})");
  }

  // The level goes into the record, under the current stage, before the game starts, so the fish
  // begins at it instead of gaining it in play.
  void PlayAt(int lv) {
    Play([lv](Player& player) { player.themeCurrentSkinLv[player.currentStage] = lv; });
  }

  static Ref<SceneObject> Body() {
    return Hero()->Object()->GetComponentInChildren<CharacterResourceModel>()->Object();
  }
  static Vec2 FishOnScreen() { return Camera::Main()->WorldToScreen(Hero()->Object()->Position()); }
  static float CameraZ() { return Camera::Main()->Object()->Position().z; }
  // at(0) throws when there is no active health bar, so a missing one fails the test at once.
  static Ref<SceneObject> HealthBar() {
    return Scene::FindAll<UIBloodInfoModel>(Inactive::Skip).at(0)->Object();
  }
  // A fish carries a label for each colour, and alpha tells which one shows. A rival's is red
  // while it is too big to eat and white once it can be eaten.
  static Ref<TextLabel> Label(Ref<SceneObject> fish, std::string_view colour) {
    return fish->FindDescendant(std::string(colour) + "LevelText")->GetComponent<TextLabel>();
  }
  static void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1);
    EXPECT_NEAR(actual.y, expected.y, 1);
  }
};

TEST_F(PlayerTest, FollowsTheFingerAtItsOffsetFacesItsWayAndStaysInView) {
  Play();
  const Vec2 start = FishOnScreen();
  const Vec2 bar = Sight::ScreenCenterOf(HealthBar()) - start;
  game.Press({300, 500});
  game.Move({200, 600});
  // The finger went 100 left and 100 up, and so does the fish from where it was. It doesn't jump
  // to the finger.
  ExpectNear(FishOnScreen(), start + Vec2(-100, 100));
  ExpectNear(Sight::ScreenCenterOf(HealthBar()), FishOnScreen() + bar);
  EXPECT_LT(Body()->LocalScale().x, 0);
  game.Move({200, 700});
  EXPECT_LT(Body()->LocalScale().x, 0) << "a move straight up keeps the facing";

  game.Move({1000, 1700});
  EXPECT_GT(Body()->LocalScale().x, 0);
  // The finger is now 700 right and 1200 up from the press, which would carry the fish off the
  // screen, so it stops at the corner. Returning the finger to (300, 500) then brings it exactly
  // to its start, because the offset counts from the press and is not summed move by move.
  ExpectNear(FishOnScreen(), game.Device().screenSize);
  game.Move({300, 500});
  ExpectNear(FishOnScreen(), start);

  game.Press({800, 800}, 1);
  game.Move({400, 500});
  ExpectNear(FishOnScreen(), start);
  game.Lift(1);
  game.Move({350, 500});
  // 350 is 50 to the right of the press at 300. Counted from the last position, 400, it would be
  // 50 to the left, so the original press still counts after the second finger has gone.
  ExpectNear(FishOnScreen(), start + Vec2(50, 0));
}

TEST_F(PlayerTest, ATouchThatBeginsOnAButtonOrOutlastsTheGameDoesNotSteer) {
  Play();
  const Vec2 start = FishOnScreen();
  TouchProp(PropType::ClearScreen);
  game.Wait(1);
  game.DragBetween(Sight::ScreenCenterOf(game.Expect("boomBtn")), {500, 900});
  ExpectNear(FishOnScreen(), start);

  game.Press({300, 500});
  GameCtrl::Instance().EndGame();
  game.Move({600, 600});
  ExpectNear(FishOnScreen(), start);
}

TEST_F(PlayerTest, EatsUpToItsOwnLevelAndScoresByCombo) {
  game.Device().content["JsonData/ScoreCalConfig.json"] =
      R"([{"combo": 1, "ratio": 1}, {"combo": -1, "ratio": 1.5}])";
  PlayAt(5);
  const int& combos = Count(Event_Player_CurrentComboChange);
  // Drops whatever buzzed before the first meal, since the list below is compared as a whole.
  game.Device().vibrations.clear();
  Meet(5);
  Meet(1);
  // The first meal scores 5 at ratio 1. The second is at combo 2, where the row with combo -1
  // applies: 5 * 1.5 = 7.5, rounded up to 8.
  EXPECT_EQ(Fish().score, 5 + 8);
  Meet(6);
  EXPECT_EQ(Fish().currentCombo, 0);
  EXPECT_EQ(combos, 2);
  Meet(1);
  EXPECT_EQ(Fish().maxCombo, 2);
  EXPECT_EQ(Fish().currentExp, 30);

  EXPECT_EQ(Record().lastGameScore, 5 + 8 + 5);
  EXPECT_EQ(Record().lastGameKillCount, 3);
  // Four levels at 100 each lie below level 5, and three meals at 10 add 30. The hit adds nothing.
  EXPECT_EQ(Record().lastGameTotalExp, 430);
  EXPECT_EQ(Record().lastGameRestHealth, 2);
  std::vector<int> buzzes;
  for (const auto& vibration : game.Device().vibrations) buzzes.push_back(vibration.milliseconds);
  // A meal buzzes for 100 and a hit for 250, in the order meal, meal, hit, meal.
  EXPECT_EQ(buzzes, (std::vector{100, 100, 250, 100}));
}

TEST_F(PlayerTest, ALastingContactHurtsAgainOnlyWhenTheBlinkIsOver) {
  // With no speed of its own the rival stays on the fish, so the contact never breaks.
  SetColumns("CharacterLevelConfig", R"({"moveSpeed": 0})");
  Play();
  PutFish(2, Hero()->Object()->Position());
  game.Wait(0.35);
  EXPECT_EQ(HealthBar()->GetComponentInChildren<Slider>()->GetValue(), 2);
  EXPECT_LT(Label(Body(), "white")->Alpha(), 0.2f);
  Eat(1);
  // About 1.75 seconds after the hit, still inside the 2 of protection. The combo of 1 shows that
  // the lasting contact doesn't reset it either. The next 0.4 passes the limit.
  game.Wait(1.4);
  EXPECT_EQ(Fish().health, 2);
  EXPECT_EQ(Fish().currentCombo, 1);
  game.Wait(0.4);
  EXPECT_EQ(Fish().health, 1);
}

TEST_F(PlayerTest, OneMealCanGainSeveralLevelsAndTheCameraPullsBackForEach) {
  // The last argument picks the row, counted from 0, so row 0 is level 1. One meal of 340 pays for
  // three levels of 100 and leaves 40.
  SetColumns("CharacterLevelConfig", R"({"deathExp": 340})", 0);
  SetColumns("CharacterLevelConfig", R"({"cameraOffsetZ": 1})", 1);  // levels 2 to 4 pull back unequally
  SetColumns("CharacterLevelConfig", R"({"cameraOffsetZ": 2})", 2);
  SetColumns("CharacterLevelConfig", R"({"cameraOffsetZ": 4})", 3);
  Play();
  const Ref<SceneObject> rival = PutFish(4, {0, 5, 0})->Object();
  EXPECT_EQ(Label(rival, "red")->Alpha(), 1);
  const int& gains = Count(Event_Player_LvChange);
  const float z = CameraZ();
  const Rect range = CameraCtrl::Instance().PosRange();
  Eat(1);
  EXPECT_EQ(Fish().lv, 4);
  EXPECT_EQ(Fish().currentExp, 40);
  EXPECT_EQ(gains, 3);
  EXPECT_EQ(Record().todayUpgradeTimes, 3);
  EXPECT_EQ(Label(rival, "red")->Alpha(), 0);
  EXPECT_EQ(Label(rival, "white")->Alpha(), 1);
  Meet(kTopLevel);
  EXPECT_EQ(Fish().health, 3) << "safe while it grows";

  const float midway = CameraZ();
  game.Wait(0.4);
  EXPECT_NEAR(CameraZ(), midway - 2, 0.01);
  // The range in which the fish may move keeps its old size while the camera is still on its way,
  // and is renewed by the time the pull-back is over.
  EXPECT_EQ(CameraCtrl::Instance().PosRange().Max(), range.Max());
  game.Wait(3);
  // The pulls for levels 2, 3 and 4 add up to 1 + 2 + 4 = 7.
  EXPECT_FLOAT_EQ(CameraZ(), z - 7);
  EXPECT_FLOAT_EQ(CameraZ(), -10 - CharacterLevelMgr::Instance().GetTotalCameraOffsetZ(4))
      << "where a resumed game at that level puts it";
  // What the camera sees grows in proportion to its distance. Were z -10, the range would grow by
  // 17 / 10.
  EXPECT_NEAR(CameraCtrl::Instance().PosRange().Max().y, range.Max().y * (z - 7) / z, 0.01);
  EXPECT_EQ(Label(Body(), "white")->Text(), "Lv 4");
  Meet(kTopLevel);
  EXPECT_EQ(Fish().health, 2);
}

TEST_F(PlayerTest, AResumedGameReplaysItsLevelsFromLevelOneWithoutGainingThem) {
  PlayAt(5);
  Eat(3);
  Meet(kTopLevel);
  const float z = CameraZ();
  Script("background\nkill");
  EXPECT_EQ(GameCtrl::Instance().StartPlayerLv(), 1);
  EXPECT_EQ(Fish().lv, 5);
  EXPECT_EQ(Fish().currentExp, 30);
  EXPECT_EQ(Fish().health, 2);
  EXPECT_EQ(Label(Body(), "white")->Text(), "Lv 5");
  EXPECT_EQ(CameraZ(), z);
  // The replay must not count as level-ups, because this number decides whether the rate prompt is
  // due.
  EXPECT_EQ(Record().todayUpgradeTimes, 0);
}

TEST_F(PlayerTest, TheMealThatEndsTheGameOpensNoRatePrompt) {
  SetSettings(R"({"showCommentTimes": 1, "showCommentUpgradeTimes": 1})");
  SetColumns("CharacterLevelConfig", R"({"deathExp": 100, "endGameLv": 99})");
  PlayAt(kTopLevel - 1);
  // One meal gives the 100 that a level costs, so the fish reaches the top level and the game ends
  // there.
  Eat(1);
  ASSERT_FALSE(InGame());
  // Without this the test would pass simply because no prompt was due.
  ASSERT_TRUE(PlayerMgr::Instance().ShouldShowComment());
  game.Until("UIGameTargetWindow/endGo", 1);
  game.Until(kReward, 3);
}

TEST_F(PlayerTest, ThePauseWindowNeverTakesTheRatePromptsPlace) {
  SetSettings(R"({"showCommentTimes": 1, "showCommentUpgradeTimes": 1, "showPauseGameTime": 0.15})");
  SetColumns("CharacterLevelConfig", R"({"deathExp": 100})");
  Play();
  GameCtrl::Instance().StartPauseGameTimer();
  game.Frames(5);  // its time is up, and it completes in the next frame
  // This meal gains a level, which makes the rate prompt due just as the pause is about to take
  // effect.
  Eat(1);
  game.Until("UICommentWindow/closeBtn", 1);
}

}  // namespace
}  // namespace Pelagon
