/*
 * Takes the game from an empty engine to its first screen and saves the record when the app is
 * left. Start reads the tables, then the player's record, then prepares the controllers, and last
 * picks the screen from what the record says about the previous game. Each stage uses what the one
 * before has loaded, so their order matters.
 */
#include "app/game_launcher.h"

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/asset_paths.h"
#include "framework/text/unit_convert_mgr.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/screen_calls.h"
#include "gameplay/tables/ai_fresh_rule_mgr.h"
#include "gameplay/tables/character_level_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "gameplay/tables/prop_mgr.h"
#include "metagame/guide/guide_ctrl.h"
#include "metagame/income_times_ctrl.h"
#include "metagame/rewards/hex_skin_made_ctrl.h"
#include "metagame/tables/hex_guide_mgr.h"
#include "metagame/tables/hex_skin_mgr.h"
#include "metagame/tables/required_content.h"
#include "platform/audio_ctrl.h"
#include "platform/bridge/platform_factory.h"
#include "platform/network_ctrl.h"
#include "screens/common/screen_calls.h"
#include "ui/language/language_ctrl.h"

namespace Pelagon {
namespace {

constexpr int kFrameRate = 30;

}  // namespace

void GameLauncher::Start() {
  Log::SetEnabled(false);
  Engine::Current().SetTargetFrameRate(kFrameRate);
  // Keeps this object alive when the scene changes, so that OnBackground and OnQuit still reach
  // it.
  Object()->KeepAcrossScenes();
  PlatformFactory::Instance().initSDK();
  CurrentHost().SetScreenSleep(false);
  try {
    InitConfig();
    InitCtrl();
    OpenFirstScreen();
    // The tables are parsed and the first screen holds what it shows; the rest can go.
    Assets::UnloadUnused();
  } catch (const std::exception& error) {
    Log::Notice(std::string("The game can't start: ") + error.what());
    // Asks the engine to stop with a failure status, which main returns, instead of letting the
    // exception travel through the engine's frame.
    Engine::Current().RequestQuit(EXIT_FAILURE);
  }
}

void GameLauncher::InitTables() {
  LanguageCtrl::Instance()->Init();
  UnitConvertMgr::Instance().Init();
  ConstantMgr::Init();
  CharacterLevelMgr::Instance().Init();
  CharacterResourceMgr::Instance().Init();
  GameStageMgr::Instance().Init();
  AIFreshRuleMgr::Instance().Init();
  PropMgr::Instance().Init();
  RandomNameInfoMgr::Instance().Init();
  RankingConfigMgr::Instance().Init();
  HexSkinMadeMgr::Instance().Init();
  HexBuySkinRuleMgr::Instance().Init();
  HexGuideMgr::Instance().Init();
  HexSkinMgr::Instance().Init();
}

void GameLauncher::InitConfig() {
  AudioCtrl::Instance().Init();
  InitTables();
  // The record is judged by the tables, so a broken table must not make it look damaged.
  RequirePlayableContent();
  PlayerMgr::Instance().Init();
}

// Runs after InitConfig, so the tables and the record are there for the controllers.
void GameLauncher::InitCtrl() {
  HexSkinMadeCtrl::Instance()->Init();
  GuideCtrl::Instance()->InitFuncs();
  GuideCtrl::Instance()->SetUnFinishGuideList();
}

void GameLauncher::OpenFirstScreen() {
  PlayerMgr& record = PlayerMgr::Instance();
  // A game left with no health can't be resumed, so it is closed first. The next line asks the
  // record again, because this call may have changed the answer: such a player is meant to land on
  // the main page and not in a lost game.
  if (!record.LastGameEnd() && record.LastGameRestHealth() <= 0) record.OnGameEnd();
  if (record.LastGameEnd()) {
    OpenMainPage();
    AudioCtrl::Instance().PlayBackgroundMusic(GameAudio::bgm_main);
    if (record.ShouldShowOffline()) OpenOfflineWindow();
    IncomeTimesCtrl::Instance()->Init();
  } else {
    GameCtrl::Instance().StartGame();
    OpenGamePage();
  }
  // A theme that a game opened, and whose popup was not answered before the game was left.
  if (record.UnannouncedStage() > 0) OpenNewThemePopup();
  // Applied after either branch, since the sound setting and the network check concern both
  // screens.
  AudioCtrl::Instance().SwitchAudioListener(record.IsVolumePlay());
  NetworkCtrl::Instance()->Init(ConstantMgr::Config().networkTime);
}

void GameLauncher::OnBackground(bool inBackground) {
  Log::Info(inBackground ? "In the background: true" : "In the background: false");
  PlayerMgr& record = PlayerMgr::Instance();
  // The app can go to the background before the record is loaded, and then there is nothing to
  // save or update.
  if (!record.IsLoaded()) return;
  // Saves on the way out, because a system may end an app in the background without a quit; coming
  // back only renews the login time.
  inBackground ? record.RecordPlayer() : record.UpdateLoginTime();
}

void GameLauncher::OnQuit() {
  Log::Info("Quitting");
  PlayerMgr::Instance().RecordPlayer();
}

}  // namespace Pelagon
