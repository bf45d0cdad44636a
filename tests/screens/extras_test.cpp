// The features that ship switched off, each switched on in the real game.
#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "engine/widgets/event_system.h"
#include "framework/event_dispatcher.h"
#include "gameplay/camera_ctrl.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/input/input_manager.h"
#include "gameplay/input/input_wrapper.h"
#include "gameplay/input/virtual_joystick.h"
#include "gameplay/models/model_creater.h"
#include "metagame/board/skin_model.h"
#include "metagame/rewards/hex_skin_made_ctrl.h"
#include "screens/extras/anim_ai_model.h"
#include "screens/extras/anim_ai_resource_model.h"
#include "screens/extras/ui_main_page_anim_node.h"
#include "screens/extras/ui_start_motivate_window.h"
#include "screens/settings/ui_setting_window.h"
#include "support/game_test.h"
#include "ui/guide/guide_controller.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

using enum EnumEventType;

// Starts the real game and plays it through taps and waits. SwitchOn leaves a single reward
// feature running, the Open helpers bring its offer on screen, and the tests then read the board,
// the sound sources or the visible objects.
class ExtrasTest : public GameTest {
 protected:
  // At home with an empty board, and with no reward running but this one.
  void SwitchOn(HexSkinMadeType type) {
    LaunchAtHome([](Player& player) {
      player.themeMaxSkinLv[player.currentStage] = 8;
      // Starting from zero lets the tests add an exact sum and see exactly what a purchase takes.
      player.diamond = Long2(0);
    });
    game.Wait(1);
    const Ref<HexSkinMadeCtrl> rewards = HexSkinMadeCtrl::Instance();
    // The rewards registered by the game itself go first, so they can't put their own offers or
    // eggs on the board. The wanted one is built before it is registered.
    rewards->UnRegisterHexSkinMade();
    rewards->BuildFeature(type);
    rewards->RegisterHexSkinMade(type);
  }

  // Walks the board row by row and keeps duplicates, so the size of the result is the number of
  // matching cells.
  static std::vector<int> LevelsOnBoard(TraySkinType type) {
    std::vector<int> levels;
    for (const auto& row : PlayerMgr::Instance().TraySkins()) {
      for (const TraySkin& cell : row) {
        if (cell.type == type) levels.push_back(cell.lv);
      }
    }
    return levels;
  }

  static bool IsHeard(std::string_view clip) {
    return std::ranges::any_of(Scene::FindAll<AudioSource>(), [clip](Ref<AudioSource> source) {
      // A source may have no clip, so that is checked before its name is read.
      return source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip;
    });
  }

  void OpenEggRainOffer() {
    // The button exists in the scene all along; its light is what shows that the offer is out. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(game.WaitFor([] { return bool(Sight::Find("eggRainBtn/FX_RatoteLight")); }, 430));
    const Vec2 born = Sight::ScreenCenterOf(Sight::Find("eggRainBtn"));
    game.Wait(2);
    // The button drifts, so its position must be looked up at the moment of the tap.
    EXPECT_NE(Sight::ScreenCenterOf(Sight::Find("eggRainBtn")), born);
    game.Tap("eggRainBtn");
    game.Wait(1);
  }

  void OpenLuckBox() {
    ASSERT_TRUE(game.WaitFor([] { return !LevelsOnBoard(TraySkinType::EggLuckBox).empty(); }, 370));
    // Gives the new box a moment before its screen position is used for the tap.
    game.Wait(1);
    for (const Ref<SkinModel>& tray : Scene::FindAll<SkinModel>(Inactive::Skip)) {
      if (tray->GetTraySkin().type == TraySkinType::EggLuckBox)
        game.TapAt(Sight::ScreenCenterOf(tray->Object()));
    }
    game.Until("UILuckBoxWindow/descTxt", 2);
  }

  template <class Function>
  void Listen(EnumEventType event, Function function) {
    EventDispatcher::Instance().AddListener(event, &owner, function);
  }
};

