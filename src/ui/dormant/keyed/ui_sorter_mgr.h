#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Pelagon::MirtFramework {

class UIBase;

// Marks a panel whose place among its siblings, and in depth, the sorter sets.
class SorterTag : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("Space3D", Space3D); }

  // Moves its object to that sibling index, -1 being the first too, and returns where it came to lie.
  int SetSorter(int index);

  int Space3D = 0;  // the depth that the panel's models need
};

// The steps of a sort. Each places one panel and returns where the next one starts.
class ISorter {
 public:
  virtual int SortIndexSetter(Ref<SceneObject> panel, int start) = 0;
  virtual int SortTagIndexSetter(Ref<SceneObject> panel, int sibling) = 0;
  virtual int SortTag3DSetter(Ref<SceneObject> model, int z, bool isHigher) = 0;

 protected:
  ~ISorter() = default;
};

// A panel's entry in the sorter.
struct UISorter {
  Ref<UIBase> ui;
  int moveTop = 0;
  int index = 0;
};

// Hands out sorting orders to the open panels: by depth layer, and within one by age.
class UISorterMgr final : public ISorter {
 public:
  UISorterMgr(int minIndex, int maxIndex) : minSortIndex(minIndex), maxSortIndex(maxIndex) {}

  void AddPanel(Ref<UIBase> ui);
  void RemovePanel(Ref<UIBase> ui);
  void MovePanelToTop(Ref<UIBase> ui);
  void ReSortPanels();

  int SortIndexSetter(Ref<SceneObject> panel, int start) override;
  int SortTagIndexSetter(Ref<SceneObject> panel, int sibling) override;
  int SortTag3DSetter(Ref<SceneObject> model, int z, bool isHigher) override;

  bool is3DHigher = true;  // upper panels come towards the eye; otherwise lower ones recede

 private:
  std::vector<UISorter>::iterator Find(Ref<UIBase> ui);

  int minSortIndex;
  int maxSortIndex;
  std::vector<UISorter> uiSortList;
};

}  // namespace Pelagon::MirtFramework
