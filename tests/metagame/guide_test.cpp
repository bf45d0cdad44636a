/*
 * Walks through the guide that teaches a new player, and tests its step logic with tables of its
 * own. CheckGuide starts a guide whose condition holds, CheckCompleteStep moves it on when the
 * current step is done, and a step may block input that it does not ask for. The first test plays
 * the real steps by touch; the second replaces both guide tables before launching and drives
 * GuideCtrl directly.
 */
#include "metagame/guide/guide_ctrl.h"
#include "metagame/guide/guide_element.h"
#include "support/board_test.h"
#include "ui/language/language_ctrl.h"

namespace Pelagon {
namespace {

class GuideTest : public BoardTest {
 protected:
  static GuideCtrl& Guide() { return *GuideCtrl::Instance(); }

  // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // the test as well.
  void ExpectStep(int id) {
    const auto reached = [id] {
      return Guide().CurrentStepConfig() && Guide().CurrentStepConfig()->id == id;
    };
    ASSERT_TRUE(game.WaitFor(reached, 3)) << "step " << id;
    game.Until("UIGuidePopup", 3);
    game.Expect("tipsText", LanguageCtrl::Instance()->GetLanguageById(Guide().CurrentStepConfig()->tipsId));
  }

  static float FingerX() { return Sight::ScreenCenterOf(Sight::Find("guideFinger/fingerIcon")).x; }
};

TEST_F(GuideTest, LeadsThroughBuyingMergingAndAnEgg) {
  LaunchWith("", 1);
  game.Wait(1);
  EXPECT_FALSE(Guide().IsGuiding());
  Guide().CheckGuide(0);

  // Both steps ask for a purchase. Another button cannot be tapped and a drag changes nothing, so
  // the two bought skins lie apart for the merge in step 3.
  for (const int step : {1, 2}) {
    ASSERT_NO_FATAL_FAILURE(ExpectStep(step));
    EXPECT_NEAR(FingerX(), Sight::ScreenCenterOf(Sight::Find("buyBtn")).x, 1);
    EXPECT_THROW(game.Tap("playBtn"), PlaytestError);
    Carry(0, 1);
    game.Tap("buyBtn");
  }

  ASSERT_NO_FATAL_FAILURE(ExpectStep(3));
  EXPECT_THROW(game.Tap("buyBtn"), PlaytestError);
  EXPECT_NEAR(FingerX(), PointOf(0).x, 30);
  game.Wait(0.7);
  // The finger travels from the first tray to the second, hence the pause and the wide tolerance.
  EXPECT_NEAR(FingerX(), PointOf(1).x, 30);
  // Only the drag that the finger shows is taken.
  Carry(1, 0);
  Carry(0, 4);
  Carry(0, TrashPoint());
  ExpectBoard("1 1");
  Carry(0, 1);
  game.Until("guideBtn", 6);
  game.Wait(1);
  game.Tap("guideBtn");

  ASSERT_NO_FATAL_FAILURE(ExpectStep(4));
  ExpectBoard("e2 2");
  TapTray(0);
  ExpectBoard("2 2");
  EXPECT_FALSE(Guide().IsGuiding());
  EXPECT_FALSE(Sight::Find("UIGuidePopup"));
  // With the guide over, buying and dragging are free again.
  game.Tap("buyBtn");
  Carry(2, 4);
  ExpectBoard("2 2 . . 1");

  game.Restart();
  Guide().CheckGuide(0);
  EXPECT_FALSE(Guide().IsGuiding());
}

TEST_F(GuideTest, AStepEndsOnceAndOnlyWhenItsConditionHolds) {
  // Step 99 and guide 77 do not exist: the step is passed over, and the missing successor does no
  // harm.
  game.Device().content["JsonData/HexGuideConfig.json"] = R"([
      {"id": 7, "conditionType": 5, "stepIds": "1", "nextGuideId": -1, "needComplete": true},
      {"id": 8, "conditionType": 0, "stepIds": "1,99,2,3", "nextGuideId": 77, "needComplete": false}])";
  game.Device().content["JsonData/HexGuideStepConfig.json"] = R"([
      {"id": 1, "conditionType": 2, "conditionValue": "1", "completeDelay": 1, "fingerDir": -1},
      {"id": 2, "conditionType": 0, "fingerDir": -1},
      {"id": 3, "conditionType": 9, "fingerDir": -1}])";
  LaunchWith("");
  Guide().CheckGuide(5);
  EXPECT_FALSE(Guide().IsGuiding()) << "a condition without a check never holds";
  Guide().CheckGuide(0);
  // Guide 8 does not need completing, so it counts as complete as soon as it has started.
  EXPECT_TRUE(PlayerMgr::Instance().IsGuideComplete(8));
  game.Wait(0.5);
  EXPECT_FALSE(Sight::Find("tipsText") || Sight::Find("guideFinger/fingerIcon"));
  game.Tap("buyBtn");
  EXPECT_FALSE(Driver::IsBlocked());

  PlayerMgr::Instance().SetTotalCombineSkin(1);
  // The second call falls into the delay of one second, while input is blocked. Were it counted,
  // the guide would be at step 3 afterwards and not at 2.
  Guide().CheckCompleteStep();
  Guide().CheckCompleteStep();
  EXPECT_TRUE(Driver::IsBlocked());
  game.Wait(1.2);
  EXPECT_EQ(Guide().CurrentStepConfig()->id, 2);
  // Step 2 has no delay and ends at once. The next call meets step 3, whose condition does not
  // hold, and the guide stays there until EndStep.
  Guide().CheckCompleteStep();
  Guide().CheckCompleteStep();
  EXPECT_EQ(Guide().CurrentStepConfig()->id, 3);
  Guide().EndStep();
  EXPECT_FALSE(Guide().IsGuiding() || Driver::IsBlocked());
}

using GuideStepSettingTest = EngineTest;

TEST_F(GuideStepSettingTest, TheFingerPointsAtTheCornerThatItsDirectionNames) {
  GuideStepSetting setting;
  setting._shapeRect = Scene::Create("shape");
  setting._shapeRect->SetSize({4, 2});
  setting._shapeRect->SetLocalPosition({10, 20, 0});
  // The shape is 4 by 2 around (10, 20), so its top right corner is (10 + 2, 20 + 1). A direction
  // outside the list gives the zero point.
  EXPECT_EQ(setting.GetFingerPos(GuideDir::TopRight), Vec3(12, 21, 0));
  EXPECT_EQ(setting.GetFingerPos(GuideDir::BottomRight), Vec3(12, 19, 0));
  EXPECT_EQ(setting.GetFingerPos(GuideDir::Left), Vec3(8, 20, 0));
  EXPECT_EQ(setting.GetFingerPos(static_cast<GuideDir>(-1)), Vec3(0));
}

}  // namespace
}  // namespace Pelagon
