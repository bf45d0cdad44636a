/*
 * Shows a long grid with a small set of cells that are reused while scrolling. SetMaxCellCount
 * computes how many lines are needed, makes or destroys cells to match and numbers them from 0.
 * After that MoveContent compares the content's offset with two limits and moves a line of cells
 * from one end to the other. The order of m_itemList, the order of the children and the cell
 * numbers must agree, since the grid places cells by child order.
 */
#include "ui/lists/custom_scroll_rect.h"

#include "engine/scene/template.h"
#include "engine/widgets/layout/layout_group.h"

namespace Pelagon {

void CustomScrollRect::SetMaxCellCount(int count) {
  m_maxCellCount = count;
  CreateViewItem();
}

void CustomScrollRect::CreateViewItem() {
  const Ref<SizeFitter> fitter = Content()->GetOrAddComponent<SizeFitter>();
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    fitter->SetFit(axis, Scrolls(axis) ? SizeFitter::Fit::Preferred : SizeFitter::Fit::Unconstrained);
  }
  m_gridLayoutGroup = Content()->GetComponent<GridLayout>();
  // Cells fill a line across the scroll direction first, so consecutive numbers share a line and a
  // line can move as a block.
  m_gridLayoutGroup->SetStartAxis(Scrolls(Axis::Horizontal) ? Axis::Vertical : Axis::Horizontal);
  m_itemSize = m_gridLayoutGroup->CellSize();
  Content()->SetAnchoredPosition(Vec2(0));
  // ResetOffset needs the grid that ResetViewCell computes, and both need m_itemSize.
  ResetViewCell();
  ResetOffset();

  // The first cell always stays: it is the template of the others.
  if (m_itemList.empty()) m_itemList.push_back(Content()->Child(0)->GetComponent<CustomScrollItem>());
  for (; std::ssize(m_itemList) > std::max(m_viewCount, 1); m_itemList.pop_back()) {
    Destroy(m_itemList.back()->Object());
  }
  while (std::ssize(m_itemList) < m_viewCount) {
    const Ref<SceneObject> copy = Clone(m_itemList.front()->Object(), Content());
    copy->ResetLocalPlacement();
    m_itemList.push_back(copy->GetComponent<CustomScrollItem>());
  }
  for (int i = 0; i < std::ssize(m_itemList); ++i) Number(*m_itemList[i], i);
}

void CustomScrollRect::ResetGrid() {
  m_runCellGrid = Vec2i(1);
  if (m_gridLayoutGroup->GetConstraint() != GridLayout::Constraint::Flexible) {
    const int count = std::max(m_gridLayoutGroup->ConstraintCount(), 1);
    m_runCellGrid = {Scrolls(Axis::Vertical) ? count : 1, Scrolls(Axis::Horizontal) ? count : 1};
  }
  const int along = Scrolls(Axis::Vertical) ? 1 : 0;
  // The two extra lines cover those partly in view and leave one to move: a view of 500 with cells
  // of 100 gets 7.
  m_runCellGrid[along] = static_cast<int>(Object()->Size()[along] / m_itemSize[along]) + 2;
}

void CustomScrollRect::ResetViewCell() {
  ResetGrid();
  const int along = Scrolls(Axis::Vertical) ? 1 : 0;
  const int perLine = m_runCellGrid[1 - along];
  // Rounds up to whole lines. For 50 cells at 3 a line that is 17 lines and 51 places; with 7
  // lines kept there are 21 cells, and the first of them can reach number 30 at most.
  const int lines = (m_maxCellCount + perLine - 1) / perLine;
  m_maxItemCount = lines * perLine;
  m_runCellGrid[along] = std::min(m_runCellGrid[along], lines);
  m_viewCount = m_runCellGrid.x * m_runCellGrid.y;
  m_maxEndIndex = m_maxItemCount - m_viewCount;
}

void CustomScrollRect::ResetOffset() {
  const Padding padding = m_gridLayoutGroup->GetPadding();
  const Vec2 spacing = m_gridLayoutGroup->Spacing();
  const Vec2 grid(m_runCellGrid);
  // How far the kept lines reach beyond the view. With 7 rows of 100, a view of 500 and no padding
  // or spacing it is 200, so the vertical limits are 50 and 150. The horizontal limits are
  // negative because the content moves left as the list advances.
  const Vec2 hidden = m_itemSize * grid + padding.Total() + spacing * (grid - 1.0f) - Object()->Size();
  const Vec2 half = m_itemSize / 2.0f;
  m_limitX = {half.x - hidden.x, -half.x - padding.left};
  m_limitY = {half.y + padding.top, hidden.y - half.y};
  m_deltaX = spacing.x + m_itemSize.x;
  m_deltaY = spacing.y + m_itemSize.y;
}

void CustomScrollRect::MoveContent(Vec2 position) {
  ScrollView::MoveContent(position);
  m_offset = Content()->AnchoredPosition();
  // When there are as many cells as entries, nothing has to be reused.
  if (m_itemList.empty() || m_viewCount >= m_maxCellCount) return;
  if (Scrolls(Axis::Vertical)) SetVertical();
  if (Scrolls(Axis::Horizontal)) SetHorizontal();
}

void CustomScrollRect::SetVertical() {
  if (m_offset.y >= m_limitY.upper) return Advance(m_runCellGrid.x, {0, -m_deltaY});
  if (m_offset.y <= m_limitY.lower) Retreat(m_runCellGrid.x, {0, m_deltaY});
}

void CustomScrollRect::SetHorizontal() {
  if (m_offset.x <= m_limitX.lower) return Advance(m_runCellGrid.y, {m_deltaX, 0});
  if (m_offset.x >= m_limitX.upper) Retreat(m_runCellGrid.y, {-m_deltaX, 0});
}

void CustomScrollRect::Advance(int cells, Vec2 shift) {
  // The last line is already in place, so the list simply scrolls to its end.
  if (m_itemList.front()->Index() >= m_maxEndIndex) return;
  for (int i = 0; i < cells; ++i) {
    const Ref<CustomScrollItem> cell = m_itemList.front();
    m_itemList.pop_front();
    m_itemList.push_back(cell);
    cell->Object()->SetAsLastSibling();
    // With 21 cells, number 0 comes back as 21.
    Number(*cell, cell->Index() + m_viewCount);
  }
  ShiftContent(shift);
}

void CustomScrollRect::Retreat(int cells, Vec2 shift) {
  if (m_itemList.front()->Index() <= 0) return;
  for (int i = 0; i < cells; ++i) {
    const Ref<CustomScrollItem> cell = m_itemList.back();
    m_itemList.pop_back();
    m_itemList.push_front(cell);
    cell->Object()->SetAsFirstSibling();
    Number(*cell, cell->Index() - m_viewCount);
  }
  ShiftContent(shift);
}

void CustomScrollRect::ShiftContent(Vec2 shift) {
  // The line taken from one end makes the grid move the remaining cells by a line; the shift
  // cancels that, so they stay where they were on screen. The start of a drag moves along, which
  // keeps its distance to the content.
  Content()->SetAnchoredPosition(Content()->AnchoredPosition() + shift);
  _contentAtDragStart += shift;
  RememberPosition();
}

void CustomScrollRect::Number(CustomScrollItem& cell, int index) const {
  cell.SetIndex(index);
  // Hides the spare places of an incomplete last line, such as number 50 of 50 cells. SetIndex has
  // run InitData by then, so InitData must cope with numbers past the count.
  cell.Object()->SetActive(index < m_maxCellCount);
}

}  // namespace Pelagon
