/*
 * Checks the settings first, then the per-level tables, the normal weights, two themes and the
 * skins, and stops at the first gap.
 */
#include "metagame/tables/required_content.h"

#include "framework/asset_paths.h"
#include "gameplay/tables/ai_fresh_rule_mgr.h"
#include "gameplay/tables/character_level_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "gameplay/tables/game_stage_mgr.h"
#include "gameplay/tables/table.h"
#include "metagame/tables/hex_skin_mgr.h"

namespace Pelagon {

void RequirePlayableContent() {
  if (!ConstantMgr::IsLoaded()) ThrowUnusable(Files::constantConfig, "it is not loaded");

  const CharacterLevelMgr& levels = CharacterLevelMgr::Instance();
  const AIFreshRuleMgr& waves = AIFreshRuleMgr::Instance();
  // The floor of 1 makes an empty level table fail at level 1 instead of passing without a turn of
  // the loop.
  for (int lv = 1; lv <= std::max(levels.MaxLevel(), 1); ++lv) {
    if (!levels.GetLevelConfig(lv)) ThrowMissingRecord(Files::characterLevelConfig, lv);
    if (!waves.GetAICountConfig(lv)) ThrowMissingRecord(Files::aiCountConfig, lv);
  }
  if (!waves.GetLevelWeightConfig(AIFreshRuleMgr::kNormalWeightId)) {
    ThrowMissingRecord(Files::levelWeightConfig, AIFreshRuleMgr::kNormalWeightId);
  }

  for (const ThemeType theme : {ThemeType::Sea, ThemeType::Mech})
    RequireThemeResource(static_cast<int>(theme));

  // Screens show a fish level by its skin.
  const HexSkinMgr& skins = HexSkinMgr::Instance();
  // The skin maximum is a count of records, so a gap shows: skins 1, 2 and 4 count 3, and level 3
  // is then missing.
  for (int lv = 1; lv <= std::max(skins.GetHexSkinMaxLv(), levels.MaxLevel()); ++lv) {
    if (!skins.GetHexSkinDict().contains(lv)) ThrowMissingRecord(Files::hexSkin, lv);
  }
}

}  // namespace Pelagon
