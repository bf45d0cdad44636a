#pragma once

#include "ui/panels/screen_type.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {
namespace UIFramework {

// A full screen with its own stack of windows and popups, which lie under its child "WindowContent".
class UIPage : public UIPanel {
 public:
  void Init(const std::any& args);
  void Open() override;
  void Hide() override { HideThenDeactivate(); }
  virtual void ClosePage();

  Ref<SceneObject> WindowRoot() const;
  // The newest window or popup that is open or still closing.
  Ref<UIWindow> CurrentWindow() const { return NewestActiveWindow(nullptr); }
  // Parked windows count.
  Ref<UIWindow> GetWindowByType(ScreenType type) const { return _windows.Find(type); }
  template <class T>
  Ref<T> GetWindowByType() const {
    return GetWindowByType(ScreenType::Of<T>()).template As<T>();
  }

  void AddWindow(ScreenType type, Ref<UIWindow> window, bool clearFlag);
  void BringWindowToFront(ScreenType type);
  void CloseWindowByType(ScreenType type);
  void CloseCurrentWindow();
  void HideCurrentWindow();
  void ShowCurrentWindow();
  void BackToLastWindow();
  void BackToWindowByType(ScreenType type);
  void CloseAllWindows();

  Signal<> OnWindowChanged;
  Callback<void(int)> OnWindowCount;

 protected:
  virtual void InitPage(const std::any& args) = 0;

 private:
  Ref<UIWindow> NewestActiveWindow(Ref<UIWindow> except) const;
  void ClearAllWindows();
  void AnnounceWindows();

  Ref<SceneObject> _WindowRoot;
  ScreenStack<UIWindow> _windows;
};

}  // namespace UIFramework

using UIFramework::UIPage;

}  // namespace Pelagon
