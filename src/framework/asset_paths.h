/*
 * Gathers the content paths and shared names as compile-time strings, so that code and templates
 * spell each of them in one place. The paths carry no file extension and are in the form that
 * AssetLoader::Load and JsonSerializerAPI::ReadTable take. Some entries are whole paths and can be
 * loaded as they stand; others are folders, to which the caller appends the rest. The nested
 * namespaces keep equal names apart, such as Files::player and PrefabName::player, so qualify them
 * at the point of use. Being inline, each array is one object in the whole program, however many
 * sources include it.
 */
#pragma once

// Where the content lies, and the names that code and templates share.
namespace Pelagon {

// Configuration tables and the settings.
namespace Files {
// No slash at the end, unlike the folders in PrefabPath and TexturePath. Whoever joins a table's
// name to it must put one between: "JsonData" + "/" + "HexSkin" gives the value of hexSkin.
inline constexpr char jsonFolder[] = "JsonData";
inline constexpr char player[] = "Player";
// Written out, not computed, so a change to player needs a new digest here. It has the form that
// CryptoPrefs::GetHash returns.
inline constexpr char hashPlayer[] = "636da1d35e805b00eae0fcd8333f9234";  // the MD5 of "Player"
inline constexpr char unitConvert[] = "JsonData/UnitConvert";
// Lies under GameData, so a path built from jsonFolder doesn't reach it.
inline constexpr char constantConfig[] = "GameData/ConstantConfig";
inline constexpr char characterLevelConfig[] = "JsonData/CharacterLevelConfig";
inline constexpr char characterResourceConfig[] = "JsonData/CharacterResourceConfig";
inline constexpr char gameStageConfig[] = "JsonData/GameStageConfig";
inline constexpr char levelWeightConfig[] = "JsonData/LevelWeightConfig";
inline constexpr char aiCountConfig[] = "JsonData/AICountConfig";
inline constexpr char scoreCalConfig[] = "JsonData/ScoreCalConfig";
inline constexpr char propConfig[] = "JsonData/PropConfig";
inline constexpr char rankingConfig[] = "JsonData/RankingConfig";
inline constexpr char randomNameInfo[] = "JsonData/RandomNameInfo";
inline constexpr char hexBuySkinRule[] = "JsonData/HexBuySkinRule";
inline constexpr char freeUpgradeMade[] = "JsonData/FreeUpgradeMade";
inline constexpr char extraGainMade[] = "JsonData/ExtraGainMade";
inline constexpr char eggRainMade[] = "JsonData/EggRainMade";
inline constexpr char luckBoxMade[] = "JsonData/LuckBoxMade";
inline constexpr char luckMade[] = "JsonData/LuckMade";
inline constexpr char supplyEggMade[] = "JsonData/SupplyEggMade";
inline constexpr char adsShopMade[] = "JsonData/AdsShopMade";
inline constexpr char hexGuideConfig[] = "JsonData/HexGuideConfig";
inline constexpr char hexGuideStepConfig[] = "JsonData/HexGuideStepConfig";
inline constexpr char hexSkin[] = "JsonData/HexSkin";
}  // namespace Files

// The reference layout.
namespace FixScreen {
// Floats, so that a ratio keeps its fraction: width / height is 0.5625, where whole numbers would
// give 0.
inline constexpr float width = 1080;
inline constexpr float height = 1920;
}  // namespace FixScreen

namespace PrefabName {
// The same text as PrefabPath::characterSourcePath followed by "Player". If that folder moves, the
// three paths here must move with it.
inline constexpr char player[] = "Prefabs/Models/Character/Player";
inline constexpr char ai[] = "Prefabs/Models/Character/AI";
inline constexpr char uiBloodInfo[] = "Prefabs/Models/Character/UIBloodInfo";
inline constexpr char UITips[] = "Prefabs/UI/Tips/UITips";
inline constexpr char UILongTips[] = "Prefabs/UI/Tips/UILongTips";
}  // namespace PrefabName

// The two character folders hold one folder for each theme.
namespace PrefabPath {
// Ends in a slash, so that a theme's folder can be appended directly; the slash after the theme is
// the caller's to add.
inline constexpr char characterSourcePath[] = "Prefabs/Models/Character/";
inline constexpr char animCharacterSourcePath[] = "Prefabs/Models/UIAnimCharacter/";
inline constexpr char propPrefabPath[] = "Prefabs/Models/Prop/";
// This and skinbg are whole paths to one prefab each, not folders to append to.
inline constexpr char tray[] = "Prefabs/Game/tray";
inline constexpr char skinbg[] = "Prefabs/Game/skinbg";
}  // namespace PrefabPath

// Each holds one folder for each theme.
namespace TexturePath {
inline constexpr char characterSpritePath[] = "Textures/Character/";
// Begins at Spine, not at Textures like its two neighbours, so the three share no common root.
inline constexpr char characterSpinePath[] = "Spine/Character/";
inline constexpr char uiSpritePath[] = "Textures/UISprite/";
}  // namespace TexturePath

// Physics layers.
namespace Layers {
// Layers are given by name, not by number. PrefabName::player is a path and no substitute, though
// it ends in the same word.
inline constexpr char Player[] = "Player";
inline constexpr char AI[] = "AI";
inline constexpr char Prop[] = "Prop";
}  // namespace Layers

namespace Tags {
// Lower case, unlike the layer names; a comparison of strings tells "trash" from "Trash".
inline constexpr char Trash[] = "trash";
}  // namespace Tags

namespace FxPrefabPath {
inline constexpr char fx_rewardEffect[] = "Prefabs/Effect/fx_rewardEffect";
inline constexpr char fx_Coins[] = "Prefabs/Effect/FX_Coins";
inline constexpr char fx_uiAttack[] = "Prefabs/Effect/UIFx/UIAttackFx";
// Not the same prefab as fx_levelUp's near namesake fx_UI_Levelup: the two differ in more than
// case.
inline constexpr char fx_levelUp[] = "Prefabs/Effect/FxLevelup";
inline constexpr char fx_UI_Levelup[] = "Prefabs/Effect/Fx_UI_Levelup";
inline constexpr char fx_magnetic[] = "Prefabs/Effect/FxMagnetic";
inline constexpr char fx_death[] = "Prefabs/Effect/FxDeath";
inline constexpr char fx_uiDeath[] = "Prefabs/Effect/UIFx/UIFxDeath";
inline constexpr char fx_killOther[] = "Prefabs/Effect/Fx_killOther";
inline constexpr char fx_propEffect[] = "Prefabs/Effect/Fx_PropEffect";
inline constexpr char fx_maxLevel[] = "Prefabs/Effect/Fx_maxLevel";
inline constexpr char fx_uiExp[] = "Prefabs/Effect/UIFx/UIFxExp";
inline constexpr char fx_feiTitleUnlockPrize[] = "Prefabs/Effect/fx_feiTitleUnlockPrize";
// The asset's name ends in a P that the constant's name lacks, as with fx_Integration. Copy the
// path, don't derive it from the constant.
inline constexpr char fx_Marge[] = "Prefabs/Effect/FX_MargeP";
inline constexpr char fx_UI_FeiSubtitle[] = "Prefabs/Effect/FX_UI_FeiSubtitle";
inline constexpr char fx_Integration[] = "Prefabs/Effect/FX_IntegrationP";
inline constexpr char fx_BackgroundSpinLight[] = "Prefabs/Effect/FX_BackgroundSpinLight";
// One of four effects in the UIFx subfolder, with fx_uiAttack, fx_uiDeath and fx_uiExp. The others
// lie directly in Effect, even those with UI in their names.
inline constexpr char uiAddMoney[] = "Prefabs/Effect/UIFx/FX_UI_Money";
inline constexpr char fx_spine_fishSpeedUp[] = "Prefabs/Effect/FX_spine_fishSpeedUp";
inline constexpr char fx_UI_GuideMove[] = "Prefabs/Effect/Fx_UI_GuideMove";
inline constexpr char fx_UI_GuideMearge[] = "Prefabs/Effect/Fx_UI_GuideMearge";
}  // namespace FxPrefabPath

namespace GameAudio {
inline constexpr char bgm_main[] = "Audio/Background_Main";
inline constexpr char bgm_game[] = "Audio/Background_Game";
inline constexpr char playerEatFish[] = "Audio/PlayerEatFish";
inline constexpr char addCoin[] = "Audio/AddCoin";
inline constexpr char BtnPress[] = "Audio/BtnPress";
inline constexpr char playerLevelUp[] = "Audio/PlayerLevelUp";
inline constexpr char playerHurt[] = "Audio/PlayerHurt";
inline constexpr char openEgg[] = "Audio/openEgg";
inline constexpr char smallmearge[] = "Audio/smallmearge";
// A sound; Files::luckMade is a table. With both namespaces opened by using directives, the bare
// name would be ambiguous.
inline constexpr char luckMade[] = "Audio/luckMade";
// The underscore is there because delete is a C++ keyword; the path itself has none.
inline constexpr char delete_[] = "Audio/delete";
inline constexpr char lackMoney[] = "Audio/lackMoney";
inline constexpr char freeUpgrade[] = "Audio/freeUpgrade";
inline constexpr char successBuy[] = "Audio/successBuy";
inline constexpr char bigmearge_1[] = "Audio/bigmearge_1";
inline constexpr char bigmearge_2[] = "Audio/bigmearge_2";
inline constexpr char gatherCoin[] = "Audio/gatherCoin";
inline constexpr char otherGain[] = "Audio/otherGain";
inline constexpr char luckybox[] = "Audio/luckybox";
inline constexpr char bannerShow[] = "Audio/bannerShow";
inline constexpr char rewardWindow[] = "Audio/rewardWindow";
}  // namespace GameAudio

}  // namespace Pelagon
