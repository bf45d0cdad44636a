#pragma once

#include "framework/update_event.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {

class Image;
class MyText;
class SkeletonImage;

// The banner with the fish to grow into, at the start of a game (argument true) and at its end (false).
// It closes by itself.
class UIGameTargetWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;

  // Runs when the end banner closes.
  void SetCloseCallback(Action callback) { _closeCallBack = std::move(callback); }

 protected:
  void InitWindow(const std::any& arg) override;

 private:
  void ShowTargetFish();
  void CloseBanner();

  Ref<SceneObject> _bgGo, _startGo, _endGo;
  Ref<Image> _currentSkin;
  Ref<SkeletonImage> _currentSpineSkin;
  Ref<MyText> _lvText;
  TimerHandle _autoHideTimer;
  bool _isStart = true;
  Action _closeCallBack;
};

// The level that a game from that start is measured against: its target, or else the top level.
int GoalLevel(int startLv);

}  // namespace Pelagon
