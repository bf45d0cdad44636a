#pragma once

#include "engine/scene/scene_object.h"
#include "framework/singleton.h"

namespace Pelagon::MirtFramework {

class SceneMgr;
class UIMgr;

// Unloads unused assets at intervals.
class AutoResGCMgr : public Singleton<AutoResGCMgr> {
 public:
  void Update(float dt);

  int AutoGCInterval = 30;  // seconds

 private:
  float gcTick = 0;
};

// Quits on Escape.
class InputMgr : public Component {
 public:
  void ConfirmQuit();

 private:
  void Update() override;
};

// A game core for an app that wants one: scenes, id timers, network messages and tracked assets.
// Its host calls Update in every frame.
class GameManager : public Singleton<GameManager> {
 public:
  void InitGameCore(Ref<SceneObject> host);
  void GameStart();
  void Update(float deltaTime);
  void LateUpdate(float /*deltaTime*/) {}
  void FixedUpdate(float /*fixedDeltaTime*/) {}
  void OnQuit() {}
  void OnPause(bool /*paused*/) {}
  void OnFocus(bool /*focused*/) {}
  void ApplicationQuit();

  // Each warns when there is none. The core never makes a UI manager.
  Ref<UIMgr> GetUIMgr() const;
  Ref<SceneMgr> GetSceneMgr() const;

 private:
  bool init = false;
  Ref<SceneObject> gameLauncherObj;
  Ref<SceneMgr> sceneMgr;
  Ref<InputMgr> inputMgr;
  Ref<UIMgr> uiMgr;
};

}  // namespace Pelagon::MirtFramework
