#pragma once

#include "engine/scene/scene_object.h"

namespace Pelagon {

class AnimAIResourceModel;
struct BaseEventArgs;

// A food chain that plays for ever: each fish waits in the middle until the next one eats it. The levels
// are the setting mainPageCharacterLvArr.
class UIMainPageAnimNode : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  void InitCreate();
  void Dispose();

 protected:
  void OnCreate() override;

 private:
  void CreateCharacter();
  void OnCharacterDeath(const BaseEventArgs& args);
  void CreateDeathFx(const BaseEventArgs& args);

  Ref<SceneObject> _characterRoot, _fxRoot;
  int _currentIndex = 0;
  std::vector<Ref<AnimAIResourceModel>> _animList;
};

}  // namespace Pelagon