TEST_F(ExtrasTest, AnEggRainCostsItsPriceAndFillsTheBoard) {
  SwitchOn(HexSkinMadeType::EggRain);
  const Ref<SceneObject> unseen = game.Expect("eggRainBtn");
  // The button can be found but isn't the topmost thing at its own position, so a player couldn't
  // tap it yet.
  EXPECT_NE(EventSystem::TopmostAt(Sight::ScreenCenterOf(unseen)), unseen);
  OpenEggRainOffer();
  game.Expect("UIEggRainWindow/price", "20");
  game.Expect("UIEggRainWindow/descTxt", "Eggs rain down for 10 seconds!");

  // One diamond short of the price of 20: the tap does nothing and leaves the window open for the
  // next try.
  PlayerMgr::Instance().AddDiamond(Long2(19));
  game.Tap("diamondBuyBtn");
  EXPECT_FALSE(HexSkinMadeCtrl::Instance()->IsEggRaining());
  PlayerMgr::Instance().AddDiamond(Long2(1));
  game.Tap("diamondBuyBtn");
  // 19 + 1 - 20 leaves nothing, which also shows that the refused tap took no diamonds.
  EXPECT_EQ(Record().diamond.ToDouble(), 0);
  game.Wait(1.5);
  game.Expect("UIBannerTipPopup/title", "It's raining eggs!");

  // Outlasts the ten seconds of rain and leaves time for the eggs to hatch.
  game.Wait(15);
  EXPECT_FALSE(Sight::Find("UIBannerTipPopup"));
  EXPECT_FALSE(HexSkinMadeCtrl::Instance()->IsEggRaining());
  const std::vector<int> hatched = LevelsOnBoard(TraySkinType::Skin);
  // Nine skins of level 3, not the list 9, 3.
  EXPECT_EQ(hatched, std::vector<int>(9, 3)) << "one egg a second, but for the last";
}

TEST_F(ExtrasTest, ADeclinedEggRainComesAgainAndCanBeHadForFree) {
  SwitchOn(HexSkinMadeType::EggRain);
  OpenEggRainOffer();
  game.Tap("UIEggRainWindow/cancelBtn");
  game.Wait(5);
  EXPECT_FALSE(Sight::Find("FX_RatoteLight"));
  EXPECT_FALSE(HexSkinMadeCtrl::Instance()->IsEggRaining());

  // Goes through the whole wait again, which shows that declining puts the offer off and doesn't
  // end it.
  OpenEggRainOffer();
  game.Tap("UIEggRainWindow/videoBtn");
  // The player has no diamonds here, so the rain can only have been paid for by the video.
  EXPECT_TRUE(HexSkinMadeCtrl::Instance()->IsEggRaining());
}

TEST_F(ExtrasTest, ALuckBoxIsTappedStoppedAndPaidOut) {
  SwitchOn(HexSkinMadeType::LuckBox);
  OpenLuckBox();
  EXPECT_TRUE(IsHeard("luckybox"));
  // The claim button stays hidden until the reel has been stopped.
  EXPECT_FALSE(Sight::Find("UILuckBoxWindow/videoBtn"));
  game.Tap("UILuckBoxWindow/bgBtn");
  EXPECT_FALSE(IsHeard("luckybox"));
  game.Frames(2);
  // Drops the three characters before the number, on which stoi would throw.
  const int lv = std::stoi(Sight::TextOf(game.Expect("skinlvTxt"))->substr(3));
  EXPECT_TRUE(lv >= 3 && lv <= 5) << lv;

  game.Expect("videoTxt", "Claim x3");
  game.Tap("UILuckBoxWindow/videoBtn");
  game.Wait(2);
  // The tripled claim gives three skins of the level shown, not three separate draws.
  EXPECT_EQ(LevelsOnBoard(TraySkinType::Skin), std::vector<int>(3, lv));
  EXPECT_TRUE(LevelsOnBoard(TraySkinType::EggLuckBox).empty());
}

