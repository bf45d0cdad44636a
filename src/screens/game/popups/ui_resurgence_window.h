#pragma once

#include "engine/animation/tween.h"
#include "framework/update_event.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {

class Image;
class MyButton;
class MyText;

// The revive offer: ten seconds to take it, while the other fish swim on.
class UIResurgenceWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;

  // Empties the ring in one second.
  void TimeAnim() { DrainRing(1); }

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;

 private:
  void ShowNextFish();
  void StartCountdown();
  void OnCountdownSecond();
  void DrainRing(float seconds);
  void StopTimers();
  void CloseOffer();
  void OnConfirmBtnClick();
  void Decline();

  Ref<SceneObject> _bgImgRect;
  Ref<MyButton> _closeBtn, _confirmBtn, _noBtn;
  Ref<Image> _downCountImg, _fishIcon;
  Ref<MyText> _fishLvText, _timeText;

  const int _allTime = 10;
  const int _noBtnTimeCount = 3;
  int _timeCount = _allTime;
  TimerHandle _Timer, _showRefuseBtnTimer;
  Tween _ringTween;
};

}  // namespace Pelagon
