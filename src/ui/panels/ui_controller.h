#pragma once

#include <any>
#include <string_view>

#include "engine/scene/template.h"
#include "ui/panels/ui_fx.h"
#include "ui/panels/ui_page.h"
#include "ui/panels/ui_prefab_path.h"

namespace Pelagon {

class Camera;
class Canvas;

// Where a screen comes from: a template, or the path of one, which is loaded only when it is needed.
class ScreenSource {
 public:
  ScreenSource(const char* path) : _path(path) {}
  ScreenSource(std::string_view path) : _path(path) {}
  ScreenSource(std::string path) : _path(std::move(path)) {}
  ScreenSource(Asset<Template> source) : _template(std::move(source)) {}

  const std::string& Path() const { return _path; }
  Asset<Template> Load() const;  // null when missing

 private:
  std::string _path;
  Asset<Template> _template;
};

// Opens and closes every screen by its class, and keeps the input blocker and the canvas's roots.
// A refused request writes a log line and gives an empty reference.
class UIController : public Component {
 public:
  // Makes the canvas on first use; empty only when its template is missing.
  static Ref<UIController> Instance();
  static Ref<UIController> getInstance();  // never makes one
  static Ref<SceneObject> UIRoot() { return Instance()->Object(); }

  Ref<Canvas> UICanvas();
  Ref<Camera> UICamera();
  Vec2 GetSizeDelta() const { return Object()->Size(); }
  Ref<SceneObject> UIContent() const { return _UIContent; }
  Ref<SceneObject> UISceenRoot() const { return _uiSceenRoot; }
  Ref<SceneObject> GameRoot() const { return _gameRoot; }
  Ref<SceneObject> BlockerRoot() const { return _blockerRoot; }
  Ref<SceneObject> FxRoot() const { return _fxRoot; }
  Ref<SceneObject> DirectionRoot() const { return _drectionRoot; }

  // Pages.
  Ref<UIPage> CurrentPage() const { return _CurrentPage; }
  Ref<UIPage> CurrentTopPage() const { return _CurrentTopPage; }
  const ScreenStack<UIPage>& PageDict() const { return _pages; }
  std::vector<ScreenType> PageTypeList() const { return _pages.Types(); }

  template <class T>
  Ref<T> OpenPage(const ScreenSource& source, const std::any& args = {}) {
    return OpenPage(ScreenType::Of<T>(), source, args).template As<T>();
  }
  // On a second layer above the others. Such a page gets no InitPage.
  template <class T>
  Ref<T> OpenTopPage(const ScreenSource& source, const std::any& /*args*/ = {}) {
    return OpenTopPage(ScreenType::Of<T>(), source).template As<T>();
  }
  // From the bundles, which only the dormant library has. Such a page gets no InitPage either.
  template <class T>
  Ref<T> OpenPageFromAssets(const std::string& assetName, const std::any& /*args*/ = {}) {
    return OpenPageFromAssets(ScreenType::Of<T>(), assetName).template As<T>();
  }
  template <class T>
  void ClosePage() {
    ClosePage(ScreenType::Of<T>());
  }
  template <class T>
  void HidePage() {
    HidePage(ScreenType::Of<T>());
  }
  template <class T>
  void AddPageForTest(Ref<T> page) {
    AddPageForTest(ScreenType::Of<T>(), page);
  }
  void CloseCurrentPage() { BackToPageByNum(1); }
  void BackToLastPage() { BackToPageByNum(1); }
  void BackToPageByType(ScreenType type);

  // Windows and popups, in the current page. Either of the first two flags closes the current window.
  template <class T>
  Ref<T> OpenWindow(const ScreenSource& source, const std::any& arg = {}, bool closeCurrentWin = false,
                    bool hideCurrentWin = true, bool clearFlag = false) {
    return OpenWindow(ScreenType::Of<T>(), source, arg, closeCurrentWin || hideCurrentWin, clearFlag)
        .template As<T>();
  }
  template <class T>
  Ref<T> OpenWindowFromAsset(const std::string& assetName, const std::any& arg = {},
                             bool closeCurrentWin = false, bool hideCurrentWin = true,
                             bool clearFlag = false) {
    return OpenWindowFromAsset(ScreenType::Of<T>(), assetName, arg, closeCurrentWin || hideCurrentWin,
                               clearFlag)
        .template As<T>();
  }
  template <class T>
  Ref<T> OpenPopup(const ScreenSource& source, const Action& confirmCB = {}, const Action& refuseCB = {},
                   const Action& cancelCB = {}) {
    return OpenPopup(ScreenType::Of<T>(), source, confirmCB, refuseCB, cancelCB).template As<T>();
  }
  template <class T>
  void CloseWindowByType() {
    CloseWindowByType(ScreenType::Of<T>());
  }
  void CloseWindowByType(ScreenType type);
  void CloseCurrentWindow() { BackToLastWindow(); }
  void BackToLastWindow();
  void BackToWindowByType(ScreenType type);
  Ref<UIPanel> ActiveUIPanel() const { return uiPanel; }
  void SetActiveUIPanel(Ref<UIPanel> panel) { uiPanel = panel; }

