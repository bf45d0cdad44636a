#pragma once

#include "engine/dormant/named_scenes.h"

namespace Pelagon::MirtFramework {

// Switches between named scenes. Its object must be kept across scenes, or a switch ends it too.
class SceneMgr : public Component {
 public:
  using OnSceneNameChanged = Callback<void(const std::string&)>;
  using OnSceneIndexChanged = Callback<void(int)>;
  using OnSceneProgress = Callback<void(float)>;

  // These replace the loaded scenes, and reload one that is active already.
  void LoadScene(const std::string& sceneName);
  void LoadSceneAsync(const std::string& sceneName, OnSceneNameChanged onSceneChanged = {});
  void LoadSceneAsync(int sceneIndex, OnSceneIndexChanged onSceneChanged = {});

  void LoadSceneAdditiveAsync(const std::string& sceneName, OnSceneNameChanged onsceneChanged = {});
  // Through the bundles. This form leaves the active scene and `currentScene` as they are.
  void LoadSceneAdditiveAsync(const std::string& sceneName, OnSceneProgress onSceneProgress,
                              OnSceneNameChanged onsceneChanged);
  void UnloadSceneAsync(const std::string& sceneName, OnSceneNameChanged onSceneChanged = {});

  NamedScenes::Entry currentScene;  // the active one when the last load or unload ended

 private:
  Routine Load(std::string sceneName, NamedScenes::Mode mode, OnSceneNameChanged onChanged);
  Routine Unload(std::string sceneName, OnSceneNameChanged onChanged);
};

}  // namespace Pelagon::MirtFramework
