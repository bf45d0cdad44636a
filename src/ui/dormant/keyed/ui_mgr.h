#pragma once

#include "ui/dormant/keyed/ui_base.h"

namespace Pelagon::MirtFramework {

// Panels by key. A key that is not registered is ignored.
class IViewManager {
 public:
  virtual bool Open(const std::string& uiType) = 0;  // whether it shows
  virtual void Close(const std::string& uiType) = 0;
  virtual void Destroy(const std::string& uiType) = 0;
  virtual void UpdateUI(const std::string& uiType, const std::optional<EventData>& eventData) = 0;
  virtual Ref<UIBase> GetViewByType(const std::string& uiType) const = 0;

 protected:
  ~IViewManager() = default;
};

// The keyed UI: a second screen system, beside the UIController that the game uses.
class UIMgr final : public IEventHandler, public IViewManager {
 public:
  static constexpr int HUDLimitSize = 25;

  UIMgr();

  // "OpenUIWithReturn" and "CloseUI", with the key as their first parameter.
  bool HandleMessage(const GameEvent& evt) override { return msgHanderDic.Run(evt); }
  bool IsHasHandler(const GameEvent& evt) const override { return msgHanderDic.Knows(evt); }

  bool Open(const std::string& uiType) override;
  void Close(const std::string& uiType) override;
  void Destroy(const std::string& uiType) override;
  void UpdateUI(const std::string& uiType, const std::optional<EventData>& eventData) override;
  Ref<UIBase> GetViewByType(const std::string& uiType) const override;
  void AddView(const std::string& uiType, std::shared_ptr<UIBase> ui);
  void RemoveViewByType(const std::string& uiType) { uiList.erase(uiType); }
  bool OpenUIWithReturn(const std::string& uiType);

  // Hides all that show but `extUITypes`, until PopAndShowAllUI.
  void StashAndHideAllUI(const std::string& uiType, const std::vector<std::string>& extUITypes);
  void PopAndShowAllUI();
  void CloseUIByLevel(UILevel level);
  // The panel closes when a widget of another one is clicked.
  void SetOutTouchDisappear(Ref<UIBase> ui);
  void NotifyDisappear(const std::string& panelName);
  // Lays a blurred picture of the world behind the panel. It catches touches.
  void ShowUIBlur(Ref<UIBase> ui);
  UISorterMgr& GetUISorterMgr() { return uiSorterMgr; }

  // HUD objects lie below all panels, in groups.
  Ref<SceneObject> CreateHUD(std::string_view name);
  Ref<SceneObject> GetHUDTopBoardRoot();  // a group with room
  Ref<SceneObject> CreateHUDBoardTopGroup();
  Ref<SceneObject> GetHostHUDRoot();

  Ref<SceneObject> HUDTopBoradCache;  // spare groups

 private:
  // Shared, so that a panel outlives a call in which it removes itself.
  std::shared_ptr<UIBase> Find(const std::string& uiType) const;

  std::map<std::string, std::shared_ptr<UIBase>> uiList;
  std::vector<Ref<UIBase>> outTouchList;
  std::vector<Ref<UIBase>> recordList;
  CommandTable msgHanderDic{EventType::UIMsg};
  UISorterMgr uiSorterMgr;
  Ref<SceneObject> HUDTopBoardRoot;
  std::vector<Ref<SceneObject>> HUDBoardList;
  Ref<SceneObject> hostHUDTopRoot;
};

}  // namespace Pelagon::MirtFramework
