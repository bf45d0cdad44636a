/*
 * Opens the windows that hang on the main page and checks what they write to the player's record:
 * offers after a purchase or merge, the income multiplier, offline income, a new level's reward,
 * settings, the ranking and the theme switch. The cases set up a player at launch, open a window,
 * tap an answer and compare the record with what it held before. Where coins or diamonds fly, the
 * balance is read both right after the tap and after the landing.
 */
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/text/unit_convert_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "metagame/board/main_page_skin_touch.h"
#include "metagame/screen_calls.h"
#include "metagame/tables/hex_skin_mgr.h"
#include "support/game_test.h"
#include "ui/language/language_ctrl.h"

namespace Pelagon {
namespace {

// Theme numbers as currentStage holds them; kSea is also the key of the per-theme maps filled
// below.
constexpr int kSea = 1;
constexpr int kMech = 2;

// The main page with a board on which no egg turns up.
class MainWindowsTest : public GameTest {
 protected:
  using Levels = std::vector<int>;

  MainWindowsTest() { SetColumns("SupplyEggMade", R"({"beginLv": 99})"); }

  // The skins lie in the first row.
  void LaunchWith(int highestLv, const Levels& skins) {
    LaunchAtHome([&](Player& player) {
      player.themeMaxSkinLv[kSea] = highestLv;
      TrayRows& rows = player.themeTraySkins[kSea] = TrayRows(2, std::vector<TraySkin>(3));
      for (std::size_t i = 0; i < skins.size(); ++i) rows[0].at(i) = {TraySkinType::Skin, skins[i]};
    });
    game.Wait(2);
  }

  void MergeFirstTwo() {
    const auto trays = game.Expect("mainPageSkinTouch")->GetComponent<MainPageSkinTouch>()->SkinModels()[0];
    game.DragBetween(Sight::ScreenCenterOf(trays[0]->Object()), Sight::ScreenCenterOf(trays[1]->Object()));
  }

  void TapWhenReady(std::string_view path) {
    game.Until(path, 6);
    game.Tap(path);
  }

  void Open(std::string_view button) {
    TapWhenReady(button);
    game.Wait(1.2);
  }

