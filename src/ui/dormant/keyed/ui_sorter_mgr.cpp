/*
 * Stacks the open panels by rewriting their canvas orders, sibling indices and local depths.
 * Adding, removing and raising a panel each edit uiSortList and end in ReSortPanels, which sorts
 * the list and walks it from the bottom up. The steps pass a running value from panel to panel.
 * The list stays sorted between calls, and its order is the only record of age within a layer.
 */
#include "ui/dormant/keyed/ui_sorter_mgr.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "framework/logging/log_utility.h"
#include "ui/dormant/keyed/ui_base.h"

namespace Pelagon::MirtFramework {
namespace {

using LogUtility::LogWarning;

// Leaves an order free for particles above each canvas.
constexpr int kOrderStep = 2;

bool IsMissing(Ref<SceneObject> panel) {
  if (!panel) LogWarning("参与排序的ui不能为空！");
  return !panel;
}

}  // namespace

int SorterTag::SetSorter(int index) {
  Object()->SetSiblingIndex(std::max(index, 0));
  return Object()->SiblingIndex();
}

std::vector<UISorter>::iterator UISorterMgr::Find(Ref<UIBase> ui) {
  // Entries of destroyed panels go first, so an empty ui matches nothing and yields end().
  std::erase_if(uiSortList, [](const UISorter& sorter) { return !sorter.ui; });
  return std::ranges::find(uiSortList, ui, &UISorter::ui);
}

void UISorterMgr::AddPanel(Ref<UIBase> ui) {
  if (!ui) return LogWarning("添加到UISortMgr中的ui不能为空！");
  const auto found = Find(ui);
  if (found == uiSortList.end()) {
    uiSortList.push_back({ui});
  } else {
    LogWarning(fmt::format("{0}已经在uiSortList中添加过了！", ui->Name));
  }
  // Also for a listed one: opening it again may have given it a new object.
  ReSortPanels();
}

void UISorterMgr::RemovePanel(Ref<UIBase> ui) {
  if (!ui) return LogWarning("UISortMgr中待移除的ui不能为空！");
  const auto found = Find(ui);
  if (found == uiSortList.end())
    return LogWarning(fmt::format("UISortMgr中不包含 {0},移除UI面板失败！", ui->Name));
  uiSortList.erase(found);
  ReSortPanels();
}

void UISorterMgr::MovePanelToTop(Ref<UIBase> ui) {
  const auto found = Find(ui);
  if (found == uiSortList.end()) {
    return LogWarning(fmt::format("UISortMgr中不包含 {0},MoveToTop-UI面板失败！", ui ? ui->Name : ""));
  }
  // With A, B, C in one layer, raising A gives it the key (layer, 1, 0) against (layer, 0, 1) and
  // (layer, 0, 2), so the list becomes B, C, A. It cannot leave its layer, which is compared
  // first.
  found->moveTop = 1;
  ReSortPanels();
}

void UISorterMgr::ReSortPanels() {
  std::erase_if(uiSortList, [](const UISorter& sorter) { return !sorter.ui; });
  // Positions from the last sort serve as ages, so an earlier raise lasts although moveTop is
  // cleared below.
  for (int index = 0; UISorter & sorter : uiSortList) sorter.index = index++;
  std::ranges::sort(uiSortList, {}, [](const UISorter& sorter) {
    return std::tuple(sorter.ui->uiDepthLayer, sorter.moveTop, sorter.index);
  });

  int order = minSortIndex, sibling = -1, z = 0;
  for (UISorter& sorter : uiSortList) {
    sorter.moveTop = 0;
    const Ref<SceneObject> panel = sorter.ui->Panel;
    // The steps answer 0 for a lost object, which would put the panels above it at the bottom.
    if (IsMissing(panel)) continue;
    // From a start of 100, a panel with two canvases takes 100 and 102 and hands on 106. The cap
    // applies to the start alone.
    order = SortIndexSetter(panel, std::min(maxSortIndex, order));
    sibling = SortTagIndexSetter(panel, sibling);
    if (is3DHigher) z = SortTag3DSetter(panel, z, true);
  }
  if (is3DHigher) return;
  // Here the topmost panel stays at 0 and depth grows downwards, so the walk runs from the top.
  for (auto sorter = uiSortList.rbegin(); sorter != uiSortList.rend(); ++sorter) {
    if (sorter->ui->Panel) z = SortTag3DSetter(sorter->ui->Panel, z, false);
  }
}

int UISorterMgr::SortIndexSetter(Ref<SceneObject> panel, int start) {
  if (IsMissing(panel)) return 0;
  // Keyed by present order, with equal keys in the order found, so canvases keep their layering
  // within the panel.
  std::multimap<int, Ref<Canvas>> canvasSortList;
  for (const Ref<Canvas>& canvas : panel->GetComponentsInChildren<Canvas>()) {
    canvasSortList.emplace(canvas->SortingOrder(), canvas);
  }
  for (const auto& [order, canvas] : canvasSortList) {
    canvas->SetSortingOrder(start);
    start += kOrderStep;
  }
  return start + kOrderStep;
}

int UISorterMgr::SortTagIndexSetter(Ref<SceneObject> panel, int sibling) {
  if (IsMissing(panel)) return 0;
  const Ref<SorterTag> tag = panel->GetComponent<SorterTag>();
  // Without a tag the panel keeps its place and the count passes on unchanged.
  return tag ? tag->SetSorter(sibling + 1) : sibling;
}

int UISorterMgr::SortTag3DSetter(Ref<SceneObject> model, int z, bool isHigher) {
  if (!model) return 0;
  const Ref<SorterTag> tag = model->GetComponent<SorterTag>();
  if (!model->ActiveSelf() || !tag) return z;
  if (isHigher && z == 0 && tag->Space3D <= 0) return 0;

  // From z 0 with Space3D 100, the higher mode puts the panel at -100 and returns -100; the other
  // puts it at 0 and returns 100.
  const int depth = isHigher ? z - tag->Space3D : z;
  model->SetLocalPosition(Vec3(Vec2(model->LocalPosition()), depth));
  return isHigher ? depth : z + tag->Space3D;
}

}  // namespace Pelagon::MirtFramework