  // As a window or popup opens, and as the blocker goes up: what they cover lets go of its touches.
  Signal<> OnCover;

  // The blocker keeps no count: the first to hide it takes it down.
  void ShowBlocker(bool isSet = true);
  void ShowBlockerSetting(bool /*isSet*/) {}
  void HideBlocker(bool force = false);
  bool IsBlocking() const { return _Blocker && _Blocker->ActiveSelf(); }

  // These show something only when the canvas's template names an overlay.
  void ShowLoadingPanel() { ShowOverlay(_LoadingPanelPrefab, _LoadingPanel); }
  void HideLoadingPanel() { Destroy(std::exchange(_LoadingPanel, nullptr)); }
  void ShowLoadingWithBG() { ShowOverlay(_LoadingWithBGPrefab, _LoadingWithBG); }
  void HideLoadingWithBG() { Destroy(std::exchange(_LoadingWithBG, nullptr)); }

  // Effect overlays.
  std::vector<ScreenType> FxTypeList() const { return _fx.Types(); }
  template <class T>
  Ref<T> OpenFx(const ScreenSource& source, const std::any& args = {}) {
    return OpenFx(ScreenType::Of<T>(), source, args).template As<T>();
  }
  template <class T>
  void Show() {
    if (const Ref<UIFx> fx = ListedFx(ScreenType::Of<T>())) fx->Show();
  }
  template <class T>
  void HideFx() {
    if (const Ref<UIFx> fx = ListedFx(ScreenType::Of<T>())) fx->Hide();
  }
  template <class T>
  void CloseFx() {
    CloseFx(ScreenType::Of<T>());
  }

  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;

 private:
  Ref<UIPage> OpenPage(ScreenType type, const ScreenSource& source, const std::any& args);
  Ref<UIPage> OpenTopPage(ScreenType type, const ScreenSource& source);
  Ref<UIPage> OpenPageFromAssets(ScreenType type, const std::string& assetName);
  bool ReopenPage(ScreenType type, Ref<UIPage>& current);
  bool CreatePage(ScreenType type, const ScreenSource& source, Ref<SceneObject> parent, Ref<UIPage>& current);
  void ClosePage(ScreenType type);
  void DropPage(Ref<UIPage> page);
  void HidePage(ScreenType type);
  void AddPageForTest(ScreenType type, Ref<UIPage> page);
  void BackToPageByNum(int n);

  Ref<UIWindow> OpenWindow(ScreenType type, const ScreenSource& source, const std::any& arg,
                           bool closeCurrent, bool clearFlag);
  Ref<UIWindow> OpenWindowFromAsset(ScreenType type, const std::string& assetName, const std::any& arg,
                                    bool closeCurrent, bool clearFlag);
  Ref<UIPopup> OpenPopup(ScreenType type, const ScreenSource& source, const Action& confirmCB,
                         const Action& refuseCB, const Action& cancelCB);
  bool HasPageTo(std::string_view what) const;

  Ref<UIFx> OpenFx(ScreenType type, const ScreenSource& source, const std::any& args);
  Ref<UIFx> ListedFx(ScreenType type) const;
  void CloseFx(ScreenType type);

  Ref<Component> GeneratePanel(ScreenType type, const Template& source, Ref<SceneObject> parent);
  void ShowOverlay(const Asset<Template>& source, Ref<SceneObject>& overlay);

  Ref<Canvas> _uiCanvas;
  Ref<UIPanel> uiPanel;
  Ref<UIPage> _CurrentPage, _CurrentTopPage;
  ScreenStack<UIPage> _pages;
  ScreenStack<UIFx> _fx;
  Ref<SceneObject> _UIContent, _uiSceenRoot, _gameRoot, _blockerRoot, _fxRoot, _drectionRoot, _uiTopRoot;
  Asset<Template> _BlockerPrefab, _LoadingPanelPrefab, _LoadingWithBGPrefab;
  Ref<SceneObject> _Blocker, _LoadingPanel, _LoadingWithBG;
};

namespace UIVariable {

// Half the size of the canvas.
Vec2 ScreenCenterPos();

}  // namespace UIVariable
}  // namespace Pelagon
