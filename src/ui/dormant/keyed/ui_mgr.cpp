/*
 * Owns the panels by type name and opens, closes, hides and updates them, either on direct calls
 * or on commands that arrive as UIMsg events. Most requests for an unknown type are quietly
 * ignored. Three lists hold the rest of the state: recordList has the panels to show again,
 * outTouchList those that close on a click elsewhere, and HUDBoardList the groups that HUD objects
 * are spread over.
 */
#include "ui/dormant/keyed/ui_mgr.h"

#include <algorithm>
#include <utility>

#include "framework/dormant/helpers/common_util.h"
#include "framework/logging/log_utility.h"
#include "ui/dormant/keyed/gui_helper.h"
#include "ui/dormant/keyed/sample_panels.h"

namespace Pelagon::MirtFramework {
namespace {

constexpr int kMinSortIndex = 1;
constexpr int kMaxSortIndex = 8000;
constexpr int kHudOrderBelowRoot = 2;
constexpr int kLoginResId = 100;
constexpr int kLoadingResId = 101;

// any_cast matches the exact type, so a literal, held as const char*, needs its own case beside
// std::string. With no list, an empty one or another type there is no key, and the command does
// nothing.
std::optional<std::string> KeyIn(const EventData& data) {
  if (!data.ParaList || data.ParaList->empty()) return std::nullopt;
  const std::any& first = data.ParaList->front();
  if (const auto* text = std::any_cast<std::string>(&first)) return *text;
  if (const auto* literal = std::any_cast<const char*>(&first)) return *literal;
  return std::nullopt;
}

Ref<SceneObject> CreateRect(std::string_view name, Ref<SceneObject> parent, Vec2 position = Vec2(0)) {
  const Ref<SceneObject> object = Scene::Create(name, parent);
  object->SetLayer(LayerIndex("UI"));
  object->SetAnchoredPosition(position);
  return object;
}

}  // namespace

UIMgr::UIMgr() : uiSorterMgr(kMinSortIndex, kMaxSortIndex) {
  GameEventMgr::GetInstance().RegisterHandler(this, {EventType::UIMsg});
  // Turns a member that takes a type name into a command. What the member returns, such as
  // OpenUIWithReturn's bool, is dropped.
  const auto answer = [this](std::string_view cmd, auto operation) {
    msgHanderDic.Add("", cmd, {this, [this, operation](const EventData& data) {
                                 if (const auto key = KeyIn(data)) (this->*operation)(*key);
                               }});
  };
  answer("OpenUIWithReturn", &UIMgr::OpenUIWithReturn);
  answer("CloseUI", &UIMgr::Close);

  HUDTopBoardRoot = CreateRect("HUDTopBoardRoot", GUIHelper::GetUIRootObj());
  const Ref<Canvas> canvas = HUDTopBoardRoot->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  // With the root canvas at order 10 the HUD gets 8, and so sorts below it.
  canvas->SetSortingOrder(GUIHelper::GetUIRoot()->SortingOrder() - kHudOrderBelowRoot);
  HUDTopBoradCache = Scene::Create("HUDTopBoradCache");
  // Inactive, so that groups parked under it don't show; CreateHUDBoardTopGroup takes them out
  // again.
  HUDTopBoradCache->SetActive(false);
  HUDTopBoradCache->KeepAcrossScenes();

  AddView("UILogin", std::make_shared<UILogin>(kLoginResId, UILevel::Level1));
  AddView("UILoading", std::make_shared<UILoading>(kLoadingResId, UILevel::Common));
}

std::shared_ptr<UIBase> UIMgr::Find(const std::string& uiType) const {
  const auto found = uiList.find(uiType);
  return found == uiList.end() ? nullptr : found->second;
}

bool UIMgr::Open(const std::string& uiType) {
  const auto ui = Find(uiType);
  if (ui) ui->Open();
  // Asked after opening, because the panel's own hooks may have hidden it again.
  return ui && ui->IsShow();
}

bool UIMgr::OpenUIWithReturn(const std::string& uiType) {
  // The check comes first, so a function that isn't open leaves its panel untouched.
  return CommonHelper::CheckFuncOpen(uiType, true) && Open(uiType);
}

void UIMgr::Close(const std::string& uiType) {
  if (const auto ui = Find(uiType)) ui->Close();
}

void UIMgr::Destroy(const std::string& uiType) {
  if (const auto ui = Find(uiType)) ui->Destroy();
}

void UIMgr::UpdateUI(const std::string& uiType, const std::optional<EventData>& eventData) {
  if (const auto ui = Find(uiType)) ui->UpdateUI(eventData);
}

Ref<UIBase> UIMgr::GetViewByType(const std::string& uiType) const {
  const auto ui = Find(uiType);
  if (!ui) LogUtility::LogWarning(fmt::format("UIMgr中不包含类型为{0}的UI", uiType));
  return ui.get();
}

void UIMgr::AddView(const std::string& uiType, std::shared_ptr<UIBase> ui) {
  // The first panel under a name stays, and a second one is refused.
  if (!ui || uiList.contains(uiType)) {
    return LogUtility::LogWarning(fmt::format("添加类型为{0}的UI到UIMgr中失败！", uiType));
  }
  ui->_manager = this;
  uiList.emplace(uiType, std::move(ui));
}

// The walks go over copies: a panel's hooks may add and remove panels.
void UIMgr::StashAndHideAllUI(const std::string&, const std::vector<std::string>& extUITypes) {
  // There is one record, not a stack: a second stash forgets what the first one hid.
  recordList.clear();
  for (const auto& [key, ui] : std::map(uiList)) {
    // Panels that are already hidden aren't recorded, so PopAndShowAllUI won't show them by
    // mistake.
    if (!ui->IsShow() || std::ranges::count(extUITypes, key) > 0) continue;
    recordList.emplace_back(ui.get());
    ui->Show(false);
  }
}

void UIMgr::PopAndShowAllUI() {
  // Emptied before the walk, so a second call shows nothing.
  for (const Ref<UIBase>& ui : std::exchange(recordList, {})) {
    if (ui) ui->Show(true);
  }
}

void UIMgr::CloseUIByLevel(UILevel level) {
  for (const auto& [key, ui] : std::map(uiList)) {
    if (ui->UILevel == level) ui->Close();
  }
}

void UIMgr::SetOutTouchDisappear(Ref<UIBase> ui) {
  if (std::ranges::count(outTouchList, ui) == 0) outTouchList.push_back(ui);
}

// Closes one panel at most: the first whose name differs. With A and B waiting, a click in A
// closes B, and A stays on the list.
void UIMgr::NotifyDisappear(const std::string& panelName) {
  const auto found =
      std::ranges::find_if(outTouchList, [&](const Ref<UIBase>& ui) { return ui && ui->Name != panelName; });
  if (found == outTouchList.end()) return;
  const Ref<UIBase> ui = *found;
  // Taken off before Close, whose hooks may change the list and make the iterator invalid.
  outTouchList.erase(found);
  ui->Close();
}

void UIMgr::ShowUIBlur(Ref<UIBase> ui) { CommonUtil::ShowUIBlur(ui->Panel, ui->Name); }

Ref<SceneObject> UIMgr::CreateHUD(std::string_view name) { return CreateRect(name, GetHUDTopBoardRoot()); }

Ref<SceneObject> UIMgr::GetHUDTopBoardRoot() {
  for (const Ref<SceneObject>& group : HUDBoardList) {
    // Takes the first group with room. With a limit of 20, a group of 19 gets one more and a group
    // of 20 is passed over.
    if (group && group->ChildCount() < HUDLimitSize) return group;
  }
  return CreateHUDBoardTopGroup();
}

Ref<SceneObject> UIMgr::CreateHUDBoardTopGroup() {
  // A parked group is reused before a new one is made.
  Ref<SceneObject> group = HUDTopBoradCache->Child(0);
  if (group) {
    group->SetParent(HUDTopBoardRoot);
    group->SetLocalScale(1);
  } else {
    group = CreateRect("group", HUDTopBoardRoot, Vec2(1));
  }
  group->SetAsFirstSibling();
  // New groups go first and the host's root last, so it stays behind none of them in sibling
  // order.
  GetHostHUDRoot()->SetAsLastSibling();
  HUDBoardList.push_back(group);
  return group;
}

Ref<SceneObject> UIMgr::GetHostHUDRoot() {
  if (!hostHUDTopRoot) {
    hostHUDTopRoot = CreateRect("host_group", HUDTopBoardRoot);
    // At scale 0 its content has no visible size until the scale is changed.
    hostHUDTopRoot->SetLocalScale(0);
  }
  return hostHUDTopRoot;
}

}  // namespace Pelagon::MirtFramework
