/*
 * Loads, adds and unloads named scenes, either at once or through routines spread over frames. The
 * asynchronous calls start a routine and return, so their result is known only in the callback.
 * `Load` and `Unload` refresh `currentScene` before they call back, so a handler that reads it
 * sees the new state.
 */
#include "framework/dormant/core/scene_mgr.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "framework/dormant/assets/bundles.h"

namespace Pelagon::MirtFramework {
namespace {

using NamedScenes::Mode;

// Only warns: the callers go on and load the scene again.
void WarnIfActive(const std::string& sceneName) {
  if (NamedScenes::Active().name == sceneName)
    Log::Warning(fmt::format("名为{0}的场景已经加载过了！", sceneName));
}

// The name is taken by value because the routine goes on after the caller's string may be gone.
Routine LoadFromBundles(std::string sceneName, SceneMgr::OnSceneProgress onProgress,
                        SceneMgr::OnSceneNameChanged onChanged) {
  for (Bundles::SceneRequest request(sceneName, Mode::Add); !request.IsDone(); request.Advance()) {
    Log::Info(fmt::format("progress==={0}", request.Progress()));
    // Heard once a frame and only while the request isn't done, so the last value may fall short
    // of the finished one.
    onProgress(request.Progress());
    co_await NextFrame();
  }
  co_await NextFrame();
  onChanged(sceneName);
}

}  // namespace

void SceneMgr::LoadScene(const std::string& sceneName) {
  WarnIfActive(sceneName);
  NamedScenes::Load(sceneName, Mode::Replace);
  NamedScenes::SetActive(sceneName);
  currentScene = NamedScenes::Active();
}

void SceneMgr::LoadSceneAsync(const std::string& sceneName, OnSceneNameChanged onSceneChanged) {
  WarnIfActive(sceneName);
  StartRoutine(Load(sceneName, Mode::Replace, std::move(onSceneChanged)));
}

void SceneMgr::LoadSceneAsync(int sceneIndex, OnSceneIndexChanged onSceneChanged) {
  const std::string sceneName = NamedScenes::NameAt(sceneIndex);
  if (NamedScenes::Active().index == sceneIndex) {
    Log::Warning(fmt::format("索引为{0}的场景已经加载过了！", sceneIndex));
  }
  // `Load` reports names, so the lambda turns its answer back into the index that the caller gave.
  StartRoutine(
      Load(sceneName, Mode::Replace, {this, [=](const std::string&) { onSceneChanged(sceneIndex); }}));
}

void SceneMgr::LoadSceneAdditiveAsync(const std::string& sceneName, OnSceneNameChanged onsceneChanged) {
  StartRoutine(Load(sceneName, Mode::Add, std::move(onsceneChanged)));
}

void SceneMgr::LoadSceneAdditiveAsync(const std::string& sceneName, OnSceneProgress onSceneProgress,
                                      OnSceneNameChanged onsceneChanged) {
  StartRoutine(LoadFromBundles(sceneName, std::move(onSceneProgress), std::move(onsceneChanged)));
}

void SceneMgr::UnloadSceneAsync(const std::string& sceneName, OnSceneNameChanged onSceneChanged) {
  StartRoutine(Unload(sceneName, std::move(onSceneChanged)));
}

Routine SceneMgr::Load(std::string sceneName, Mode mode, OnSceneNameChanged onChanged) {
  co_await NextFrame();
  NamedScenes::Load(sceneName, mode);
  NamedScenes::SetActive(sceneName);
  co_await NextFrame();
  currentScene = NamedScenes::Active();
  onChanged(sceneName);
}

Routine SceneMgr::Unload(std::string sceneName, OnSceneNameChanged onChanged) {
  // Unlike `Load`, this acts before its first wait; the active scene is read a frame later.
  NamedScenes::Unload(sceneName);
  co_await NextFrame();
  currentScene = NamedScenes::Active();
  co_await NextFrame();
  onChanged(sceneName);
}

}  // namespace Pelagon::MirtFramework
