#include "ui/panels/ui_panel.h"

#include "engine/scene/scene.h"
#include "platform/audio_ctrl.h"

namespace Pelagon::UIFramework {
namespace {

constexpr Vec3 kParkingPlace{10000, 10000, 0};
constexpr float kParkingSeconds = 10;

void PlaySound(const std::string& name) {
  if (!name.empty()) AudioCtrl::Instance().PlayMultipleSound(name, false, 1);
}

}  // namespace

void UIPanel::Open() {
  PlaySound(openAudioName);
  OnOpen.Raise();
  _isActive = true;
  _closing = Closing::No;
  CloseAnimation.Stop();
  _parking.Stop();
  Object()->SetLocalPosition(Vec3(0));
  OpenAnimation.Play({this, [this] { AfterOpen.Raise(); }});
}

void UIPanel::Show() {
  Object()->SetActive(true);
  OnShow.Raise();
  ShowAnimation.Play({this, [this] { AfterShow.Raise(); }});
}

void UIPanel::Hide() {
  OnHide.Raise();
  HideAnimation.Play({this, [this] { AfterHide.Raise(); }});
}

void UIPanel::HideThenDeactivate() {
  AfterHide.Remove(this, &UIPanel::Deactivate);
  AfterHide.Add(this, &UIPanel::Deactivate);
  UIPanel::Hide();
}

void UIPanel::Deactivate() { Object()->SetActive(false); }

void UIPanel::PlayCloseAniAndDestory(bool isImmediately) {
  // A closing window is still the current one, so the window that it opens closes it a second time.
  const bool underWay = _closing != Closing::No;
  if (_closing != Closing::ToDestroy) _closing = isImmediately ? Closing::ToDestroy : Closing::ToPark;
  if (underWay) return;

  PlaySound(closeAudioName);
  OnClose.Raise();
  CloseAnimation.Play({this, &UIPanel::FinishClosing});
}

void UIPanel::CloseAtOnce() {
  const bool interrupted = CloseAnimation.IsPlaying();
  CloseAnimation.Clear();
  PlayCloseAniAndDestory(true);
  if (interrupted && _closing != Closing::No) FinishClosing();
}

void UIPanel::FinishClosing() {
  AfterClose.Raise();
  const Closing closing = std::exchange(_closing, Closing::No);
  if (closing == Closing::No) return;  // a listener opened it again
  _isActive = false;
  _parking.Stop();
  if (closing == Closing::ToDestroy) {
    ImmediateDestroy();
  } else {
    // Not StartRoutine: the wait must also run out for a hidden panel.
    _parking = Routines::Start(this, DelayDestroy());
  }
}

Routine UIPanel::DelayDestroy() {
  Object()->SetLocalPosition(kParkingPlace);
  co_await Seconds(kParkingSeconds);
  ImmediateDestroy();
}

void UIPanel::ImmediateDestroy() {
  AfterDestroy.Raise();
  request.reset();
  Destroy(Object());
  Assets::UnloadUnused();
}

void UIPanel::OnDestroy() {
  for (UIAnimationList* list : {&OpenAnimation, &CloseAnimation, &ShowAnimation, &HideAnimation})
    list->Stop();
}

Ref<SceneObject> UIPanel::UIRectTransform() {
  if (!_UIRectTransform) {
    _UIRectTransform = Object();
    _InitAnchoredPos = _UIRectTransform->AnchoredPosition();
  }
  return _UIRectTransform;
}

}  // namespace Pelagon::UIFramework
