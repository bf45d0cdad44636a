#pragma once

#include <array>
#include <vector>

#include "engine/scene/scene_object.h"
#include "metagame/tables/hex_guide_mgr.h"

namespace Pelagon {

class Button;
struct BaseEventArgs;
namespace UIFramework {
class UIDepth;
}

enum class GuideStepLayerType { None, SkinModel };

constexpr auto EnumNames(GuideStepLayerType) { return std::array{"None", "SkinModel"}; }

// One element's part in one step of a guide.
struct GuideStepSetting {
  void Fields(FieldVisitor& field);
  // The world point on that side or corner of the shape.
  Vec3 GetFingerPos(GuideDir dir) const;

  int _stepId = 0;
  Ref<SceneObject> _shapeRect;
  Ref<SceneObject> _depthTrans;  // with the layer type SkinModel, the tray that stays dark while empty
  int _layer = -1;               // the sorting order during the step; below 0 it keeps its own
  GuideStepLayerType _layerType = GuideStepLayerType::None;
  bool _needRayCaster = false;
  bool _useFingerPos = true;
  bool _recoverAfterStep = true;
  bool _triggerSetLayer = false;  // a press of the button makes all elements choose their layer again
  Ref<Button> _eventBtn;          // a press asks whether the step is complete
  int _useLayer = -1;
};

// Lets a piece of UI take part in guide steps: raised above the mask, pointed at, pressed to go on.
class GuideElement : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  void OnStartStep();
  void OnEndStep();
  // Null outside its steps.
  const GuideStepSetting* CurrentSetting() const { return _currentSetting; }

 protected:
  void OnCreate() override;

 private:
  bool Register(int stepId);
  void OnRegister(const BaseEventArgs& args);
  void SetLayer();
  void OnEventBtnClick();

  std::vector<GuideStepSetting> _stepSettings;
  const HexGuideStepConfig* _config = nullptr;
  Ref<UIFramework::UIDepth> _uiDepth;
  GuideStepSetting* _currentSetting = nullptr;
};

}  // namespace Pelagon
