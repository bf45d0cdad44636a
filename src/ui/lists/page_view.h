#pragma once

#include "engine/widgets/controls/scroll_view.h"

namespace Pelagon {

// Beside a horizontal scroll view: snaps it to pages, one for each child of its content.
class PageView : public Component, public DragHandler {
 public:
  void Fields(FieldVisitor& field) override;
  void OnBeginDrag(UiEvent& event) override;
  void OnEndDrag(UiEvent& event) override;

  void pageTo(int index);

  Callback<void(int)> OnPageChanged;

 protected:
  void Start() override { InitPageList(); }

 private:
  void Update() override;
  void InitPageList();
  void SetPageIndex(int index);

  Ref<ScrollView> rect;
  Ref<SceneObject> content;  // by default the scroll view's
  float smooting = 4;
  float sensitivity = 0;  // how much of a drag's length is added when choosing the page
  std::vector<float> posList;
  int currentPageIndex = -1;
  float targethorizontal = 0;
  float startDragHorizontal = 0;
  float startTime = 0;
  bool isDrag = false;
  bool stopMove = true;
};

}  // namespace Pelagon