// Guards against a reel that sounds on for good, and a box that can't be opened again.
TEST_F(ExtrasTest, ALuckBoxThatIsNeverStoppedPaysOneSkinAndFallsSilent) {
  SwitchOn(HexSkinMadeType::LuckBox);
  OpenLuckBox();
  // Left alone this long, the reel has come to its end without a tap, and closing the window pays
  // a single skin.
  game.Wait(3);
  game.Tap("UILuckBoxWindow/closeBtn");
  EXPECT_FALSE(IsHeard("luckybox"));
  EXPECT_EQ(LevelsOnBoard(TraySkinType::Skin).size(), 1u);

  OpenLuckBox();
  // Opening another window over a running reel must end it as well: the sound stops and its skin
  // is paid, which brings the total to two.
  UIController::Instance()->OpenWindow<UISettingWindow>(UIPrefabPath::UI_SettingWindow);
  EXPECT_FALSE(IsHeard("luckybox"));
  EXPECT_EQ(LevelsOnBoard(TraySkinType::Skin).size(), 2u);
}

TEST_F(ExtrasTest, TheHighlightGuideLetsOnlyItsStepBeTapped) {
  LaunchAtHome();
  game.Wait(1);
  const Ref<GuideController> guide = GuideController::Instance();
  // The first two steps of this guide both point at buyBtn, and the third no longer does.
  guide->Init(game.Expect(kMainPage), 7, true);
  for (int step = 0; step < 2; ++step) {
    game.Wait(0.5);
    // Tap throws when something else covers the target, which is how the tests see the guide's
    // mask at work.
    EXPECT_THROW(game.Tap("playBtn"), PlaytestError);
    game.Tap("buyBtn");
  }
  game.Wait(0.5);
  EXPECT_THROW(game.Tap("buyBtn"), PlaytestError);
  guide->CancelHightLight(game.Expect("buyBtn"));
  game.Frames(2);
  // Cancelling the highlight of one element leaves the mask up; it takes Next to remove it.
  game.Expect("MakeUI_0");

  guide->Next();
  game.Frames(2);
  EXPECT_FALSE(Sight::Find("MakeUI_0"));
  // The guide must leave no Canvas of its own on the button, or it would go on being drawn apart
  // from its page.
  EXPECT_FALSE(game.Expect("playBtn")->GetComponent<Canvas>());
  game.Tap("buyBtn");
}

TEST_F(ExtrasTest, AGuideStepWithoutItsElementWaits) {
  // Each step is a line of three fields split by @, with a blank line between steps. The file must
  // be in place before launch.
  game.Device().content["GuideFile/Guide0.txt"] = "playBtn@Play@play\r\n\r\nnowhere@Lost@lost\r\n";
  LaunchAtHome();
  GuideController::Instance()->Init(game.Expect(kMainPage), 0, false);
  GuideController::Instance()->Next();
  game.Wait(1.1);
  // Three messages in 1.1 seconds fit a look at once and then one every half second.
  EXPECT_EQ(log.Count("wait"), 3);
  // The mask stays up while the guide waits, so the player can't tap past the missing step.
  EXPECT_THROW(game.Tap("playBtn"), PlaytestError);
}

TEST_F(ExtrasTest, TheFishChainLoopsUntilItIsDisposedOf) {
  // Three levels make a chain of three characters, numbered 0 to 2 in the death events.
  SetSettings(R"({"mainPageCharacterLvArr": [2, 4, 6]})");
  LaunchAtHome();
  std::vector<int> deaths;
  int bites = 0;
  Listen(Event_MainPage_AnimCharacterDeath,
         [&](const BaseEventArgs& args) { deaths.push_back(args.As<EventArgsOne<int>>().param1); });
  Listen(Event_MainPage_CreateAnimCharacterDeathFx, [&] { ++bites; });
  const auto chain = game.Expect("FishChain")->GetComponent<UIMainPageAnimNode>();
  const auto swimmers = [] { return Scene::FindAll<AnimAIResourceModel>(Inactive::Skip); };
  EXPECT_TRUE(swimmers().empty());

  chain->InitCreate();
  ASSERT_EQ(swimmers().size(), 2u);
  // The fish are created out of sight, so none pops up in the middle of the page.
  for (const auto& fish : swimmers()) EXPECT_FALSE(Sight::IsOnScreen(fish->Object()));
  ASSERT_TRUE(game.WaitFor([&] { return deaths.size() == 6; }, 20));
  // The same order twice shows that the chain starts over after its last fish.
  EXPECT_EQ(deaths, (std::vector{0, 1, 2, 0, 1, 2}));
  // Two bites for every three deaths: one death in each round comes without a bite effect.
  EXPECT_EQ(bites, 4);

  chain->Dispose();
  game.Wait(3);
  EXPECT_TRUE(swimmers().empty());
  // No death may be reported after Dispose, even for fish that were under way.
  EXPECT_EQ(deaths.size(), 6u);
}

