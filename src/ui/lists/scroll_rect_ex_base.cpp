/*
 * Counts the objects needed to fill the viewport and sizes the content for all items along the
 * scroll axis.
 */
#include "ui/lists/scroll_rect_ex_base.h"

namespace Pelagon {

void ScrollRectExBase::Init(int dataCount, Vec2 itemSize, float spacing, Padding padding) {
  const int along = IndexOf(_scrollRect->Scrolls(Axis::Horizontal) ? Axis::Horizontal : Axis::Vertical);
  const auto inSight = static_cast<int>(std::ceil(_scrollRect->Viewport()->Size()[along] / itemSize[along]));
  // A viewport of 1000 and items of 300 give 4 in sight, so 7 objects unless there is less data.
  _viewCount = std::min(dataCount, inSight + _preItemCount);

  const auto count = static_cast<float>(dataCount);
  Vec2 size = _scrollRect->Content()->Size();
  size[along] = itemSize[along] * count + spacing * std::max(count - 1, 0.0f) + padding.Total()[along];
  _scrollRect->Content()->SetSize(size);
}

}  // namespace Pelagon
