#pragma once

#include "framework/long2.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {

class MyButton;
class MyText;

// Pays what the board earned while the game was closed, once or multiplied.
class UIOfflineWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;

 private:
  void OnGainBtnClick() { GainReward(1); }
  void OnVedioBtnClick();
  void GainReward(int times);

  Ref<SceneObject> _bgRect, _lightImg, _moneyImg;
  Ref<MyText> _moneyText, _descText, _videoBtn_text, _videoBtn_timestext;
  Ref<MyButton> _videoBtn, _gainBtn;
  int _adTimes = 1;
  Long2 _rewardMoney;
};

}  // namespace Pelagon
