/*
 * Covers the props that drift through the sea: when spawners bring them, how they enter and leave
 * the view, and what each type does once the fish touches it. The constructor gives small round
 * numbers and a spawn interval of 9999, so a prop appears in most tests only through TouchProp()
 * or SendProp(). Effects are then followed over time, with waits placed on either side of the
 * moment when a prop, a blink or a countdown should end. Drifting() is the controller's own list,
 * so it shows each arrival and removal without being fetched again.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "gameplay/camera_ctrl.h"
#include "gameplay/models/character_resource_model.h"
#include "gameplay/models/fx_model.h"
#include "support/quiet_sea_test.h"

namespace Pelagon {
namespace {

using enum EnumEventType;

// Every prop stays for 6 seconds, and no spawner ticks unless the test says so.
class PropsTest : public QuietSeaTest {
 protected:
  PropsTest() {
    SetSettings(R"({"playerHealth": 3, "playerRebornTimes": 1, "preventHurtTimeBeforeLevelUpProp": 1,
                    "preventHurtTimeAfterLevelUpProp": 2, "endGameTime": 10})");
    SetColumns("CharacterLevelConfig", R"({"levelUpExp": 100, "deathExp": 3, "endGameLv": 0})");
    SetColumns("PropConfig", R"({"stayTime": 6, "effectValue": "0.5", "freshTime": 9999})");
  }

  // The difference in total experience, which a level-up in between doesn't disturb.
  int ExpOfAMeal() {
    const int before = Fish().totalExp;
    Eat(1);
    return Fish().totalExp - before;
  }
  static const std::vector<Ref<PropModel>>& Drifting() { return PropCtrl::Instance().AllPropModelList(); }
  static bool HasAura() {
    return static_cast<bool>(Hero()->Object()->GetComponentInChildren<ExpPropFxModel>());
  }
  // Whether any of its pictures shows. The glow turns, but it is round.
  bool InView(Ref<PropModel> prop) {
    const SceneObject& object = *prop->Object();
    for (const Ref<SpriteRenderer>& picture : object.GetComponentsInChildren<SpriteRenderer>()) {
      const Vec3 centre = picture->Object()->LocalPosition();
      const Vec3 half(picture->Size().x / 2 * picture->Object()->LocalScale().x, 0, 0);
      const float left = Camera::Main()->WorldToScreen(object.ToWorld(centre - half)).x;
      const float right = Camera::Main()->WorldToScreen(object.ToWorld(centre + half)).x;
      if (right > 0 && left < game.Device().screenSize.x) return true;
    }
    return false;
  }
  static std::string ShownLevel() {
    return Hero()->Object()->FindDescendant("whiteLevelText")->GetComponent<TextLabel>()->Text();
  }
};

TEST_F(PropsTest, SpawnersWaitAndThenTickByTheirChance) {
  SetSettings(R"({"waitCreatePropTime": 5, "normalPropIdArr": [1, 2, 99]})");
  // Id 99 has no row in this table, and the spawner of id 2 ticks with a chance of 0, so only id 1
  // may bring anything.
  game.Device().content["JsonData/PropConfig.json"] = R"([
      {"id": 1, "type": 1, "freshTime": 2, "freshRatio": 1, "prefabName": "ExpAdd"},
      {"id": 2, "type": 2, "freshTime": 1, "freshRatio": 0, "prefabName": "LevelUp"}])";
  LaunchAtHome();
  Script("until playBtn 2\ntap playBtn");
  EmptyTheSea();
  // The first tick is due at 5 + 2 = 7 seconds. By 11.5 seconds there have been three, at 7, 9 and
  // 11.
  game.Wait(6.8);
  EXPECT_TRUE(Drifting().empty());
  game.Wait(4.7);
  EXPECT_EQ(Drifting().size(), 3u);
}

TEST_F(PropsTest, APropDriftsPastADeadFishAndOutOfTheGame) {
  SetColumns("PropConfig", R"({"moveSpeed": 5})");
  Play();
  Die();
  TouchProp(PropType::ExpAdd);
  EXPECT_EQ(Drifting().size(), 1u);
  EXPECT_TRUE(game.WaitFor([] { return Drifting().empty(); }, 5));
  EXPECT_FALSE(Hero()->GetProp(PropType::ExpAdd));
}

TEST_F(PropsTest, APropComesIntoViewAndLeavesItWholeHoweverFarTheCameraIs) {
  SetColumns("PropConfig", R"({"moveSpeed": 5})");
  // The camera stands further back at higher levels, so a fixed starting distance could fit one of
  // these and fail another.
  for (const int lv : {1, 8, 15}) {
    SCOPED_TRACE(lv);
    Play([lv](Player& player) { player.themeCurrentSkinLv[player.currentStage] = lv; });
    Die();  // so that it collects nothing
    SendProp(PropType::ExpAdd);
    game.Frames();
    ASSERT_EQ(Drifting().size(), 1u);
    const Ref<PropModel> prop = Drifting().front();
    EXPECT_FALSE(InView(prop)) << "as it comes";
    bool seen = false;
    // Starts as true so that a loop that never runs fails the last check. Inside the loop it is
    // set before each frame, so it ends up holding the last look before the prop was removed.
    bool shownAtTheEnd = true;
    for (int frame = 0; frame < 600 && !Drifting().empty(); ++frame) {
      shownAtTheEnd = InView(prop);
      seen = seen || shownAtTheEnd;
      game.Frames();
    }
    EXPECT_TRUE(Drifting().empty());
    EXPECT_TRUE(seen);
    EXPECT_FALSE(shownAtTheEnd) << "as it goes";
  }
}

TEST_F(PropsTest, TheExperienceBonusRoundsUpIsRenewedAndOutlivesADeath) {
  SetSettings(R"({"playerHealth": 1})");
  Play();
  TouchProp(PropType::ExpAdd);
  EXPECT_TRUE(Drifting().empty());
  // A fish gives 3 and the bonus is half of that: 4.5, rounded up to 5.
  EXPECT_EQ(ExpOfAMeal(), 5);
  game.Wait(4);
  TouchProp(PropType::ExpAdd);
  // About 2 seconds were left. A second prop sets the time to 6 again instead of adding up to 8.
  EXPECT_NEAR(Hero()->GetProp(PropType::ExpAdd)->RestTime(), 6, 0.1);

  Die();
  EXPECT_FALSE(HasAura());
  Script("wait 3\ntap UIResurgenceWindow/confirmBtn");
  EXPECT_TRUE(HasAura());
  EXPECT_EQ(ExpOfAMeal(), 5);
  // The bonus runs on while the fish is dead: 3 seconds before the revival and 3 after it use up
  // the 6.
  game.Wait(3);
  EXPECT_FALSE(HasAura());
  EXPECT_EQ(ExpOfAMeal(), 3);
}

TEST_F(PropsTest, TheLentTopLevelEatsAnythingAndLeavesTheFishSafeForAMoment) {
  Play();
  TouchProp(PropType::LevelUp);
  Meet(kTopLevel);
  EXPECT_EQ(Fish().killCount, 1);
  game.Wait(4);
  EXPECT_EQ(ShownLevel(), "Lv " + std::to_string(kTopLevel));
  EXPECT_FALSE(GameCtrl::Instance().InEndingGame());

  const Ref<SkeletonPlayer> body = Hero()
                                       ->Object()
                                       ->GetComponentInChildren<CharacterResourceModel>()
                                       ->Object()
                                       ->GetComponentInChildren<SkeletonPlayer>();
  EXPECT_EQ(body->Alpha(), 1);
  // The loan lasts 6 seconds and the blink begins 1 before its end. The last look was at about 4
  // and this one is at about 5.3.
  game.Wait(1.3);
  EXPECT_LT(body->Alpha(), 0.5f) << "it blinks before the end";

  game.Wait(2);
  EXPECT_EQ(ShownLevel(), "Lv 1");
  // About 7.3 seconds in, the loan is over but its protection of 2 seconds lasts until 8. One more
  // second passes that, and the same contact hurts.
  Meet(2);
  EXPECT_EQ(Fish().health, 3);
  game.Wait(1);
  Meet(2);
  EXPECT_EQ(Fish().health, 2);
}

TEST_F(PropsTest, AChargeEatsEveryFishInViewWithoutACombo) {
  SetColumns("CharacterLevelConfig", R"({"deathExp": 60})");
  Play();
  TouchProp(PropType::ClearScreen);
  // Longer than the stay time of 6, which would have ended a timed prop.
  game.Wait(7);  // charges keep
  PutFish(1, {1, 4, 0});
  PutFish(kTopLevel, {-1, -4, 0});
  const Ref<AIModel> onTheEdge = PutFish(1, {CameraCtrl::Instance().PosRange().Max().x, 0, 0});
  Hero()->UseProp(PropType::ClearScreen);
  EXPECT_EQ(AICtrl::Instance().AliveAIList(), std::vector{onTheEdge});
  EXPECT_EQ(Fish().killCount, 2);
  EXPECT_EQ(Fish().currentCombo, 0);
  // Two fish at 60 each give 120, enough for one level.
  EXPECT_EQ(Fish().lv, 2);
  EXPECT_FALSE(Hero()->GetProp(PropType::ClearScreen));
}

TEST_F(PropsTest, ATimePropAddsItsWholeSecondsAndAnotherSpawner) {
  SetColumns("CharacterLevelConfig", R"({"deathExp": 100})");
  SetColumns("PropConfig", R"({"effectValue": "5.5", "freshTime": 4, "freshRatio": 1, "moveSpeed": 0})");
  Play([](Player& player) { player.themeCurrentSkinLv[player.currentStage] = kTopLevel - 1; });
  const GameCtrl& flow = GameCtrl::Instance();
  const int& ends = Count(Event_Game_EndGameTimerEnd);
  Eat(1);
  game.Wait(4.5);
  // The countdown of 10 has 5.5 left, shown rounded up as 6.
  EXPECT_EQ(flow.EndGameRestTime(), 6);
  ASSERT_EQ(Drifting().size(), 1u);
  const Ref<SceneObject> prop = Drifting().front()->Object();
  EXPECT_EQ(prop->GetComponentInChildren<TextLabel>()->Text(), "+6s");

  // Placing the prop on the fish has it collected in the next frame.
  prop->SetPosition(Hero()->Object()->Position());
  game.Frames();
  EXPECT_EQ(flow.EndGameRestTime(), 11);
  EXPECT_EQ(Record().lastGameRestTime, 11);
  game.Wait(4.5);
  // One spawner ticking every 4 seconds would have brought one more prop by now. The second comes
  // from the spawner that the collected prop added.
  EXPECT_EQ(Drifting().size(), 2u);
  // 4.5 + 6.2 = 10.7 seconds since the prop was collected, just short of the 11 it left. One more
  // second ends the game.
  game.Wait(6.2);
  EXPECT_TRUE(InGame());
  game.Wait(1);
  EXPECT_FALSE(InGame());
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace Pelagon
