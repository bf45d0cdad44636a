/*
 * Sets up the game core on a host object and drives it frame by frame. InitGameCore adds the scene
 * and input components, then GameStart initialises the timers and the message centre and opens the
 * gate for Update. From then on, each Update advances timers first, then messages, then the
 * periodic memory cleanup.
 */
#include "framework/dormant/core/game_manager.h"

#include "engine/engine.h"
#include "engine/host/input.h"
#include "framework/dormant/core/id_timer.h"
#include "framework/dormant/core/scene_mgr.h"
#include "framework/dormant/helpers/common_util.h"
#include "platform/dormant/socket/net_message_center.h"

namespace Pelagon::MirtFramework {

void AutoResGCMgr::Update(float dt) {
  gcTick += dt;
  // The interval is read in each pass, so a new value takes effect at once, against the time
  // already gathered.
  if (gcTick < static_cast<float>(AutoGCInterval)) return;
  CommonHelper::ClearMemory();
  gcTick = 0;
}

void InputMgr::ConfirmQuit() { Engine::Current().RequestQuit(); }

void InputMgr::Update() {
  if (Input::IsHeld(Key::Escape)) ConfirmQuit();
}

void GameManager::InitGameCore(Ref<SceneObject> host) {
  gameLauncherObj = host;
  // Holds Update back until GameStart has initialised the managers that it advances.
  init = false;
  sceneMgr = host->AddComponent<SceneMgr>();
  inputMgr = host->AddComponent<InputMgr>();
  CommonUtil::Initialize();
  GameStart();
}

void GameManager::GameStart() {
  TimerManager::Instance().Init();
  NetMessageCenter::Instance().Init();
  init = true;
}

void GameManager::Update(float deltaTime) {
  if (!init) return;
  TimerManager::Instance().Update(deltaTime);
  NetMessageCenter::Instance().Update(deltaTime);
  AutoResGCMgr::Instance().Update(deltaTime);
}

void GameManager::ApplicationQuit() { Engine::Current().RequestQuit(); }

Ref<UIMgr> GameManager::GetUIMgr() const {
  if (!uiMgr) Log::Warning("uiMgr构造异常");
  return uiMgr;
}

Ref<SceneMgr> GameManager::GetSceneMgr() const {
  if (!sceneMgr) Log::Warning("sceneMgr构造异常");
  return sceneMgr;
}

}  // namespace Pelagon::MirtFramework