TEST_F(ExtrasTest, AShowFishCrossesTheSeaAndGoes) {
  LaunchAtHome();
  StartGame();
  // The right edge of the camera's view; the fish comes in from there and swims left.
  const Vec3 start{CameraCtrl::Instance().GetPosX(Direction::Right, 0), 4, 0};
  const auto fish = ModelCreater::Instance().CreateModel<AnimAIModel>(
      "Prefabs/Models/Character/AnimAI", ModelCreater::Instance().CharacterRoot());
  // Init comes first, as it chooses the level whose speed the check below reads.
  fish->Init(3, Direction::Right);
  fish->Object()->SetPosition(start);
  fish->StartMove();
  game.Wait(0.5);
  // Half a second of travel to the left, with some slack for the length of a frame.
  EXPECT_NEAR(fish->Object()->Position().x, start.x - 0.5f * fish->LevelConfig().moveSpeed, 0.1f);
  EXPECT_TRUE(game.WaitFor([&] { return !fish->Alive(); }, 10));
}

TEST_F(ExtrasTest, TheReelsStopOnTheStartingLevel) {
  LaunchAtHome();
  game.Wait(1);
  // All but the first opening use the parked window again.
  for (const int lv : {1, 12, 7}) {
    PlayerMgr::Instance().SetCurrentSkinLv(lv);
    const auto window =
        UIController::Instance()->OpenWindow<UIStartMotivateWindow>(UIPrefabPath::UI_StartMotivateWindow);
    int ends = 0;
    // Set anew on each pass, because the window is reused and the counter belongs to this pass.
    window->SetAnimAction({&owner, [&] { ++ends; }});
    game.Until("vedioBtn", 2);
    // The video button comes first and the refusal only later, so neither the refusal nor any
    // winning light may show yet.
    EXPECT_FALSE(Sight::Find("refuseBtn") || Sight::Find("winerBg") || Sight::Find("lightKuangGo"));
    game.Until("refuseBtn", 2);
    game.Tap("vedioBtn");
    // Input is held back while the reels turn, so the result can't be interrupted.
    EXPECT_TRUE(game.IsBlocked());
    ASSERT_TRUE(game.WaitFor([] { return bool(Sight::Find("lightKuangGo")); }, 4.3));
    game.Wait(0.2);

    // Level 12, for example, stops at index 47, far enough down the reel to turn past many rows
    // first.
    EXPECT_EQ(window->EndIndex(), 35 + lv);
    EXPECT_EQ(GameCtrl::Instance().StartPlayerLv(), lv);
    for (const std::string side : {"left", "center", "right"}) {
      const Ref<SceneObject> row = game.Expect("fishScorllEx_" + side + "/winerBg")->Parent();
      EXPECT_EQ(Sight::TextOf(row), " Lv." + std::to_string(lv));
      // The winning row must come to rest level with the light, to within one pixel.
      EXPECT_NEAR(Sight::ScreenCenterOf(row).y, Sight::ScreenCenterOf(game.Expect("lightKuangGo")).y, 1);
    }
    game.Wait(1);
    EXPECT_EQ(ends, 1);
    // Blocked input and a button left over would both carry into the next pass.
    EXPECT_FALSE(game.IsBlocked() || Sight::Find("vedioBtn"));
  }
}

