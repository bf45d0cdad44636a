/*
 * Runs the life of a panel. Create gets the object ready, registers for UI messages, joins the
 * sorter and attaches the widgets before it calls the hooks OnCreate and OnShow; Destroy takes
 * this apart again, sub-panels included. Widget events arrive as signals in _widgets, which the
 * constructor ties to the virtual handlers, so a subclass overrides just those it needs. A panel
 * with a template loses its object on closing, while one that was given its object merely hides
 * it.
 */
#include "ui/dormant/keyed/ui_base.h"

#include <utility>

#include "engine/scene/template.h"
#include "engine/widgets/controls/scroll_view.h"
#include "ui/decoration/particle_order_auto_sorter.h"
#include "ui/dormant/keyed/gui_helper.h"
#include "ui/dormant/keyed/image_effect_ui_blur.h"
#include "ui/dormant/keyed/ui_mgr.h"

namespace Pelagon::MirtFramework {

UIBase::UIBase(int resId, MirtFramework::UILevel uiLevel, UIDepth depth) : UIBase(depth) {
  ResId = resId;
  UILevel = uiLevel;
  uiCreateType = UICreateType::Res;
}

UIBase::UIBase(UIDepth depth) : uiDepthLayer(depth) { JoinHandlers(); }

// Called from the constructor and not from Create, so that reopening a panel doesn't join a
// handler twice. The handlers are virtual, so a subclass's override is the one that runs.
void UIBase::JoinHandlers() {
  _widgets.onClick.Add(this, &UIBase::onClick);
  _widgets.onDown.Add(this, &UIBase::onDown);
  _widgets.onUp.Add(this, &UIBase::onUp);
  _widgets.onDownDetail.Add(this, &UIBase::onDownDetail);
  _widgets.onUpDetail.Add(this, &UIBase::onUpDetail);
  _widgets.onEnter.Add(this, &UIBase::onEnter);
  _widgets.onExit.Add(this, &UIBase::onExit);
  _widgets.onDrop.Add(this, &UIBase::onDrop);
  _widgets.onInitializePotentialDrag.Add(this, &UIBase::onInitializePotentialDrag);
  _widgets.onBeginDrag.Add(this, &UIBase::onBeginDrag);
  _widgets.onDrag.Add(this, &UIBase::onDrag);
  _widgets.onEndDrag.Add(this, &UIBase::onEndDrag);
  _widgets.onScroll.Add(this, &UIBase::onScroll);
  _widgets.onSelect.Add(this, &UIBase::onSelect);
  _widgets.onDeSelect.Add(this, &UIBase::onDeSelect);
  _widgets.onUpdateSelected.Add(this, &UIBase::onUpdateSelected);
  _widgets.onMove.Add(this, &UIBase::onMove);
  _widgets.onSubmit.Add(this, &UIBase::onSubmit);
  _widgets.onCancel.Add(this, &UIBase::onCancel);
  _widgets.onStrValueChange.Add(this, &UIBase::onStrValueChange);
  _widgets.onEditEnd.Add(this, &UIBase::onEditEnd);
  _widgets.onBoolValueChange.Add(this, &UIBase::onBoolValueChange);
  _widgets.onFloatValueChange.Add(this, &UIBase::onFloatValueChange);
  _widgets.onEvent.Add(this, &UIBase::onEvent);
}

// The one that it, or its parent, is registered with. Without one, what needs it is left out.
Ref<UIMgr> UIBase::Manager() const { return _manager || !_parent ? _manager : _parent->Manager(); }

// Has to come before Create for a panel constructed without a resource id, because Create then
// uses Panel without a check.
void UIBase::CreateWithGO(Ref<SceneObject> panel, MirtFramework::UILevel uiLevel) {
  Panel = panel;
  UILevel = uiLevel;
  ResId = 0;
  Name = panel->Name();
  uiCreateType = UICreateType::Go;
}

void UIBase::Create() {
  if (uiCreateType == UICreateType::Res) {
    // Opening a panel that is still open replaces its object; otherwise the first would stay
    // behind in the scene.
    Pelagon::Destroy(std::exchange(Panel, nullptr));
    Panel = Instantiate("Prefabs/KeyedUI/" + std::to_string(ResId), GUIHelper::GetUIRootObj());
  } else {
    Panel->SetActive(true);
  }
  GameEventMgr::GetInstance().RegisterHandler(this, {EventType::UIMsg});
  // Each opening starts with an empty table, so OnCreate is the place to register commands.
  msgHanderDic.emplace(EventType::UIMsg);
  if (sortEnable) JoinSorter();
  // Covers the widgets that exist now; those that OnCreate adds need an AttachListener of their
  // own.
  AttachListener(Panel);
  OnCreate();
  OnShow(IsShow());
}

void UIBase::JoinSorter() {
  sorterTag = Panel->GetOrAddComponent<SorterTag>();
  uiCanvas = Panel->GetOrAddComponent<Canvas>();
  uiCanvas->SetOverrideSorting(true);
  Panel->GetOrAddComponent<Raycaster>();
  Panel->GetOrAddComponent<ParticleOrderAutoSorter>();
  if (const Ref<UIMgr> manager = Manager()) manager->GetUISorterMgr().AddPanel(this);
}

void UIBase::Destroy() {
  const Ref<UIMgr> manager = Manager();
  if (sortEnable && manager) manager->GetUISorterMgr().RemovePanel(this);
  // The list is emptied before the walk, so hooks can change it without upsetting the loop. A
  // reopened panel has to add its sub-panels again.
  for (const std::shared_ptr<UIBase>& subUI : std::exchange(subUIList, {})) {
    subUI->Destroy();
    // A sub-panel that was given its object has only hidden it. That object may go with this
    // panel's below, so the reference is cleared.
    subUI->Panel = nullptr;
  }
  GameEventMgr::GetInstance().UnRegisterHandler(this);
  msgHanderDic.reset();
  if (Panel) UnAttachListener(Panel);
  // Closing a Level1 panel ends the blur and turns the main camera on, whether or not this panel
  // asked for the blur. Other levels leave both alone.
  if (UILevel == MirtFramework::UILevel::Level1) {
    GUIHelper::GetEffectCameraObj()->GetComponent<ImageEffectUIBlur>()->SetFinalTexture(nullptr);
  }
  if (uiCreateType == UICreateType::Go) {
    Show(false);
  } else {
    Pelagon::Destroy(std::exchange(Panel, nullptr));
  }
  // Runs last: for a panel made from a template, Panel is already null here.
  OnDestroy();
}

void UIBase::Show(bool isActive) {
  if (Panel) Panel->SetActive(isActive);
  OnShow(isActive);
}

void UIBase::UpdateUI(const std::optional<EventData>& data) {
  // No data means no change: what came before stays.
  if (data) eventData = data;
}

void UIBase::AttachListener(Ref<SceneObject> obj) {
  for (const Ref<ScrollView>& view : obj->GetComponentsInChildren<ScrollView>()) {
    WidgetRelay::AttachNotices(view->Object(), this, _widgets);
  }
  for (const Ref<Selectable>& control : obj->GetComponentsInChildren<Selectable>()) {
    WidgetRelay::Attach(control, this, _widgets);
  }
}

void UIBase::UnAttachListener(Ref<SceneObject> obj) {
  for (const Ref<Selectable>& control : obj->GetComponentsInChildren<Selectable>()) {
    RemoveEventHandler(control->Object());
  }
}

void UIBase::RemoveEventHandler(Ref<SceneObject> obj) {
  WidgetRelay::Detach(obj, this, _widgets, WidgetRelay::Keep::Nothing);
}

void UIBase::onEvent(const std::string& eventName) {
  const Ref<UIMgr> manager = Manager();
  // The name goes along so that a panel called that isn't the one closed.
  if (manager && eventName == "onClick") manager->NotifyDisappear(Name);
}

void UIBase::AttachSubPanel(std::string_view subPanelPath, std::shared_ptr<UIBase> subUI,
                            MirtFramework::UILevel uiLevel) {
  const Ref<SceneObject> child = Panel ? Panel->Find(subPanelPath) : nullptr;
  // Nothing is attached, and nothing logged, if Panel isn't there yet or has no such child, so
  // this belongs in OnCreate or later.
  if (!child || !subUI) return;
  subUI->CreateWithGO(child, uiLevel);
  ListSubPanel(std::move(subUI));
}

// Passes this panel's depth on. Unlike AttachSubPanel, it gives the sub-panel no object.
void UIBase::RegisterSubPanel(std::shared_ptr<UIBase> subUI) {
  if (!subUI) return;
  subUI->uiDepthLayer = uiDepthLayer;
  ListSubPanel(std::move(subUI));
}

void UIBase::ListSubPanel(std::shared_ptr<UIBase> subUI) {
  // Manager climbs this link when the sub-panel has no manager of its own.
  subUI->_parent = this;
  subUIList.push_back(std::move(subUI));
}

void UIBase::BringTop() {
  if (const Ref<UIMgr> manager = Manager()) manager->GetUISorterMgr().MovePanelToTop(this);
}

void UIBase::ShowUIBlur() {
  if (const Ref<UIMgr> manager = Manager()) manager->ShowUIBlur(this);
}

void UIBase::SetOutTouchDisappear() {
  if (const Ref<UIMgr> manager = Manager()) manager->SetOutTouchDisappear(this);
}

// A panel named "Shop" that registers "Buy" answers "ShopBuy". Before Create and after Destroy
// there is no table, and the call does nothing.
void UIBase::RegisterEvent(std::string_view evt, MsgHandler handler) {
  if (msgHanderDic) msgHanderDic->Add(Name, evt, std::move(handler));
}

void UIBase::UnRegisterEvent(const std::string& evt) {
  if (msgHanderDic) msgHanderDic->Remove(Name + evt);
}

}  // namespace Pelagon::MirtFramework
