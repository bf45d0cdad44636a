#pragma once

#include <deque>

#include "engine/widgets/controls/scroll_view.h"

namespace Pelagon {

class GridLayout;

// One cell object of a CustomScrollRect.
class CustomScrollItem : public Component {
 public:
  int Index() const { return m_index; }
  void SetIndex(int index) {
    m_index = index;
    InitData();
  }
  virtual void InitData() {}

 private:
  int m_index = 0;
};

// A scroll view over a grid that keeps only the cells in sight: a line that leaves at one end comes back
// at the other, and the content steps back by that line. The content needs a grid layout.
class CustomScrollRect : public ScrollView {
 public:
  int MaxCellCount() const { return m_maxCellCount; }
  void SetMaxCellCount(int count);

 protected:
  void MoveContent(Vec2 position) override;

 private:
  struct Limits {
    float lower = 0;
    float upper = 0;
  };

  void CreateViewItem();
  void ResetGrid();
  void ResetViewCell();
  void ResetOffset();
  void SetVertical();
  void SetHorizontal();
  void Advance(int cells, Vec2 shift);
  void Retreat(int cells, Vec2 shift);
  void ShiftContent(Vec2 shift);
  void Number(CustomScrollItem& cell, int index) const;

  Ref<GridLayout> m_gridLayoutGroup;
  int m_maxCellCount = 0;
  Vec2i m_runCellGrid{1};  // columns and rows
  int m_maxItemCount = 0;
  int m_viewCount = 0;
  int m_maxEndIndex = 0;
  Vec2 m_itemSize{0};
  Vec2 m_offset{0};
  float m_deltaX = 0;
  float m_deltaY = 0;
  Limits m_limitX, m_limitY;
  std::deque<Ref<CustomScrollItem>> m_itemList;
};

}  // namespace Pelagon
