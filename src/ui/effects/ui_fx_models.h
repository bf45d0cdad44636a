#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Pelagon {

class ParticleEmitter;
class Text;

// The behaviour of a pooled UI effect. Each kind starts with an Init of its own.
class UIFxModel : public Component {
 protected:
  UIFxModel() = default;
  // Its tweens end here, whoever gave it back: a pooled object never ends.
  void OnDisable() override;
  void ReturnToPool();
};

// A particle effect that ends by itself once its last particle is gone.
class UIFxEffectModel : public UIFxModel {
 public:
  static constexpr float kNaturalLifetime = -1;

  void Init(Ref<SceneObject> root, Action back, bool loop, float mul);
  void Play();
  // Runs the end action, once, and gives the object back.
  void Stop();

 private:
  void Update() override;
  void MeasureLifetime();

  std::vector<Ref<ParticleEmitter>> _particles;
  float _maxt = 0;
  float _t = 0;
  Action _callback;
  bool _isLoop = false;
};

// A line of text, the child "txt", shown at a point of a UI rectangle.
class UIFxTextModel : public UIFxModel {
 protected:
  void Show(Ref<SceneObject> parent, Vec3 worldPos, std::string_view text);

  Ref<Text> _txt;
  Ref<SceneObject> _txtRectTrans;
};

// The income that rises from a skin on the board.
class UIMoneyFxModel : public UIFxTextModel {
 public:
  void Init(Ref<SceneObject> parent, Vec3 worldPos, std::string_view amount);
};

// A caption that pops in askew, rights itself and rises.
class UIFxFeiSubtitleModel : public UIFxTextModel {
 public:
  void Init(Ref<SceneObject> parent, Vec3 worldPos, std::string_view caption);
};

}  // namespace Pelagon