TEST_F(ExtrasTest, TheJoystickGivesItsAxisByFingerAndByKey) {
  LaunchAtHome();
  StartGame();
  const auto stick = Instantiate("Prefabs/UI/VirtualJoystick", UIController::Instance()->UISceenRoot())
                         ->GetComponent<VirtualJoystick>();
  // Lies outside the range of any axis value, so a report that never came can't pass for a zero.
  Vec2 heard(9);
  stick->onValueChange.Add(&owner, [&](Vec2 axis) { heard = axis; });
  // Pressed off centre on purpose: the pushes below are measured from the finger, not from the
  // middle of the control.
  const Vec2 down = Sight::ScreenCenterOf(stick->Object()) + Vec2(30, 20);
  const float radius = ScreenRect(stick->JoystickGroup()).width / 2;

  game.Press(down);
  EXPECT_TRUE(stick->IsPressed() && Sight::Find("joystickGroup") && !Sight::Find("joystickBackUI"));
  const std::pair<Vec2, Vec2> cases[] = {
      {{0.05f, 0}, {0, 0}}, {{0, -0.5f}, {0, -0.25f}}, {{-3, 4}, {-0.6f, 0.8f}}};
  for (const auto& [push, output] : cases) {
    game.Move(down + push * radius);
    EXPECT_LT(glm::distance(heard, output), 0.001f) << push.x << " " << push.y;
  }
  game.Lift();
  // The stick needs a moment after the finger lifts before it disappears.
  game.Wait(0.3);
  EXPECT_EQ(heard, Vec2(0));
  EXPECT_FALSE(stick->IsPressed() || Sight::Find("joystickGroup"));

  const auto keys = [this](HostEvent::Kind kind) {
    for (const Key key : {Key::W, Key::A}) game.Device().Send({.kind = kind, .key = key});
    game.Frames(2);
  };
  keys(HostEvent::Kind::KeyDown);
  // Up and left together are normalized, so a diagonal is no faster than a single key.
  EXPECT_LT(glm::distance(heard, glm::normalize(Vec2(-1, 1))), 0.001f);
  keys(HostEvent::Kind::KeyUp);
  EXPECT_FALSE(stick->IsPressed());
  EXPECT_EQ(stick->JoystickAxis(), Vec2(0));
}

TEST_F(ExtrasTest, TheRockerShowsUnderTheFingerAndKeepsItsKnobInside) {
  LaunchAtHome();
  StartGame();
  InputManager::Instance()->Init(true);
  const InputWrapper& input = InputWrapper::Instance();
  EXPECT_FALSE(Sight::Find("UIGameRoot/bottom") || input.IsTouchScreen());
  // With no finger down the cursor reads as the origin, so callers should ask IsTouchScreen first.
  EXPECT_EQ(input.GetCursorPosition(), Vec3(0));

  const Vec2 down = game.Device().ScreenSize() * Vec2(0.3f, 0.4f);
  game.Press(down);
  EXPECT_TRUE(input.IsTouchScreen());
  EXPECT_EQ(input.GetCursorPosition(), Vec3(down, 0));
  const Ref<SceneObject> base = game.Expect("UIGameRoot/bottom");
  // The base moves to wherever the press lands.
  EXPECT_LT(glm::distance(Sight::ScreenCenterOf(base), down), 0.1f);
  const Ref<UIController> ui = UIController::Instance();
  EXPECT_TRUE(input.RectContainsScreenPoint(down, ui->UICanvas(), base, ui->UICamera()));
  // Twice the press point is at 0.6 and 0.8 of the screen, well outside the base.
  EXPECT_FALSE(input.RectContainsScreenPoint(down * 2.0f, ui->UICanvas(), base, ui->UICamera()));
  EXPECT_LT(glm::distance(input.GetSpaceRect(ui->UICanvas(), base, ui->UICamera()).Center(), down), 0.1f);

  // The knob follows the finger up to 140 and is held there: 50 stays 50, but 280 becomes 140.
  for (const auto& [offset, knob] : {std::pair{50, 50}, {280, 140}}) {
    game.Move(down + Vec2(offset, 0));
    EXPECT_LT(glm::distance(base->Find("center")->AnchoredPosition(), Vec2(knob, 0)), 0.01f);
  }
  game.Lift();
  EXPECT_FALSE(Sight::Find("UIGameRoot/bottom"));
  InputManager::Instance()->Dispose();
  // After Dispose a press must no longer bring the rocker up.
  game.Press(down);
  EXPECT_FALSE(Sight::Find("UIGameRoot/bottom"));
}

}  // namespace
}  // namespace Pelagon
