/*
 * Plays with the board of skins by touch and compares what it shows with a short text. In that
 * text a number is a skin of that level, a dot an empty tray, e and r are the two kinds of egg and
 * b is a luck box; empty trays at the end are left off. A test launches with such a board,
 * presses, moves and lifts fingers, and calls ExpectBoard. Launching comes first, since counters,
 * trays and the player's record are taken from the running game. The last two tests use random
 * input and compare the view with the record all along.
 */
#include "support/board_test.h"

#include "engine/core/random.h"
#include "metagame/game_guide_ctrl.h"
#include "ui/effects/ui_fx_guide_models.h"

namespace Pelagon {
namespace {

using enum EnumEventType;

// Has to differ from the theme the game starts in.
constexpr int kOtherTheme = 2;

TEST_F(BoardTest, EachDropHasItsOutcome) {
  struct Case {
    const char* name;
    const char* before;
    int from, to;
    const char* after;
  };
  for (const Case& drop : {Case{"move", "1 2", 0, 4, ". 2 . . 1"},
                           {"home", "1 2", 0, 0, "1 2"},
                           {"swap", "1 2", 0, 1, "2 1"},
                           {"merge", "1 2 1", 0, 2, ". 2 2"},
                           {"top level swaps", "20 20", 0, 1, "20 20"},
                           {"empty tray", ". 2", 0, 1, ". 2"}}) {
    SCOPED_TRACE(drop.name);
    // With 20 as the highest level reached, merging up to level 2 is no new record and raises the
    // small upgrade event. Two skins of level 20 cannot go higher, so they swap.
    LaunchWith(drop.before, 20);
    const int& merges = Count(Event_Skin_SmallUpgrade);
    Carry(drop.from, drop.to);
    ExpectBoard(drop.after);
    EXPECT_EQ(merges, drop.name == std::string("merge") ? 1 : 0);
  }
}

TEST_F(BoardTest, TheTrashTakesASkinAndAnyOtherPlaceMeansTheNearestTray) {
  LaunchWith("1 2 3");
  Carry(1, TrashPoint());
  ExpectBoard("1 . 3");
  // A skin earns its level per second here: 1 + 3 = 4 once the 2 is gone.
  EXPECT_EQ(PlayerMgr::Instance().IncomePerSecond(), Long2(4));
  // The point is 700 away from tray 1 and over no tray, and tray 1 is the nearest.
  Carry(2, PointOf(1) + Vec2(0, 700));
  ExpectBoard("1 3");
}

TEST_F(BoardTest, TwinsGlowWhileASkinIsHeld) {
  LaunchWith("1 2 1");
  const auto glows = [](int tray) {
    return Trays()[tray]->Object()->Find("lightQuan")->GetComponent<Image>()->Alpha() > 0;
  };
  Grab(0);
  game.Wait(0.4);
  // The held skin's own tray stays dark, as do the tray with another level and the empty one.
  EXPECT_EQ((std::array{glows(0), glows(1), glows(2), glows(3)}), (std::array{false, false, true, false}));
  game.Lift();
  EXPECT_FALSE(glows(2));
}

TEST_F(BoardTest, ATouchRightAfterAnotherIsIgnored) {
  LaunchWith("1 2");
  // Tray 5 is empty, so this tap changes nothing itself, but the drag that follows comes too soon
  // and is refused.
  TapTray(5);
  game.DragBetween(PointOf(0), PointOf(3));
  ExpectBoard("1 2");
}

// The merged tray moves from row 1, column 0 of a 2 by 2 board to row 0, column 2 while it merges.
TEST_F(BoardTest, ANewLevelGrowsTheBoardUnderTheMerge) {
  std::string& table = game.Device().content["JsonData/HexSkin.json"].value();
  const std::string six = R"("trayCount": 6)";
  // Ends because the replacement does not contain the text sought. Records with another count stay
  // as they are, and level 4 still brings seven trays.
  for (std::size_t at; (at = table.find(six)) != std::string::npos;)
    table.replace(at, six.size(), R"("trayCount": 4)");
  LaunchAtHome([](Player& player) {
    const auto skin = [](int lv) { return TraySkin{TraySkinType::Skin, lv}; };
    player.themeTraySkins[player.currentStage] = {{skin(1), skin(3)}, {skin(3), skin(2)}};
    player.themeMaxSkinLv[player.currentStage] = 3;
  });
  const int& smallMerges = Count(Event_Skin_SmallUpgrade);
  Carry(1, 2);
  ExpectBoard("1 . 4 2");
  // Two skins of 3 make a 4, above the highest level so far, and that raises no small upgrade
  // event.
  EXPECT_EQ(smallMerges, 0);
  EXPECT_EQ(PlayerMgr::Instance().MaxSkinLv(), 4);

  ASSERT_EQ(Trays().size(), 7u);
  EXPECT_EQ(Trays()[2]->Object()->Name(), "tray0,2");
  EXPECT_EQ(Trays()[0]->Object()->LocalPosition(), Vec3(-219, 191, 0));
  EXPECT_EQ(Trays()[6]->Object()->LocalPosition(), Vec3(0, -191, 0));
}

// Either would double or lose a skin.
TEST_F(BoardTest, MergingTraysTakeNoTouchAndNoDrop) {
  // Starts a drag from either merging tray, then drops the third skin on either of them.
  for (const auto& [from, to] : {std::pair{0, 4}, {1, 4}, {2, 0}, {2, 1}}) {
    SCOPED_TRACE(fmt::format("{} to {}", from, to));
    LaunchWith("1 1 1");
    Grab(0);
    // A touch right after another is ignored, so without this pause the press below could be
    // refused for that reason and not because of the merge.
    game.Wait(0.4);
    game.Move(PointOf(1));
    game.Lift();
    game.Press(PointOf(from));
    game.Move(PointOf(to));
    game.Lift();
    ExpectBoard(". 2 1");
  }
}

// Only the finger that took the skin carries and drops it, whenever the other lifts.
TEST_F(BoardTest, ASecondFingerLeavesADragAlone) {
  LaunchWith("1");
  Grab(0);
  game.Press(PointOf(4), 1);
  game.Move(PointOf(2));
  game.Move(PointOf(5), 1);
  game.Lift(1);
  game.Wait(0.6);  // long enough for a skin sent home to be back
  // A carried skin hangs under the board itself and no longer under its tray, which tells a drag
  // still going on from one that was ended.
  EXPECT_TRUE(Trays()[0]->SkinBgRectTrans->Parent() == Board()->Object()) << "the skin went home";
  game.Lift();
  ExpectBoard(". . 1");

  // The other order: the finger with the skin lifts first, and the second one, still moving, must
  // not drop anything.
  Grab(2);
  game.Press(PointOf(4), 1);
  game.Move(PointOf(3));
  game.Lift();
  game.Move(PointOf(5), 1);
  game.Lift(1);
  ExpectBoard(". . . 1");
}

TEST_F(BoardTest, ATripToTheBackgroundSendsADraggedSkinHome) {
  LaunchWith("1");
  Grab(0);
  game.Move(PointOf(4));
  // The finger is never lifted, so the trip itself has to end the drag and put the skin back in
  // tray 0, not in tray 4 beneath it.
  game.SetBackground(true);
  game.SetBackground(false);
  ExpectBoard("1");
}

TEST_F(BoardTest, AnEggHatchesByTimeOrByTapAndTakesNoDrop) {
  LaunchWith("1");
  Board()->CreateSkinModel(TraySkinType::EggSupply, 1, 0, 1, 8);
  Board()->CreateSkinModel(TraySkinType::EggRain, 2, 0, 2, 60);
  // Dropping on an egg neither swaps nor merges; the skin goes back.
  Carry(0, 1);
  ExpectBoard("1 e1 r2");
  TapTray(2);
  TapTray(2);
  ExpectBoard("1 e1 2");
  game.Wait(4.5);
  // Cells reads the board at this moment, while ExpectBoard gives it time to change. The pair
  // shows that the egg was still closed and then hatched by itself.
  EXPECT_EQ(Cells(), "1 e1 2");
  ExpectBoard("1 1 2");
}

TEST_F(BoardTest, AnEggThatLandsUnderTheFingerIsNotCarriedOff) {
  LaunchWith("");
  // The finger goes down on an empty tray, so it holds nothing when the egg arrives beneath it.
  Grab(0);
  Board()->CreateSkinModel(TraySkinType::EggSupply, 1, 0, 0, 60);
  game.Move(TrashPoint());
  game.Lift();
  ExpectBoard("e1");
}

TEST_F(BoardTest, StoredEggsOpenAndAStoredLuckBoxIsLost) {
  LaunchWith("e2 b r3 1");
  ExpectBoard("2 . 3 1");
}

TEST_F(BoardTest, NothingOfOneThemeReachesTheOtherBoard) {
  LaunchWith("1 1");
  const int firstTheme = Record().currentStage;
  Board()->CreateSkinModel(TraySkinType::EggSupply, 2, 0, 2, 0.8f);
  Carry(0, 1);
  game.Frames(13);  // the egg is hatching, and the merge ends in the next frame
  PlayerMgr::Instance().SetCurrentStage(kOtherTheme);
  ExpectBoard("");
  EXPECT_NE(Trays()[0]->Object()->GetComponent<Image>()->GetSprite()->Path().find("Mech"), std::string::npos);

  PlayerMgr::Instance().SetCurrentStage(firstTheme);
  // The broken-off merge leaves both skins of level 1, and the egg has become its skin of level 2.
  ExpectBoard("1 1 2");
}

TEST_F(BoardTest, APlacedSkinEarnsAtOnceWithoutABoardEvent) {
  LaunchWith("1");
  const int& updates = Count(Event_TraySkin_Update);
  // Level 3 at row 1, column 2. With three columns that is tray 1 * 3 + 2 = 5.
  EventDispatcher::Instance().TriggerEvent(EventArgsThree<int, int, int>(Event_Skin_Create, 3, 1, 2));
  EXPECT_EQ(PlayerMgr::Instance().IncomePerSecond(), Long2(4));
  EXPECT_EQ(updates, 0);

  // Row 2, the negative place and column 3 lie outside a board of two rows by three columns. They
  // are refused and the board stays as it was.
  EXPECT_FALSE(Board()->CreateSkinModel(1, 2, 0, false));
  EXPECT_FALSE(Board()->CreateSkinModel(1, -1, -1, false));
  EXPECT_FALSE(Board()->CreateSkinModel(1, 0, 3, false));
  ExpectBoard("1 . . . . 3");
}

TEST_F(BoardTest, ASkinShowsItsIncomeAFullPeriodAfterItCame) {
  SetSettings(R"({"baseSecond": 2, "perSecondRatio": 1, "totalRatio": 1})");
  LaunchWith("");
  // The skin comes one second into the running time. Were the period counted from the launch, its
  // income would show after one more second and not after two.
  game.Wait(1);
  Board()->CreateSkinModel(3, 0, 0, true);
  const auto popUps = [] { return Scene::FindAll<UIMoneyFxModel>(Inactive::Skip); };
  game.Wait(1.9);
  EXPECT_TRUE(popUps().empty());
  game.Wait(0.2);
  ASSERT_EQ(popUps().size(), 1u);
  // Level 3 over a period of 2 seconds gives 6.
  EXPECT_TRUE(Sight::TextOf(popUps()[0]->Object())->ends_with("6"));
}

TEST_F(BoardTest, TheMergeHintFollowsTwoPurchasesAndEndsWithAMerge) {
  LaunchAtHome(
      [](Player& player) { player.completeGuideList = {static_cast<int>(GuideType::GamePageMoveFx)}; });
  const int& bought = Count(Event_Guide_MainPageMearge);
  const auto hints = [] { return Scene::FindAll<UIFxGuideMeargeModel>(Inactive::Skip).size(); };
  Script("until buyBtn 2\ntap buyBtn\nwait 2");
  EXPECT_EQ(hints(), 0u);
  Script("tap buyBtn\nwait 0.5\ntap buyBtn\nwait 4");
  EXPECT_EQ(hints(), 1u);
  // Three purchases raised the event once.
  EXPECT_EQ(bought, 1);

  Carry(0, 1);
  EXPECT_EQ(hints(), 0u);
  EXPECT_TRUE(GameGuideCtrl::Instance()->CheckComplete(GuideType::MainPageMearge));
}

// The monkey seldom drags from tray to tray; these hands do little else.
TEST_F(BoardTest, TheBoardEqualsTheRecordUnderRandomHands) {
  SetColumns("SupplyEggMade", R"({"beginLv": 1, "minCd": 1, "maxCd": 4, "bornTime": 2})");
  LaunchWith("1 1 2 2", 20);
  // A fixed seed repeats the same moves in every run, so a failure can be played again.
  RandomStream hand(7);
  const auto anywhere = [&] { return hand.Range(0, 8) == 0 ? TrashPoint() : PointOf(hand.Range(0, 7)); };
  const int& merges = Count(Event_Skin_SmallUpgrade);
  // Stops at the first mismatch, before later steps bury it.
  for (int step = 0; step < 2000 && !HasFailure(); ++step) {
    const int action = hand.Range(0, 20);
    if (action == 0) game.Press(anywhere(), 1);
    if (action >= 1 && action <= 4) game.Lift(1);
    // Buys only with both fingers up, since the tap needs a finger of its own.
    if (action == 5 && !game.IsDown() && !game.IsDown(1)) game.Tap("buyBtn");
    if (action >= 6 && !game.IsDown()) {
      game.Press(anywhere());
    } else if (action >= 6) {
      game.Move(anywhere());
      game.Lift();
    }
    game.Frames(hand.Range(0, 10));
    ExpectViewShowsRecord();
  }
  game.Lift(1);
  game.Lift();
  // Guards against hands that hardly do anything, with which the comparison would prove little.
  EXPECT_GT(merges, 10);
}

TEST_F(BoardTest, UnderTheMonkeyTheBoardEqualsTheRecordAndNoBalanceGoesNegative) {
  for (const char* table : {"FreeUpgradeMade", "ExtraGainMade", "SupplyEggMade"}) {
    SetColumns(table, R"({"beginLv": 1, "minCd": 2, "maxCd": 6, "nLv": 20, "xLv": 0})");
  }
  LaunchWith("1 1 2 2 3 3");
  Sight::Find("playBtn")->SetActive(false);  // it would spend its time at sea
  Monkey(game, 600, [] {
    ExpectViewShowsRecord();
    EXPECT_GE(PlayerMgr::Instance().Money(), Long2::zero);
    EXPECT_GE(PlayerMgr::Instance().Diamond(), Long2::zero);
  });
}

}  // namespace
}  // namespace Pelagon
