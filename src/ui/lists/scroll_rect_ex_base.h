#pragma once

#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/layout/layout_group.h"

namespace Pelagon {

// Beside a scroll view: the sizing for a list of equal items. It does nothing until a subclass calls Init.
class ScrollRectExBase : public Component {
 public:
  int ViewCount() const { return _viewCount; }

 protected:
  void OnCreate() override { _scrollRect = Object()->GetComponent<ScrollView>(); }
  void Init(int dataCount, Vec2 itemSize, float spacing, Padding padding);

 private:
  Ref<ScrollView> _scrollRect;
  int _preItemCount = 3;  // kept beyond those in sight
  int _viewCount = 0;
};

// Markers without effect, which templates may carry.
class HorizontanScrollRectEx : public Component {};
class VerticalScrollRectEx : public Component {};

}  // namespace Pelagon
