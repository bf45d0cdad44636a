/*
 * Works out one normalized stop for each page and eases the scroll view onto the stop nearest to
 * where a drag would end. InitPageList fills posList, OnEndDrag picks a target from it and clears
 * stopMove, and Update then moves until the share of the way reaches 1. pageTo jumps without
 * easing.
 */
#include "ui/lists/page_view.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "framework/text/number_text.h"

namespace Pelagon {

void PageView::Fields(FieldVisitor& field) {
  field("content", content);
  field("smooting", smooting);
  field("sensitivity", sensitivity);
}

void PageView::InitPageList() {
  rect = Object()->GetComponent<ScrollView>();
  if (!content) content = rect->Content();
  const int pages = content->ChildCount();
  content->SetSize(Object()->Size() * Vec2(pages, 1));
  // Three pages get the stops 0, 0.5 and 1; max keeps a single page from dividing by zero.
  for (int i = 0; i < pages; ++i)
    posList.push_back(static_cast<float>(i) / static_cast<float>(std::max(pages - 1, 1)));
}

void PageView::Update() {
  if (!isDrag && !stopMove) {
    startTime += Time::Delta();
    // With smooting at 4 the share reaches 1, and so the target, after 0.25 seconds.
    const float share = Clamp01(startTime * smooting);
    rect->SetNormalizedPosition(Axis::Horizontal,
                                Lerp(rect->NormalizedPosition(Axis::Horizontal), targethorizontal, share));
    rect->StopMovement();  // or the drag's momentum would carry it off the page
    stopMove = share >= 1;
  }
  Log::Info(FloatText(rect->NormalizedPosition(Axis::Horizontal)));
}

void PageView::OnBeginDrag(UiEvent&) {
  isDrag = true;
  startDragHorizontal = rect->NormalizedPosition(Axis::Horizontal);
}

void PageView::OnEndDrag(UiEvent&) {
  isDrag = false;
  if (posList.empty()) return;
  const float position = rect->NormalizedPosition(Axis::Horizontal);
  // A drag from 0.2 to 0.4 with sensitivity 0.5 aims at 0.5.
  const float aim = Clamp01(position + (position - startDragHorizontal) * sensitivity);
  const auto nearest =
      std::ranges::min_element(posList, {}, [aim](float page) { return std::abs(page - aim); });
  targethorizontal = *nearest;
  startTime = 0;
  stopMove = false;
  SetPageIndex(static_cast<int>(nearest - posList.begin()));
}

void PageView::pageTo(int index) {
  if (index < 0 || index >= std::ssize(posList)) return Log::Warning("页码不存在");
  stopMove = true;
  rect->SetNormalizedPosition(Axis::Horizontal, posList[index]);
  SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
  // The index starts at -1, so even page 0 is reported when first chosen.
  if (std::exchange(currentPageIndex, index) != index) OnPageChanged(index);
}

}  // namespace Pelagon
