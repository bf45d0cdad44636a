#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"

namespace Pelagon {

class FieldVisitor;

// A theme's number is its stage.
enum class ThemeType { Sea = 1, Mech = 2 };

// One theme.
struct GameStageConfig {
  int stage = 0;
  int characterResourceId = 0;
  std::string spineAnimName;  // what its fish play on screens

  void Fields(FieldVisitor& field);
};

// Names the folder of a theme's assets.
struct CharacterResourceConfig {
  int id = 0;
  std::string category;

  void Fields(FieldVisitor& field);
};

// The theme table.
class GameStageMgr : public Singleton<GameStageMgr> {
 public:
  void Init() override;

  const GameStageConfig* GetStageConfig(int stage) const;
  const GameStageConfig* GetNextStageConfig(int stageId) const;  // null after the last

 private:
  std::vector<GameStageConfig> _stageConfigList;
};

// The table of the themes' asset folders.
class CharacterResourceMgr : public Singleton<CharacterResourceMgr> {
 public:
  void Init() override;

  const CharacterResourceConfig* GetResouceConfig(int id) const;
  std::optional<std::string> GetResourceCategory(int id) const;

 private:
  std::vector<CharacterResourceConfig> _resourceList;
};

// Throws ContentError when either table lacks the theme.
const CharacterResourceConfig& RequireThemeResource(int stage);

}  // namespace Pelagon
