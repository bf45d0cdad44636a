#pragma once

#include "app/game_launcher.h"
#include "engine/io/json.h"
#include "framework/asset_paths.h"
#include "framework/text/unit_convert_mgr.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/tables/ai_fresh_rule_mgr.h"
#include "gameplay/tables/character_level_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "gameplay/tables/prop_mgr.h"
#include "metagame/tables/hex_guide_mgr.h"
#include "metagame/tables/hex_skin_made_mgr.h"
#include "metagame/tables/hex_skin_mgr.h"
#include "support/engine_test.h"
#include "support/settings_overlay.h"
#include "ui/language/language_ctrl.h"

namespace Pelagon {

// The real tables and the player's record, without any screen. A test sets the values that it depends
// on before it loads, so that tuning the content doesn't break it.
class DataTest : public EngineTest {
 protected:
  void SetTable(const std::string& path, std::optional<std::string> json) {
    host.content[path + ".json"] = std::move(json);
  }

  // Lays some settings, given as a JSON object, over the rest.
  void SetSettings(std::string_view json) { OverlaySettings(host, json); }

  static void LoadTables() { GameLauncher::InitTables(); }

  // A cold start: a new engine, the tables, then the record.
  PlayerMgr& LoadPlayer() {
    Restart();
    LoadTables();
    PlayerMgr::Instance().Init();
    return PlayerMgr::Instance();
  }
};

}  // namespace Pelagon
