#pragma once

#include <any>
#include <string>

#include "engine/scene/scene_object.h"
#include "ui/animations/ui_animation.h"

namespace Pelagon {

struct BundleRequest;

namespace UIFramework {

// The life of a screen: opened, hidden and shown, closed, then parked or destroyed. A screen fills its
// animation lists and subscribes to its events in OnCreate.
class UIPanel : public Component {
 public:
  // Also calls off a closing or a parking that is under way.
  virtual void Open();
  virtual void Show();
  virtual void Hide();
  // Unless `isImmediately`, the closed panel waits off screen for a while in case it is opened again.
  void PlayCloseAniAndDestory(bool isImmediately);
  // Closes and destroys it without its close animations, also when they are playing.
  void CloseAtOnce();
  void ImmediateDestroy();

  // From Open until the close animations have ended.
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool isActive) { _isActive = isActive; }
  Ref<SceneObject> UIRectTransform();
  Vec2 InitAnchoredPos() const { return _InitAnchoredPos; }

  // These animate the whole panel.
  template <class T>
  void AddOpenAnimation(Ease ease, float duration) {
    OpenAnimation.Add<T>().SetParams(UIRectTransform(), ease, duration);
  }
  template <class T>
  void AddCloseAnimation(Ease ease, float duration) {
    CloseAnimation.Add<T>().SetParams(UIRectTransform(), ease, duration);
  }
  template <class T>
  void AddShowAnimation(Ease ease, float duration) {
    ShowAnimation.Add<T>().SetParams(UIRectTransform(), ease, duration);
  }
  template <class T>
  void AddHideAnimation(Ease ease, float duration) {
    HideAnimation.Add<T>().SetParams(UIRectTransform(), ease, duration);
  }

  UIAnimationList OpenAnimation, CloseAnimation, ShowAnimation, HideAnimation;
  // "On" when a step begins, "After" when the last animation of its list has completed.
  Signal<> OnOpen, AfterOpen, OnClose, AfterClose, OnShow, AfterShow, OnHide, AfterHide, AfterDestroy;
  std::shared_ptr<const BundleRequest> request;  // of a panel that came from the bundles

 protected:
  // An override must call this one: a panel that dies in mid-animation would leave the blocker up.
  void OnDestroy() override;

  const std::string& OpenAudioName() const { return openAudioName; }
  void SetOpenAudioName(std::string_view name) { openAudioName = name; }
  const std::string& CloseAudioName() const { return closeAudioName; }
  void SetCloseAudioName(std::string_view name) { closeAudioName = name; }

  void HideThenDeactivate();

 private:
  enum class Closing { No, ToPark, ToDestroy };

  void FinishClosing();
  Routine DelayDestroy();
  void Deactivate();

  std::string openAudioName;
  std::string closeAudioName;
  bool _isActive = false;
  Closing _closing = Closing::No;
  RoutineHandle _parking;
  Ref<SceneObject> _UIRectTransform;
  Vec2 _InitAnchoredPos{0};
};

}  // namespace UIFramework

using UIFramework::UIPanel;

}  // namespace Pelagon