  // Reads the record, not the screen, row by row. Empty trays and eggs are skipped, so the result
  // gives the order of the skins but not their places.
  static Levels Board() {
    Levels levels;
    for (const auto& row : PlayerMgr::Instance().TraySkins()) {
      for (const TraySkin& cell : row) {
        if (cell.type == TraySkinType::Skin) levels.push_back(cell.lv);
      }
    }
    return levels;
  }
  static double Money() { return PlayerMgr::Instance().Money().ToDouble(); }
  static double Diamonds() { return Record().diamond.ToDouble(); }
  // The result of the search is dereferenced unchecked: the ranking must hold an entry for the
  // player.
  static const RankingRoleData& OwnEntry() {
    return *std::ranges::find_if(Record().scoreRankingDatas, &RankingRoleData::isPlayer);
  }
};

class FreeUpgradeTest : public MainWindowsTest {
 protected:
  // The base class has set its columns already, and these have to be in place before the launch
  // too. Each case then starts on an empty board with the offer open for a bought level 1.
  FreeUpgradeTest() {
    SetColumns("FreeUpgradeMade",
               R"({"nLv": 9, "xLv": 0, "minCd": 1, "maxCd": 1, "beginLv": 1, "rangelv": "100,2"})");
    LaunchWith(3, {});
    Open("buyBtn");
  }
};

TEST_F(FreeUpgradeTest, TakenGivesTheHigherLevelAndDeclinedTheBoughtOne) {
  Script("expect buySkinLvTxt LV.1\nexpect freeSkinLvTxt LV.3");
  EXPECT_EQ(Board(), Levels{});
  game.Tap("videoBtn");
  EXPECT_EQ(Board(), Levels{3});

  // The same window again, whose first wait for the cancel button has not run out.
  Open("buyBtn");
  // 1.8 seconds after the tap the cancel button must still be hidden, and at 2.1 it must be there.
  // A wait left over from the first opening would have shown it too soon.
  game.Wait(0.6);
  EXPECT_FALSE(Sight::Find("cancelBtn"));
  game.Wait(0.3);
  game.Tap("cancelBtn");
  EXPECT_EQ(Board(), (Levels{3, 1}));
  EXPECT_FALSE(Sight::Find("UIFreeUpgradeWindow"));
}

// A merge that ends just after the purchase can bring its own offer.
TEST_F(FreeUpgradeTest, ThePaidSkinArrivesWhenAnotherWindowTakesOver) {
  // The offer gets no answer and counts as declined, so the level 1 that was bought arrives.
  OpenExtraSkinWindow(2);
  EXPECT_EQ(Board(), Levels{1});
}

TEST_F(MainWindowsTest, AMergeOffersASecondSkin) {
  SetColumns("ExtraGainMade",
             R"({"nLv": 9, "xLv": 0, "minCd": 1, "maxCd": 1, "beginLv": 1, "triggerRate": 1})");
  for (const auto& [button, board] : {std::pair{"videoBtn", Levels{2, 2}}, {"receiveBtn", Levels{2}}}) {
    SCOPED_TRACE(button);
    LaunchWith(3, {1, 1});
    MergeFirstTwo();
    game.Until("UIExtraSkinWindow", 2);
    game.Expect("UIExtraSkinWindow/skinLvText", "LV.2");
    game.Tap(button);
    EXPECT_EQ(Board(), board);
    EXPECT_FALSE(Sight::Find("UIExtraSkinWindow"));
  }
}

TEST_F(MainWindowsTest, TheMultiplierCostsItsDiamondsOrNothing) {
  SetSettings(R"({"mulDiamondCost": "10", "adMulTimes": 3, "adMulStayTime": 50})");
  const struct {
    const char* button;
    double before, after;
    bool runs, staysOpen;
  } cases[] = {{"diamondBtn", 10, 0, true, false},
               {"diamondBtn", 9, 9, false, true},
               {"adBtn", 10, 10, true, false},
               {"closeBtn", 10, 10, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.before));
    LaunchAtHome([&](Player& player) {
      player.diamond = Long2(c.before);
      // Cleared, so that a rest time of 50 can only come from this case's tap.
      player.mulIncomeRestTime = 0;
    });
    Open("doubleBtn");
    game.Expect("incomeMulText", "Earn 3× coins for 50 seconds");
    game.Tap(c.button);
    EXPECT_EQ(Diamonds(), c.after);
    EXPECT_EQ(Record().mulIncomeRestTime, c.runs ? 50 : 0);
    game.Wait(0.2);
    EXPECT_EQ(Sight::Tree().find("Not enough diamonds") != std::string::npos, c.staysOpen);
    game.Wait(1);
    EXPECT_EQ(static_cast<bool>(Sight::Find("UIIncomeTimesWindow")), c.staysOpen);
  }
}

TEST_F(MainWindowsTest, ASecondTapOnTheClosingOfferBuysNoSecondMultiplier) {
  SetSettings(R"({"mulDiamondCost": "10"})");
  LaunchAtHome([](Player& player) { player.diamond = Long2(30); });
  TapWhenReady("doubleBtn");
  game.Wait(0.48);
  game.Tap("diamondBtn");
  // The last pop-in ends while the window slides away, and takes the blocker down.
  game.Wait(0.05);
  game.Tap("diamondBtn");
  // One price of 10 has gone from the 30; a second purchase would leave 10.
  EXPECT_EQ(Diamonds(), 20);
}

TEST_F(MainWindowsTest, OfflineIncomeIsCreditedWhenItsCoinsLand) {
  SetSettings(R"({"offlineAdMul": 3, "offlineCoe": 0.5, "baseSecond": 9999})");
  LaunchWith(3, {3});
  // An hour away at a coefficient of 0.5 counts as 1800 seconds of the level 3 skin's income; the
  // video makes it three times that.
  const double earned = HexSkinMgr::Instance().GetHexSkinIncome(3).ToDouble() * 1800;
  for (const auto& [button, times] : {std::pair{"gainBtn", 1}, {"videoBtn", 3}}) {
    SCOPED_TRACE(button);
    game.Restart(3600);
    game.Until("UIOfflineWindow", 1);
    EXPECT_FALSE(Sight::Find("gainBtn"));
    game.Expect("UIOfflineWindow/descText", "You were away for 01:00:00.\nYour fish earned");
    game.Expect("UIOfflineWindow/moneyText", "+" + UnitConvertMgr::Instance().GetFloatValue(Long2(earned)));
    const double before = Money();
    TapWhenReady(button);
    EXPECT_FALSE(Sight::Find("UIOfflineWindow"));
    EXPECT_EQ(Money(), before);
    EXPECT_THROW(game.Tap("playBtn"), PlaytestError) << "the page can be left under the coins";
    game.Until("playBtn", 4);
    EXPECT_EQ(Money(), before + earned * times);
  }
}

TEST_F(MainWindowsTest, ANewHighestLevelPaysItsDiamondsOnceOrTwice) {
  for (const auto& [button, times] : {std::pair{"gainBtn", 1}, {"videoGainBtn", 2}}) {
    SCOPED_TRACE(button);
    // The highest level so far is 1, so merging two of them makes level 2 a new one.
    LaunchWith(1, {1, 1});
    const std::string reward = HexSkinMgr::Instance().GetHexSkinByLv(2)->meargeReward;
    const double before = Diamonds();
    MergeFirstTwo();
    game.Until("goEffct", 2);
    game.Wait(2.5);
    EXPECT_FALSE(Sight::Find("goShow"));
    // goShow has to appear between 2.5 and 2.9 seconds after the effect was seen, neither sooner
    // nor later.
    game.Until("goShow", 0.4);
    Script("expect goShow/skinLvText Lv.2\nexpect diamondNum +" + reward);
    game.Wait(1.8);
    EXPECT_FALSE(Sight::Find("gainBtn"));

    const Ref<SceneObject> light = game.Expect("UICongratulatePopup/sparkles");
    TapWhenReady(button);
    EXPECT_FALSE(light->ActiveInHierarchy());
    EXPECT_EQ(Diamonds(), before);
    EXPECT_THROW(game.Tap("playBtn"), PlaytestError) << "the page can be left under the diamonds";
    game.Until("playBtn", 4);
    EXPECT_EQ(Diamonds(), before + std::stod(reward) * times);
  }
}

TEST_F(MainWindowsTest, SettingsTakeEffectAtOnceAndSurviveARestart) {
  LaunchAtHome();
  Open("settingBtn");
  // The second switch must still read on after the music tap; it has a button of its own.
  Script("tap musicBtn\nexpect offGo_music\nexpect onGo_music_other\ntap vibrateBtn");
  Script("tap countryDrop\nwait 0.3\ntap countryDrop/row11\nwait 0.3");
  Script("tap languageDrop\nwait 0.3\ntap languageDrop/row6\nwait 0.3");
  game.Expect("UISettingWindow/title", "Configurações");
  EXPECT_EQ(game.Expect("countryDrop")->GetComponent<Dropdown>()->Options().size(), 199u);

  game.Restart();
  EXPECT_FALSE(Record().volumePlay);
  EXPECT_FALSE(Record().vibrate);
  EXPECT_EQ(Record().country, 11);
  // The country is kept twice, in the record and in the player's ranking entry, and both have to
  // change.
  EXPECT_EQ(OwnEntry().country, 11);
  Open("settingBtn");
  Script("expect offGo_music\nexpect offGo_music_other\nexpect countryDrop 11");
  game.Expect("languageDrop", "Português");
  game.Expect("UISettingWindow/title", "Configurações");
  game.Tap("closeBtn");
  EXPECT_FALSE(Sight::Find("UISettingWindow"));
}

TEST_F(MainWindowsTest, ANameIsCutOnceAndNamesTheRankingEntry) {
  LaunchAtHome();
  // The limit is a width of ten in which a Chinese character takes two, so five of the six fit. In
  // the last name nine letters leave room for one, and the wide character is dropped whole. A name
  // that is cut gets two dots, which don't count towards the ten.
  for (const auto& [typed, stored] : {std::pair{"abcdefghij", "abcdefghij"},
                                      {"abcdefghijk", "abcdefghij.."},
                                      {"一二三四五六", "一二三四五.."},
                                      {"abcdefghi鱼", "abcdefghi.."}}) {
    Open("settingBtn");
    const Ref<InputField> field = game.Expect("nameInputField")->GetComponent<InputField>();
    field->SetText("");
    game.Tap("nameInputField");
    game.Type(typed);
    // The field keeps the full text while typing; the cut comes with closing the window.
    EXPECT_EQ(field->GetText(), typed);
    game.Tap("closeBtn");
    EXPECT_FALSE(game.Device().textInput);

    Open("settingBtn");
    EXPECT_EQ(field->GetText(), stored);
    EXPECT_EQ(Record().playerName, stored);
    EXPECT_EQ(OwnEntry().name, stored);
    game.Tap("closeBtn");
  }
}

TEST_F(MainWindowsTest, ALanguageThatTheListLacksShowsAsEnglishAndIsKept) {
  constexpr int kThai = static_cast<int>(Language::Thai);
  LaunchAtHome([](Player& player) { player.language = kThai; });
  Open("settingBtn");
  Script("expect languageDrop English\nexpect UISettingWindow/title Settings");
  // Showing English must not overwrite the stored choice.
  EXPECT_EQ(Record().language, kThai);
}

TEST_F(MainWindowsTest, TheRankingOpensAtThePlayersRow) {
  constexpr int kRivals = 60;
  for (const int place : {0, 25, kRivals}) {
    SCOPED_TRACE(place);
    LaunchAtHome([place](Player& player) {
      player.scoreRankingDatas.assign(kRivals, {"Rival", 1, 500, false});
      player.scoreRankingDatas.insert(player.scoreRankingDatas.begin() + place,
                                      {player.playerName, 2, 500, true});
      // Distinct scores falling from 900 make a row's text tell its place: place 25 shows 875. The
      // bound includes kRivals because the player brings the list to 61 entries.
      for (int i = 0; i <= kRivals; ++i) player.scoreRankingDatas[i].num = static_cast<float>(900 - i);
    });
    // The second time the window is reused, and was left scrolled elsewhere.
    for (int opening = 0; opening < 2; ++opening) {
      Open("rankBtn");
      const Ref<SceneObject> row = game.Expect("palyerBg")->Parent();
      EXPECT_EQ(Sight::TextOf(row->Find("scoreText")), std::to_string(900 - place));
      const Ref<SceneObject> list = game.Expect("scrollRectExResult");
      // Measured in the list's own coordinates: the row may lie at most half the list's height
      // from its origin, with 1 to spare.
      EXPECT_LT(std::abs(list->ToLocal(row->Position()).y), list->Size().y / 2 + 1);
      game.DragBetween({540, 1300}, {540, 500});
      game.Tap("backBtn");
    }
  }
}

TEST_F(MainWindowsTest, EnoughRequestsUnlockTheMachinesAndEachThemeKeepsItsOwn) {
  SetSettings(R"({"mechThemeAdsCount": 3, "mechThemeSuiPianCount": 40, "baseSecond": 9999})");
  LaunchWith(3, {3, 2});
  const double startingMoney = Money();
  // Makes the sea's balance differ from the starting one, so the check after the switch can tell
  // whether the machines have a purse of their own.
  PlayerMgr::Instance().AddMoney(Long2(5000));
  const auto boardPicture = [this] {
    return game.Expect("boardBacking")->GetComponent<Image>()->GetSprite();
  };
  Open("themeBtn");
  Script(
      "expect processSlider 0/40\ntap mechBtn\nexpect vedioCountText 1/3\nexpect mechBtn/lightGo\nexpect "
      "seaBtn/gouGo");
  // The tap before the restart was the first of three requests, and the count has to survive.
  game.Restart();
  Open("themeBtn");
  Script("tap mechBtn\nexpect vedioCountText 2/3");
  EXPECT_EQ(Record().currentStage, kSea);
  EXPECT_TRUE(game.Expect("mechBtn/fishIcon")->GetComponent<Image>()->GetMaterial());

  Script("tap mechBtn\nuntil UINewThemePopup/gainBtn 1\ntap gainBtn\nuntil mechBtn/gouGo 1");
  EXPECT_FALSE(Sight::Find("lockGo"));
  EXPECT_FALSE(Sight::Find("seaBtn/gouGo"));
  EXPECT_FALSE(game.Expect("mechBtn/fishIcon")->GetComponent<Image>()->GetMaterial());
  // The requests opened the theme without any fragments, yet the count is filled up to the full
  // 40.
  EXPECT_EQ(Record().nextThemeSuiPianCount, 40);
  EXPECT_EQ(boardPicture(), Assets::Load<Sprite>("Textures/UISprite/Mech/board"));
  EXPECT_EQ(Money(), startingMoney);
  game.Tap("backBtn");
  // Spends from the mech balance; the sea's must come back later as the starting money plus 5000.
  Open("buyBtn");
  const double mechMoney = Money();
  EXPECT_LT(mechMoney, startingMoney);

  game.Restart();
  EXPECT_EQ(Record().currentStage, kMech);
  EXPECT_EQ(Board(), Levels{1});
  Open("themeBtn");
  game.Tap("seaBtn");
  EXPECT_EQ(Board(), (Levels{3, 2}));
  EXPECT_EQ(Money(), startingMoney + 5000);
  EXPECT_EQ(boardPicture(), Assets::Load<Sprite>("Textures/UISprite/Sea/board"));
  game.Tap("mechBtn");
  EXPECT_EQ(Money(), mechMoney);
  // Going back to an open theme adds no request.
  EXPECT_EQ(Record().nextThemeVedioCount, 3);
}

}  // namespace
}  // namespace Pelagon
