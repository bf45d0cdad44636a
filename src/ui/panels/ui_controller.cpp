/*
 * Opens, stacks and closes pages, windows, popups and effect overlays, each found by its
 * ScreenType. Opening runs from ScreenSource::Load through GeneratePanel, which instantiates the
 * template and looks up the wanted component, to the screen's own Open. Normal and top pages share
 * the stack _pages, newest last, while _CurrentPage and _CurrentTopPage name the current one of
 * each layer. Windows and popups are handed to the current page and are refused when there is
 * none. OnCreate gathers the root objects under which the screens and overlays are placed.
 */
#include "ui/panels/ui_controller.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "framework/logging/debug_util.h"

namespace Pelagon {
namespace {

struct CurrentController {
  Ref<UIController> _Instance;
};

Asset<Template> LoadOrComplain(const ScreenSource& source) {
  Asset<Template> loaded = source.Load();
  if (!loaded) DebugUtil::Error("Prefab NO FOUND! Path:" + source.Path());
  return loaded;
}

}  // namespace

Asset<Template> ScreenSource::Load() const {
  // A given template wins over the path. With neither, the empty template is returned and nothing
  // is loaded.
  return _template || _path.empty() ? _template : Assets::Load<Template>(_path);
}

Ref<UIController> UIController::Instance() {
  Ref<UIController>& instance = Service<CurrentController>()._Instance;
  if (instance) return instance;
  // A canvas already in the scene is adopted before a new one is loaded.
  Ref<SceneObject> object = Scene::Find(UIName::UICanvas);
  if (!object) {
    const Asset<Template> canvas = Assets::Load<Template>(UIPrefabPath::UI_CANVAS);
    if (!canvas) return nullptr;
    object = Instantiate(*canvas);
    // The name lets a later Scene::Find meet this canvas.
    object->SetName(UIName::UICanvas);
  }
  instance = object->GetOrAddComponent<UIController>();
  return instance;
}

Ref<UIController> UIController::getInstance() {
  const CurrentController* current = FindService<CurrentController>();
  return current ? current->_Instance : nullptr;
}

void UIController::Fields(FieldVisitor& field) {
  field("LoadingPanelPrefab", _LoadingPanelPrefab);
  field("LoadingWithBGPrefab", _LoadingWithBGPrefab);
}

void UIController::OnCreate() {
  _UIContent = Scene::Find(UIName::UIContent);
  if (!_UIContent) {
    _UIContent = Scene::Create(UIName::UIContent, Object());
    // Anchors from 0 to 1 stretch the new object over the whole canvas.
    _UIContent->SetAnchors(Vec2(0), Vec2(1));
  }
  _uiSceenRoot = Object()->Find("UISceenRoot");
  _gameRoot = Object()->Find("UIGameRoot");
  _blockerRoot = Object()->Find("UIBlockerRoot");
  _fxRoot = Object()->Find("UIFxRoot");
  _drectionRoot = Object()->Find("UIDirectionRoot");
  _uiTopRoot = Object()->Find("UITopRoot");
  Object()->KeepAcrossScenes();

  Ref<SceneObject> events = Scene::Find("EventSystem");
  if (!events) {
    events = Scene::Create("EventSystem");
    events->AddComponent<EventSystem>();
  }
  events->KeepAcrossScenes();
}

Ref<Canvas> UIController::UICanvas() {
  if (!_uiCanvas) _uiCanvas = Object()->GetComponent<Canvas>();
  return _uiCanvas;
}

Ref<Camera> UIController::UICamera() { return UICanvas()->WorldCamera(); }

// Without a parent the screen goes under _UIContent. The result is empty when the template lacks
// the component.
Ref<Component> UIController::GeneratePanel(ScreenType type, const Template& source, Ref<SceneObject> parent) {
  const Ref<SceneObject> object = Instantiate(source, parent ? parent : _UIContent);
  const Ref<Component> panel = type.FindOn(*object);
  if (!panel) {
    DebugUtil::Error("Component [" + type.Name() + "] not find.");
    Destroy(object);  // nothing could ever close it
  }
  return panel;
}

Ref<UIPage> UIController::OpenPage(ScreenType type, const ScreenSource& source, const std::any& args) {
  // A page that is already listed is shown again without Init, so the new args do not reach it.
  if (ReopenPage(type, _CurrentPage)) return _CurrentPage;
  // CreatePage lists the page and makes it current before Init runs, so Init can already open
  // windows in it.
  if (!CreatePage(type, source, _UIContent, _CurrentPage)) return nullptr;
  _CurrentPage->Init(args);
  // Init may have gone on to another page.
  if (_CurrentPage) _CurrentPage->Open();
  return _CurrentPage;
}

Ref<UIPage> UIController::OpenTopPage(ScreenType type, const ScreenSource& source) {
  if (ReopenPage(type, _CurrentTopPage)) return _CurrentTopPage;
  if (!CreatePage(type, source, _uiTopRoot, _CurrentTopPage)) return nullptr;
  _CurrentTopPage->Open();
  return _CurrentTopPage;
}

// False when no such page is listed.
bool UIController::ReopenPage(ScreenType type, Ref<UIPage>& current) {
  const Ref<UIPage> page = _pages.Find(type);
  if (!page) return false;
  if (page == current) {
    DebugUtil::Warning("Trying to show current window.");
    return true;
  }
  // Push drops the old entry and appends a new one, which makes the page the newest.
  _pages.Push(type, page);
  if (current) current->Hide();
  current = page;
  page->Open();
  return true;
}

// Serves both layers: current refers to the caller's member, _CurrentPage or _CurrentTopPage, and
// is replaced only once the new page exists.
bool UIController::CreatePage(ScreenType type, const ScreenSource& source, Ref<SceneObject> parent,
                              Ref<UIPage>& current) {
  const Asset<Template> loaded = LoadOrComplain(source);
  if (!loaded) return false;
  if (current) current->Hide();
  const Ref<UIPage> page = GeneratePanel(type, *loaded, parent).As<UIPage>();
  if (!page) {
    // The current page was hidden before the new one was made, so a failure has to bring it back.
    if (current && current->IsActive()) current->Show();
    return false;
  }
  current = page;
  _pages.Push(type, page);
  return true;
}

void UIController::ClosePage(ScreenType type) {
  const Ref<UIPage> page = _pages.Find(type);
  if (!page) return DebugUtil::Error("Trying to close nonexistent page.");
  // A page in the background closes at once; only the current one plays its closing animation and
  // uncovers another.
  if (page != _CurrentPage) return DropPage(page);

  // Removed first, so that Newest gives the page below and not the one closing.
  _pages.Remove(page);
  page->PlayCloseAniAndDestory(true);
  if (!_pages.Newest()) return DebugUtil::Warning("There is no page.");
  _CurrentPage = _pages.Newest();
  _CurrentPage->Show();
}

void UIController::DropPage(Ref<UIPage> page) {
  _pages.Remove(page);
  page->CloseAtOnce();
}

void UIController::HidePage(ScreenType type) {
  const Ref<UIPage> page = _pages.Find(type);
  if (!page) return DebugUtil::Error("Trying to close nonexistent page.");
  if (page != _CurrentPage) return DebugUtil::Info("The page is hide now.");
  page->Hide();
  if (_pages.Count() < 2) return DebugUtil::Warning("There is no page.");

  // The entry is copied, because Push erases it from the list. Hiding C in A, B, C gives A, C, B:
  // B becomes current, and C stays listed so that OpenPage can show it again without loading.
  const auto [belowType, below] = _pages.Entries()[_pages.Count() - 2];
  _pages.Push(belowType, below);
  _CurrentPage = below;
  below->Show();
}

// Takes a page that exists already. It gets Init but not Open, and the page that was current is
// not hidden.
void UIController::AddPageForTest(ScreenType type, Ref<UIPage> page) {
  page->Init({});
  _pages.Push(type, page);
  _CurrentPage = page;
  DebugUtil::Info("Add");
}

void UIController::BackToPageByNum(int n) {
  if (n < 1) return DebugUtil::Warning("Error, you have to go back at least 1 panel.");
  if (_pages.Count() == 0) return DebugUtil::Error("Error, there is no panel.");
  // With 4 pages, n = 1 gives index 2, the page just below the newest. n must be smaller than the
  // number of pages.
  const int index = _pages.Count() - 1 - n;
  if (index < 0)
    return DebugUtil::Error("Error, trying to go back to panel of index: " + std::to_string(index));
  BackToPageByType(_pages.Entries()[index].type);
}

void UIController::BackToPageByType(ScreenType type) {
  if (!type.IsPage()) return DebugUtil::Error("Error, input paramater is not an UIPage.");
  const Ref<UIPage> target = _pages.Find(type);
  if (!target) return DebugUtil::Error("Trying to access to a nonexistent page.");
  if (target == _CurrentPage) return DebugUtil::Error("Error, you can not go back to current panel.");

  // Between returns its own list, so DropPage can remove entries during the loop. Going from D
  // back to A in A, B, C, D closes C and B at once, and only D plays its animation.
  for (const Ref<UIPage>& page : _pages.Between(type, _CurrentPage)) DropPage(page);
  if (_CurrentPage) {
    _pages.Remove(_CurrentPage);
    _CurrentPage->PlayCloseAniAndDestory(true);
  }
  target->Show();
  _CurrentPage = target;
}

// Writes the error itself, so callers only have to return.
bool UIController::HasPageTo(std::string_view what) const {
  if (!_CurrentPage) DebugUtil::Error("No opened page, cannot " + std::string(what) + ".");
  return static_cast<bool>(_CurrentPage);
}

Ref<UIWindow> UIController::OpenWindow(ScreenType type, const ScreenSource& source, const std::any& arg,
                                       bool closeCurrent, bool clearFlag) {
  const Asset<Template> loaded = source.Load();
  if (!loaded || !HasPageTo("open a window")) return nullptr;
  if (closeCurrent) _CurrentPage->CloseCurrentWindow();

  Ref<UIWindow> window = _CurrentPage->GetWindowByType(type);
  // A window that the page already has is reused, but Init and Open still run below, so unlike a
  // reopened page it receives the new arg.
  if (window) {
    _CurrentPage->BringWindowToFront(type);
  } else {
    window = GeneratePanel(type, *loaded, _CurrentPage->WindowRoot()).As<UIWindow>();
    if (!window) return nullptr;
    _CurrentPage->AddWindow(type, window, clearFlag);
  }
  window->Init(arg);
  window->Open();
  uiPanel = window;
  OnCover.Raise();
  return window;
}

Ref<UIPopup> UIController::OpenPopup(ScreenType type, const ScreenSource& source, const Action& confirmCB,
                                     const Action& refuseCB, const Action& cancelCB) {
  const Asset<Template> loaded = source.Load();
  if (!loaded || !HasPageTo("open a popup")) return nullptr;
  // Popups are not looked up first: each call makes a new one, even if the page already has one of
  // that type.
  const Ref<UIPopup> popup = GeneratePanel(type, *loaded, _CurrentPage->WindowRoot()).As<UIPopup>();
  if (!popup) return nullptr;
  // The callbacks are in place before the popup opens, so an early answer finds them.
  popup->SetCallback(confirmCB, refuseCB, cancelCB);
  _CurrentPage->AddWindow(type, popup, false);
  popup->Init({});
  popup->Open();
  OnCover.Raise();
  return popup;
}

void UIController::CloseWindowByType(ScreenType type) {
  if (HasPageTo("close a window")) _CurrentPage->CloseWindowByType(type);
}

void UIController::BackToLastWindow() {
  if (HasPageTo("close a window")) _CurrentPage->BackToLastWindow();
}

void UIController::BackToWindowByType(ScreenType type) {
  if (HasPageTo("close a window")) _CurrentPage->BackToWindowByType(type);
}

// The flag is ignored. The template is loaded once and kept, and an existing blocker is only
// switched on again.
void UIController::ShowBlocker(bool /*isSet*/) {
  if (!_BlockerPrefab) _BlockerPrefab = Assets::Load<Template>(UIPrefabPath::UI_Blocker);
  ShowOverlay(_BlockerPrefab, _Blocker);
  if (_Blocker) _Blocker->SetActive(true);
  OnCover.Raise();
}

void UIController::HideBlocker(bool force) {
  if (_Blocker) _Blocker->SetActive(false);
  // Without force the object stays, inactive, for the next ShowBlocker. With it the member is
  // emptied as well, so that the next call makes a new one.
  if (force) Destroy(std::exchange(_Blocker, nullptr));
}

void UIController::ShowOverlay(const Asset<Template>& source, Ref<SceneObject>& overlay) {
  if (source && !overlay) overlay = Instantiate(*source, _blockerRoot);
}

Ref<UIFx> UIController::OpenFx(ScreenType type, const ScreenSource& source, const std::any& args) {
  Ref<UIFx> fx = _fx.Find(type);
  if (!fx) {
    const Asset<Template> loaded = LoadOrComplain(source);
    if (loaded) fx = GeneratePanel(type, *loaded, _fxRoot).As<UIFx>();
    if (!fx) return nullptr;
    _fx.Push(type, fx);
    // Init runs once, when the effect is made; Open gets the args of each call.
    fx->Init(args);
  }
  fx->Open(args);
  return fx;
}

Ref<UIFx> UIController::ListedFx(ScreenType type) const {
  const Ref<UIFx> fx = _fx.Find(type);
  if (!fx) DebugUtil::Error("Trying to close nonexistent fx.");
  return fx;
}

void UIController::CloseFx(ScreenType type) {
  const Ref<UIFx> fx = _fx.Find(type);
  if (!fx) return Log::Error("Trying to close nonexistent fx.");
  // Once off the list, the effect can no longer be found, and the next OpenFx of its type makes a
  // new one.
  _fx.Remove(fx);
  fx->Close();
}

// Goes through Instance, so asking for the centre can create the canvas.
Vec2 UIVariable::ScreenCenterPos() { return UIController::UIRoot()->Size() / 2.0f; }

}  // namespace Pelagon
