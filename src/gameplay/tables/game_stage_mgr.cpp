/*
 * Holds two tables that together lead from a theme's stage number to its asset folder. A stage
 * record names a resource id, and the resource record of that id names the folder. Lookups return
 * pointers into the managers' vectors, so they hold only until the next Init.
 */
#include "gameplay/tables/game_stage_mgr.h"

#include "framework/asset_paths.h"
#include "gameplay/tables/table.h"

namespace Pelagon {

void GameStageConfig::Fields(FieldVisitor& field) {
  field("stage", stage);
  field("characterResourceId", characterResourceId);
  field("spineAnimName", spineAnimName);
}

void CharacterResourceConfig::Fields(FieldVisitor& field) {
  field("id", id);
  field("category", category);
}

void GameStageMgr::Init() { _stageConfigList = ReadTable<GameStageConfig>(Files::gameStageConfig); }

const GameStageConfig* GameStageMgr::GetStageConfig(int stage) const {
  return FindRecord(_stageConfigList, &GameStageConfig::stage, stage);
}

const GameStageConfig* GameStageMgr::GetNextStageConfig(int stageId) const {
  const GameStageConfig* stage = GetStageConfig(stageId);
  // The next record is the next row of the table, not stageId + 1: with rows for stages 1 and 2,
  // asking for 1 gives the second row and asking for 2 gives null. An unknown stage gives null
  // too.
  return stage && stage != &_stageConfigList.back() ? stage + 1 : nullptr;
}

void CharacterResourceMgr::Init() {
  _resourceList = ReadTable<CharacterResourceConfig>(Files::characterResourceConfig);
}

const CharacterResourceConfig* CharacterResourceMgr::GetResouceConfig(int id) const {
  return FindRecord(_resourceList, &CharacterResourceConfig::id, id);
}

std::optional<std::string> CharacterResourceMgr::GetResourceCategory(int id) const {
  const CharacterResourceConfig* resource = GetResouceConfig(id);
  if (!resource) return std::nullopt;
  return resource->category;
}

const CharacterResourceConfig& RequireThemeResource(int stage) {
  const GameStageConfig* theme = GameStageMgr::Instance().GetStageConfig(stage);
  // ThrowMissingRecord doesn't return, so each pointer is non-null where it is used.
  if (!theme) ThrowMissingRecord(Files::gameStageConfig, stage);
  const auto* resource = CharacterResourceMgr::Instance().GetResouceConfig(theme->characterResourceId);
  if (!resource) ThrowMissingRecord(Files::characterResourceConfig, theme->characterResourceId);
  return *resource;
}

}  // namespace Pelagon
