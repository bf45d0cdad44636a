#pragma once

#include "framework/update_event.h"
#include "ui/lists/scroll_rect_ex.h"
#include "ui/panels/ui_window.h"
#include "ui/widgets/ui_depth.h"

namespace Pelagon {

class Image;
class MyButton;
class MyText;

// Three reels of fish that spin and stop on the level at which the next game starts.
class UIStartMotivateWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;

  // Runs when the window ends.
  void SetAnimAction(Action action) { _closeCallback = std::move(action); }
  int EndIndex() const { return _endIndex; }

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;

 private:
  std::array<Ref<ScrollRectEx>, 3> Reels() const {
    return {_fishScorllEx_left, _fishScorllEx_center, _fishScorllEx_right};
  }
  TimerHandle After(float seconds, Action action);
  void OnVedioBtnClick();
  void Spin();
  void SpinReel(Ref<ScrollRectEx> reel, float seconds, Ease ease);
  void OnSpinEnd();
  void OnCloseBtnClick();
  void Halt();

  Ref<SceneObject> _bgImgRect, _lightKuangGo;
  Ref<MyButton> _closeBtn, _vedioBtn, _refuseBtn;
  Ref<ScrollRectEx> _fishScorllEx_left, _fishScorllEx_center, _fishScorllEx_right;
  int _viewCount = 0;
  int _allCount = 50;  // rows past the last full run of levels are room for the right reel's overshoot
  int _endIndex = 0;
  Action _closeCallback;
  TimerHandle _centerTimer, _rightTimer, _endTimer, _refuseBtnShowTimer;
};

// One row of a reel.
class UIStartMotivateWindowItem : public ScrollRectItem {
 public:
  void Fields(FieldVisitor& field) override;
  void SetIndex(int index) override;
  void ClearWin();

 protected:
  void OnCreate() override;

 private:
  void OnAnimEnd();

  Ref<UIStartMotivateWindow> _win;
  Ref<SceneObject> _winerBg;
  Ref<Image> _fishIcon;
  Ref<MyText> _lvText;
  Ref<UIFramework::UIDepth> _uidepth;
};

}  // namespace Pelagon
