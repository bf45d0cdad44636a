#include "ui/panels/ui_page.h"

#include "framework/logging/debug_util.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon::UIFramework {

void UIPage::Init(const std::any& args) {
  _WindowRoot = Object()->Find("WindowContent");
  InitPage(args);
}

void UIPage::Open() {
  UIPanel::Open();
  Object()->SetActive(true);
}

void UIPage::ClosePage() { UIController::Instance()->BackToLastPage(); }

Ref<SceneObject> UIPage::WindowRoot() const { return _WindowRoot ? _WindowRoot : Object(); }

Ref<UIWindow> UIPage::NewestActiveWindow(Ref<UIWindow> except) const {
  const auto& entries = _windows.Entries();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->screen && entry->screen != except && entry->screen->IsActive()) return entry->screen;
  }
  return nullptr;
}

void UIPage::AddWindow(ScreenType type, Ref<UIWindow> window, bool clearFlag) {
  if (const Ref<UIWindow> replaced = _windows.Find(type)) Destroy(replaced->Object());
  if (clearFlag) ClearAllWindows();
  window->AfterDestroy.Add(this, [this, window] {
    _windows.Remove(window);
    AnnounceWindows();
  });
  _windows.Push(type, window);
  AnnounceWindows();
}

void UIPage::BringWindowToFront(ScreenType type) {
  const Ref<UIWindow> window = _windows.Find(type);
  if (!window) return;
  _windows.Push(type, window);
  window->Object()->SetAsLastSibling();
}

void UIPage::AnnounceWindows() {
  OnWindowChanged.Raise();
  OnWindowCount(_windows.Count());
}

void UIPage::CloseWindowByType(ScreenType type) {
  const Ref<UIWindow> window = _windows.Find(type);
  if (!window) return DebugUtil::Warning("Cannot close nonexist window.");
  if (window->IsActive()) window->PlayCloseAniAndDestory(false);
}

void UIPage::CloseCurrentWindow() {
  if (const Ref<UIWindow> window = CurrentWindow()) window->PlayCloseAniAndDestory(false);
}

void UIPage::HideCurrentWindow() {
  if (const Ref<UIWindow> window = _windows.Newest()) window->Hide();
}

void UIPage::ShowCurrentWindow() {
  if (const Ref<UIWindow> window = _windows.Newest()) window->Show();
}

void UIPage::BackToLastWindow() {
  const Ref<UIWindow> closed = CurrentWindow();
  CloseCurrentWindow();
  if (const Ref<UIWindow> below = NewestActiveWindow(closed)) below->Show();
}

void UIPage::BackToWindowByType(ScreenType type) {
  if (!type.IsWindow()) return DebugUtil::Error("Error, input paramater is not an UIWindow.");
  const Ref<UIWindow> target = _windows.Find(type);
  if (!target) return DebugUtil::Warning("No such window: " + type.Name());
  if (target == CurrentWindow()) return DebugUtil::Warning("Cannot back to current window.");

  for (const Ref<UIWindow>& window : _windows.Between(type, CurrentWindow())) {
    window->CloseAtOnce();
    _windows.Remove(window);
  }
  BackToLastWindow();
}

void UIPage::CloseAllWindows() {
  if (_windows.Count() == 0) return DebugUtil::Warning("No window to be closed.");
  // A copy: each window takes itself off the stack as it ends.
  for (const auto& [type, window] : std::vector(_windows.Entries())) {
    if (!window) continue;
    window->IsActive() ? window->PlayCloseAniAndDestory(true) : window->ImmediateDestroy();
  }
  _windows.Clear();
  OnWindowCount(0);
}

void UIPage::ClearAllWindows() {
  for (const auto& [type, window] : _windows.Entries()) {
    if (window) Destroy(window->Object());
  }
  _windows.Clear();
}

}  // namespace Pelagon::UIFramework
