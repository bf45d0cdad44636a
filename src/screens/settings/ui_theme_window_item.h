#pragma once

#include "engine/scene/scene_object.h"
#include "gameplay/tables/game_stage_mgr.h"

namespace Pelagon {

class Image;
class MyButton;
class MyText;
class Slider;
struct BaseEventArgs;

// One theme in the theme window. The parts that show a lock are needed only by the machines' entry.
class UIThemeWindowItem : public Component {
 public:
  void Fields(FieldVisitor& field) override;
  void InitData();

 protected:
  void OnCreate() override;

 private:
  void InitMechData();
  void OnItemClick(const BaseEventArgs& args);
  void OnItemChoose(const BaseEventArgs& args);
  void OnSelfBtnClcik();
  void OnRequestDone(bool granted);
  void Choose();

  Ref<MyButton> _selfBtn;
  ThemeType _themeType = ThemeType::Sea;
  Ref<Image> _fishIcon, _processScoreImg;
  Ref<SceneObject> _lockGo, _lightGo, _gouGo, _vedioCountGo;
  Ref<MyText> _vedioCountText, _processText;
  Ref<Slider> _processSlider;
};

}  // namespace Pelagon
