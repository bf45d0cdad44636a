#pragma once

#include <memory>

#include "engine/widgets/canvas.h"
#include "ui/dormant/keyed/ui_sorter_mgr.h"
#include "ui/dormant/messages/game_event_mgr.h"
#include "ui/dormant/relay/widget_relay.h"

namespace Pelagon::MirtFramework {

class UIMgr;

enum class UILevel { None, Level1, Level2, Level3, Common };
enum class UIDepth { Bottom = 1, Normal, Top };
enum class UICreateType { Res, Go };

// A panel of the keyed UI. While it is open, the events of all its widgets come to its handlers.
class UIBase : public IEventHandler, public IWidgetEventHandler {
 public:
  // Each opening makes its object anew, from the template "Prefabs/KeyedUI/<resId>".
  UIBase(int resId, MirtFramework::UILevel uiLevel, UIDepth depth = UIDepth::Normal);
  // It gets its object from CreateWithGO.
  explicit UIBase(UIDepth depth = UIDepth::Normal);

  bool HandleMessage(const GameEvent& evt) override { return msgHanderDic && msgHanderDic->Run(evt); }
  bool IsHasHandler(const GameEvent& evt) const override { return msgHanderDic && msgHanderDic->Knows(evt); }
  void AttachListener(Ref<SceneObject> obj) override;
  void UnAttachListener(Ref<SceneObject> obj) override;
  void RemoveEventHandler(Ref<SceneObject> obj) override;

  virtual void Open() { Create(); }
  virtual void Close() { Destroy(); }
  virtual void Create();
  virtual void Destroy();
  virtual void UpdateUI(const std::optional<EventData>& data);
  void CreateWithGO(Ref<SceneObject> panel, MirtFramework::UILevel uiLevel);
  void Show(bool isActive);
  bool IsShow() const { return Panel && Panel->ActiveSelf(); }
  int Layer() const { return Panel->Layer(); }
  void SetLayer(int layer) { Panel->SetLayer(layer); }

  // Sub-panels are opened by their parent's code, and close with it.
  void AttachSubPanel(std::string_view subPanelPath, std::shared_ptr<UIBase> subUI,
                      MirtFramework::UILevel uiLevel);
  void RegisterSubPanel(std::shared_ptr<UIBase> subUI);
  void DetchSubPanel(const std::shared_ptr<UIBase>& subUI) { std::erase(subUIList, subUI); }

  void BringTop();
  void ShowUIBlur();
  void SetOutTouchDisappear();

  // While it is open, it answers the command Name + evt.
  void RegisterEvent(std::string_view evt, MsgHandler handler);
  void UnRegisterEvent(const std::string& evt);

  Ref<SceneObject> Panel;
  int ResId = 0;
  std::string Name;  // empty for one made from a resource
  MirtFramework::UILevel UILevel = MirtFramework::UILevel::None;
  UIDepth uiDepthLayer;
  bool sortEnable = true;

 protected:
  virtual void OnShow(bool /*isShow*/) {}
  virtual void OnCreate() {}
  virtual void OnDestroy() {}

  // Each gets the name of the widget's object; two vectors are the finger's movement and position.
  virtual void onClick(const std::string&) {}
  virtual void onDown(const std::string&) {}
  virtual void onUp(const std::string&) {}
  virtual void onEnter(const std::string&) {}
  virtual void onInitializePotentialDragHandle(const std::string&) {}
  virtual void onUpdateSelected(const std::string&) {}
  virtual void onMove(const std::string&) {}
  virtual void onSubmit(const std::string&) {}
  virtual void onCancel(const std::string&) {}
  virtual void onScroll(const std::string&) {}
  virtual void onDeSelect(const std::string&) {}
  virtual void onSelect(const std::string&) {}
  virtual void onEndDrag(const std::string&, Vec2, Vec2) {}
  virtual void onDrag(const std::string&, Vec2, Vec2) {}
  virtual void onBeginDrag(const std::string&, Vec2, Vec2) {}
  virtual void onDrop(const std::string&) {}
  virtual void onExit(const std::string&) {}
  virtual void onStrValueChange(const std::string&, const std::string& /*text*/) {}
  virtual void onIntValueChange(const std::string&, int) {}
  virtual void onRectValueChange(const std::string&, Vec2) {}
  virtual void onFloatValueChange(const std::string&, float) {}
  virtual void onBoolValueChange(const std::string&, bool) {}
  virtual void onEditEnd(const std::string&, const std::string& /*text*/) {}
  virtual void onInitializePotentialDrag(const std::string&) {}
  virtual void onUpDetail(const std::string&, Vec2, Vec2) {}
  virtual void onDownDetail(const std::string&, Vec2, Vec2) {}
  virtual void onEvent(const std::string& eventName);

  std::optional<EventData> eventData;
  Ref<SorterTag> sorterTag;
  Ref<Canvas> uiCanvas;

 private:
  friend class UIMgr;

  Ref<UIMgr> Manager() const;
  void JoinHandlers();
  void JoinSorter();
  void ListSubPanel(std::shared_ptr<UIBase> subUI);

  UICreateType uiCreateType = UICreateType::Go;
  std::optional<CommandTable> msgHanderDic;
  std::vector<std::shared_ptr<UIBase>> subUIList;
  PanelSignals _widgets;
  Ref<UIMgr> _manager;
  Ref<UIBase> _parent;
};

}  // namespace Pelagon::MirtFramework
