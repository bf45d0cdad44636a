/*
 * Loads the real game data and goes through it row by row. The fixture registers the components,
 * loads a player and keeps the managers at hand for the tests. Some tests check that numbers allow
 * a game to go on, such as prices, rewards and ranges. Others follow names and ids to the
 * pictures, texts, sounds and templates they stand for. Tests that depend on the player's stage or
 * skin level set it first, since the managers answer by it.
 */
#include <fmt/core.h>
#include <utf8.h>

#include <filesystem>
#include <regex>
#include <set>

#include "app/components.h"
#include "engine/animation/skeleton_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/json_serializer_api.h"
#include "framework/ciphers/crypto_prefs.h"
#include "framework/text/number_text.h"
#include "framework/text/tools_util.h"
#include "gameplay/tables/table.h"
#include "metagame/tables/required_content.h"
#include "support/data_test.h"
#include "ui/panels/ui_prefab_path.h"

// Holds the shipped tables against each other, and against the assets and the code that rely on them.
namespace Pelagon {
namespace {

class ShippedTablesTest : public DataTest {
 protected:
  // Templates name their components, so these must be known before a template can be loaded.
  ShippedTablesTest() { RegisterGameComponents(); }

  PlayerMgr& player = LoadPlayer();
  const ConstantConfig& config = ConstantMgr::Config();
  const CharacterLevelMgr& levels = CharacterLevelMgr::Instance();
  const HexSkinMgr& skins = HexSkinMgr::Instance();
};

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  // Takes the first group of each match. A set drops order and repeats, so only what occurs is
  // compared.
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

void ExpectGlyphs(const std::string& text) {
  for (const char32_t code : utf8::utf8to32(text)) {
    // A line break is never drawn and needs no glyph.
    EXPECT_TRUE(code == '\n' || Font::Default()->Has(code))
        << fmt::format("U+{:X} in {}", unsigned{code}, text);
  }
}

TEST_F(ShippedTablesTest, AllAreRead) {
  EXPECT_NO_THROW(RequirePlayableContent());
  // Problems that are only logged wouldn't throw, so the log is checked as well.
  EXPECT_EQ(log.Count("配置文件"), 0);
  // The hash is a constant in the code, so an edit of the player file needs a new one there.
  EXPECT_EQ(CryptoPrefs::GetHash(Files::player), Files::hashPlayer);
}

TEST_F(ShippedTablesTest, EveryGameCanBePlayedToItsEnd) {
  const int top = levels.MaxLevel();
  for (int lv = 1; lv <= top; ++lv) {
    SCOPED_TRACE(lv);
    const CharacterLevelConfig& level = *levels.GetLevelConfig(lv);
    // Only the top level may ask for no experience, as there is nothing to rise to.
    EXPECT_TRUE(lv == top || level.levelUpExp > 0);
    EXPECT_GT(level.deathExp, 0);
    EXPECT_GT(level.moveSpeed, 0);
    // Zero or less sets no goal. Otherwise the goal must lie ahead and be reachable: from level 5,
    // a goal of 5 is already met and one above the top is never met.
    EXPECT_TRUE(level.endGameLv <= 0 || (level.endGameLv > lv && level.endGameLv <= top));
    EXPECT_GT(Long2(level.diamondReward), Long2::zero);
    EXPECT_GT(Long2(level.moneyReward), Long2::zero);
    // Only the first level may be offered for nothing.
    EXPECT_TRUE(lv == 1 || !level.isCanBuy || Long2(level.price) > Long2::zero);

    const AICountGameConfig& wave = *AIFreshRuleMgr::Instance().GetAICountConfig(lv);
    EXPECT_GT(wave.lowLevelAICountArea.y, 0) << "nothing to eat";
    for (const Vec2i& count : {wave.lowLevelAICountArea, wave.highLevelAICountArea}) {
      // The two numbers are the ends of a range, which may be a single value but not reversed.
      EXPECT_TRUE(0 <= count.x && count.x <= count.y);
    }
    for (const Vec2i& band : wave.highLevelAreas) {
      // Strong opponents are above the player's level, except at the top, where nothing is higher.
      // With a top of 20, level 7 allows 8 to 20 and level 20 only 20 itself.
      EXPECT_TRUE(std::min(lv + 1, top) <= band.x && band.x <= band.y && band.y <= top);
    }
  }
}

TEST_F(ShippedTablesTest, TheSettingsNameWhatExists) {
  const PropMgr& props = PropMgr::Instance();
  for (const int id : config.normalPropIdArr) EXPECT_TRUE(props.GetProp(id)) << id;
  // Ends the test here if the prop is missing, since the next line reads through the pointer.
  ASSERT_TRUE(props.GetProp(config.timePropIdId));
  EXPECT_EQ(props.GetProp(config.timePropIdId)->type, PropType::TimeAdd);
  // The effect is kept as text, which the table reader can't check as a number.
  for (const PropConfig& prop : props.ConfigList())
    EXPECT_TRUE(ParseNumber<float>(prop.effectValue)) << prop.id;
  for (const int lv : config.mainPageCharacterLvArr) EXPECT_TRUE(levels.GetLevelConfig(lv)) << lv;
  EXPECT_TRUE(HexGuideMgr::Instance().GetHexGuideConfig(config.EggGuideId));
  // One number and six more after commas, so "1,2,3" fails, as does a space between them.
  EXPECT_TRUE(std::regex_match(config.trunRewardTimes, std::regex(R"([\d.]+(,[\d.]+){6})"))) << "seven zones";
  EXPECT_GT(Long2(config.mulDiamondCost), Long2::zero);
  EXPECT_EQ(config.uiAnimCurve.Evaluate(1), 1) << "windows must come to rest in their places";
}

TEST_F(ShippedTablesTest, TheBoardNeverGetsStuck) {
  EXPECT_LE(skins.GetHexSkinPrice(1, 0) * 2, player.Money()) << "the buy hint ends with the second skin";
  // Stops one short of the highest level, because the checks look at lv + 1.
  for (int lv = 1; lv < skins.GetHexSkinMaxLv(); ++lv) {
    SCOPED_TRACE(lv);
    // What is on sale and how many trays there are depend on the best skin so far, so it is set
    // before they are asked for.
    player.SetMaxSkinLv(lv);
    // The next level takes one skin of each level from the one on sale up, and a second of the lowest.
    EXPECT_GE(skins.GetMaxTrayCount(), lv - skins.GetCanBuyHexSkinLv() + 2);
    EXPECT_LE(skins.GetMaxTrayCount(lv + 1), 16) << "the page has no room for more";
    // Two skins go into one, so less than double the income would make merging a loss.
    EXPECT_GE(skins.GetHexSkinIncome(lv + 1), skins.GetHexSkinIncome(lv) * 2) << "merging must pay";
    EXPECT_GT(skins.GetHexSkinPrice(lv + 1, 0), skins.GetHexSkinPrice(lv, 0));
    EXPECT_GT(Long2(skins.GetHexSkinByLv(lv + 1)->meargeReward), Long2::zero);
  }
  // Games pay no money, so only eggs help someone who threw the first skins away.
  for (const auto& feature : HexSkinMadeMgr::Instance().HexSkinMades()) {
    EXPECT_TRUE(feature->type != HexSkinMadeType::SupplyEgg || feature->beginLv == 1);
  }
}

TEST_F(ShippedTablesTest, EveryLevelOfEveryThemeHasItsPictures) {
  for (const ThemeType theme : {ThemeType::Sea, ThemeType::Mech}) {
    // The paths and the category below come from the current stage.
    player.SetCurrentStage(static_cast<int>(theme));
    for (const auto& [lv, skin] : skins.GetHexSkinDict()) {
      SCOPED_TRACE(fmt::format("{} {}", player.CurrentResourceConfig().category, lv));
      EXPECT_TRUE(skins.LoadSprite(lv));
      // Skeletons are numbered from 1000, so level 7 is 1007.
      const auto skeleton =
          Assets::Find<SkeletonData>(player.CharacterSpinePath() + std::to_string(1000 + lv));
      EXPECT_TRUE(skeleton && skeleton->FindAnimation(player.CurrentStageConfig().spineAnimName));
      // The board has skins beyond the levels of a game. They need a picture and a skeleton but no
      // models.
      if (lv > levels.MaxLevel()) continue;
      for (const std::string& folder : {player.CharacterResourcePath(), player.CharacterAnimResourcePath()}) {
        EXPECT_TRUE(Assets::Find<Template>(fmt::format("{}lv{}", folder, lv))) << folder;
      }
    }
  }
  for (int country = 0; country < kCountryCount; ++country)
    EXPECT_TRUE(AssetHelper::GetCountry(country)) << country;
}

TEST_F(ShippedTablesTest, EveryTextIsTranslatedAndCanBeDrawn) {
  const std::regex placeholder(R"((\{\d\}))");
  std::set<int> ids;
  for (const LanguageData& row : JsonSerializerAPI::ReadTable<LanguageData>("JsonData/LanguageData")) {
    SCOPED_TRACE(row.Id);
    // The second part of the result is false when the id is already taken.
    EXPECT_TRUE(ids.insert(row.Id).second);
    // Runs up to Spanish as the last language, so one added behind it needs this bound moved.
    for (int column = 0; column <= static_cast<int>(Language::Spanish); ++column) {
      const std::string& text = row.In(static_cast<Language>(column));
      EXPECT_NE(text, "") << column;
      // A translation may put {0} and {1} in another order, but may not lose one or bring in a new
      // one.
      EXPECT_EQ(Matches(text, placeholder), Matches(row.English, placeholder)) << text;
      ExpectGlyphs(text);
    }
  }
  const HexGuideMgr& guides = HexGuideMgr::Instance();
  for (const HexGuideConfig& guide : guides.GuideList()) {
    for (const HexGuideStepConfig* step : guides.GetStepsInGuide(guide.id)) {
      // A null step means that the guide lists a step that isn't in the table.
      EXPECT_TRUE(step && ids.contains(step->tipsId)) << guide.id;
    }
  }
}

TEST_F(ShippedTablesTest, EveryOpponentsNameFitsItsRow) {
  const auto rows = ReadTable<RandomNameInfo>(Files::randomNameInfo);
  // An empty table would pass the loop below without a single check.
  ASSERT_FALSE(rows.empty());
  for (const RandomNameInfo& row : rows) {
    // Encoding the row lets the loop walk its names without knowing the fields. The id isn't a
    // name and is taken out.
    Value names = Encode(row);
    names.Erase("Id");
    for (std::size_t i = 0; i < names.Size(); ++i) {
      const std::string& name = names.At(i).AsText();
      EXPECT_NE(name, "") << row.Id;
      // Comes back unchanged only if the name is within the limit of 10.
      EXPECT_EQ(ToolsUtil::GetSubString(name, 10), name);
      ExpectGlyphs(name);
    }
  }
}

TEST_F(ShippedTablesTest, EveryPathThatTheCodeNamesLoads) {
  // Whole paths only: a folder ends in a slash, and a format has braces.
  const std::regex wholePath(R"re("((?:Prefabs|Audio)/[\w/]*\w)")re");
  std::set<std::string> paths;
  for (const auto& file : std::filesystem::recursive_directory_iterator(PELAGON_SOURCE_DIR)) {
    // Reads all files in the source folder as text. Merging keeps one copy of a path that is named
    // in several places.
    if (file.is_regular_file()) paths.merge(Matches(host.Files().Read(file.path()).value(), wholePath));
  }
  // Shows that the scan works, since a pattern that matched nothing would leave no path to check.
  ASSERT_TRUE(paths.contains(GameAudio::bgm_main));
  // The game has no such screens.
  paths.erase(UIPrefabPath::UI_StagePage);
  paths.erase(UIPrefabPath::UI_StageWinWindow);
  // These are put together from a folder and a name while the game runs, so the scan can't see
  // them whole.
  for (const PropConfig& prop : PropMgr::Instance().ConfigList())
    paths.insert(PrefabPath::propPrefabPath + prop.prefabName);
  for (const std::string& path : paths) {
    // The folder decides the type to load, because a clip can't be found as a template.
    EXPECT_TRUE(path.starts_with("Audio/") ? Assets::Find<AudioClip>(path) != nullptr
                                           : Assets::Find<Template>(path) != nullptr)
        << path;
  }
}

}  // namespace
}  // namespace Pelagon
