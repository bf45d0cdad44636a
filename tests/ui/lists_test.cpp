/*
 * Drags, flings and jumps through lists that show many rows with a handful of objects, and checks
 * that the recycled objects carry the right index and lie in the right place. The main fixture
 * looks at the list after each frame of a fling, since a gap may last for just one. Other tests
 * cover what a jump's callback may do to the list, the sideways list, the base class, the grid and
 * the pager.
 */
#include <gmock/gmock.h>

#include "engine/core/frame.h"
#include "support/ui_test.h"
#include "ui/lists/custom_scroll_rect.h"
#include "ui/lists/page_view.h"
#include "ui/lists/scroll_rect_ex.h"
#include "ui/lists/scroll_rect_ex_base.h"

namespace Pelagon {
namespace {

using testing::ElementsAre;

// Rows of 100 with no gap, four in sight and six kept.
class Lists : public UiTest {
 protected:
  std::vector<int> Rows() const {
    std::vector<int> rows;
    for (const auto& row : content->GetComponentsInChildren<ScrollRectItem>(Inactive::Skip)) {
      rows.push_back(row->Index());
    }
    // Recycling changes which object holds which row, so the order of the children says nothing
    // about the order of the rows.
    std::ranges::sort(rows);
    return rows;
  }

  // Each row that the viewport shows exists, and lies in its place.
  void ExpectNoGap() const {
    // The content moves up as the list scrolls, so its height divided by 100 is the first row in
    // sight: at 1550 these are rows 15 to 19. A list pulled beyond its start has a negative height
    // and is checked from row 0.
    const float top = content->AnchoredPosition().y;
    for (int i = std::max(static_cast<int>(top / 100), 0); i < list->MaxCount() && i * 100.0f < top + 400;
         ++i) {
      const Ref<ScrollRectItem> row = list->GetScrollItemByIndex(i);
      ASSERT_TRUE(row) << "row " << i << " at " << top;
      EXPECT_NEAR(row->Object()->LocalPosition().y, -100.0f * i, 0.01f);
    }
  }

  void Fling(float distance) {
    Drag(CenterOf(object), CenterOf(object) + Vec2(0, distance));
    // Two seconds, in which the list glides on after the finger has left it. A positive distance
    // drags upwards, towards the end of the list.
    for (int i = 0; i < 60; ++i) {
      Frames();
      ExpectNoGap();
    }
  }

  // The next two members are looked up in this object, so it has to be declared before them.
  Ref<SceneObject> object = MakeUi(R"({"include": "Prefabs/UI/Common/List", "rect": {"size": [840, 400]},
      "components": {"ScrollRectEx": {"cellHeight": 100, "cellPadiding": 0, "viewCount": 6}},
      "overrides": {"Content": {"children": [
        {"include": "Prefabs/UI/Common/ListRow", "components": {"ScrollRectItem": {}}}]}}})");
  Ref<ScrollRectEx> list = object->GetComponent<ScrollRectEx>();
  Ref<SceneObject> content = object->Find("Viewport/Content");
};

TEST_F(Lists, SixObjectsShowFiftyRowsUnderTheFinger) {
  list->UpdateContne(50);
  // Kept for the comparison at the end: after the way there and back these must be the same
  // objects in the same order.
  const auto objects = content->Children();
  for (int i = 0; i < 8; ++i) Fling(900);
  EXPECT_THAT(Rows(), ElementsAre(44, 45, 46, 47, 48, 49));
  // 50 rows of 100 less the 400 in sight is the furthest the list can scroll.
  EXPECT_NEAR(content->AnchoredPosition().y, 4600, 1);
  for (int i = 0; i < 8; ++i) Fling(-900);
  EXPECT_THAT(Rows(), ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(content->Children(), objects);
}

TEST_F(Lists, AJumpStaysWithinTheList) {
  // The row wanted ends up as many rows below the top as "apart" says: 20 - 5 puts row 15 at the
  // top, at 1500. Row 48 would need 4800 and is held at 4600, as is 80, which is beyond the list.
  // 1 - 5 is held at 0.
  const struct {
    int count, index, apart, first;
    float top;
  } cases[] = {{50, 20, 5, 15, 1500},
               {50, 48, 0, 44, 4600},
               {50, 80, 0, 44, 4600},
               {50, 1, 5, 0, 0},
               {3, 1, 0, 0, 100}};
  for (const auto& c : cases) {
    list->UpdateContne(c.count);
    list->SetToIndex(c.index, c.apart);
    Wait(0.5f);
    EXPECT_EQ(std::ssize(Rows()), std::min(c.count, 6));
    EXPECT_EQ(Rows().front(), c.first) << c.index;
    EXPECT_NEAR(content->AnchoredPosition().y, c.top, 0.01f) << c.index;
    ExpectNoGap();
  }
  list->UpdateContne(0);
  Frames();
  EXPECT_TRUE(Rows().empty());
  // An empty list has no row 0, and asking for it gives null.
  EXPECT_FALSE(list->GetScrollItemByIndex(0));
}

// The ranking climbs like this at the end of a game.
TEST_F(Lists, AnAnimatedJumpShowsRowsAllTheWayWhileTheGameIsFrozen) {
  list->UpdateContne(50);
  // Starts at 4000. The jump to row 11 with one row above it ends at 1000, so it covers 100 in
  // each of its 30 frames. Five more frames show that it stays there.
  list->SetToIndex(40, 0);
  Time::SetScale(0);
  std::vector<int> heardWithRows;
  list->SetIndexAnim(11, 1, {&owner, [&] { heardWithRows.push_back(list->DataCount()); }}, 1, Ease::Linear);
  for (int frame = 1; frame <= 35; ++frame) {
    Frames();
    EXPECT_NEAR(content->AnchoredPosition().y, std::max(4000 - 100 * frame, 1000), 1);
    ExpectNoGap();
  }
  EXPECT_THAT(heardWithRows, ElementsAre(46));  // before the list has settled
  // The first row plus the six kept: 40 + 6 = 46 during the way back, and 10 + 6 = 16 when the
  // jump has settled.
  EXPECT_EQ(list->DataCount(), 16);

  // Going nowhere, the jump moves nothing that the scroll view would report: its own end renumbers what
  // its callback has moved out of sight.
  list->SetIndexAnim(11, 1, {&owner, [&] { list->GetScrollItemByIndex(12)->SetIndex(30); }}, 0.2f,
                     Ease::Linear);
  Wait(0.3f);
  ExpectNoGap();
  Fling(600);
  // The list must still answer to the finger after the callback has renumbered one of its rows.
  EXPECT_GT(Rows().front(), 10);
}

// What a jump's callback does to the list stands: the end of the jump that called it settles nothing after
// it.
TEST_F(Lists, AJumpThatTheCallbackStartsRunsAllTheWay) {
  list->UpdateContne(50);
  bool second = false, arrived = false;
  list->SetIndexAnim(10, 0,
                     {&owner,
                      [&] {
                        second = true;
                        list->SetIndexAnim(30, 0, {&owner, [&] { arrived = true; }}, 1, Ease::Linear);
                      }},
                     1, Ease::Linear);
  Wait(1);
  ASSERT_TRUE(second);
  for (int frame = 1; frame <= 30; ++frame) {
    Frames();
    // From 1000 to 3000 in 30 frames. If the end of the first jump settled the list after the
    // callback, it would disturb this one.
    EXPECT_NEAR(content->AnchoredPosition().y, std::min(1000 + 2000 * frame / 30.0f, 3000.0f), 1) << frame;
    // On the way down the count is that of the goal, 30 + 6, from the first frame on.
    EXPECT_EQ(list->DataCount(), 36) << frame;
    ExpectNoGap();
  }
  EXPECT_TRUE(arrived);
  EXPECT_THAT(Rows(), ElementsAre(30, 31, 32, 33, 34, 35));
  Fling(-600);
  EXPECT_LT(Rows().front(), 30);
}

// In the frame its jump ends, and after.
TEST_F(Lists, ACallbackCanSetTheListAnew) {
  const auto jumpThen = [&](auto callback) {
    list->UpdateContne(50);
    bool called = false;
    list->SetIndexAnim(10, 0,
                       {&owner,
                        [&] {
                          callback();
                          called = true;
                        }},
                       0.5f, Ease::Linear);
    // The jump takes 15 frames, and the loop stops in the very frame of the callback, so that what
    // follows sees the list before anything else has run.
    for (int frame = 0; frame < 30 && !called; ++frame) Frames();
    ASSERT_TRUE(called);
  };
  const auto expectList = [&](int count, int first) {
    // Looks twice, at once and half a second later, to catch a jump that still moves the list
    // after its callback has set it.
    for (int i = 0; i < 2; ++i, Wait(0.5f)) {
      EXPECT_EQ(list->MaxCount(), count);
      EXPECT_EQ(list->DataCount(), first + 6);
      EXPECT_THAT(Rows(), ElementsAre(first, first + 1, first + 2, first + 3, first + 4, first + 5));
      EXPECT_NEAR(content->AnchoredPosition().y, 100 * first, 0.01f);
      ExpectNoGap();
    }
  };
  // The jump itself goes to row 10, so 30 is the index at which a late settling by the jump would
  // show.
  for (const int index : {10, 30}) {  // as the game does, and elsewhere
    Ref<ScrollRectItem> heard;
    jumpThen([&] {
      list->SetToIndex(index, 0);
      // Taken inside the callback: the rows must be in place as soon as SetToIndex returns.
      heard = list->GetScrollItemByIndex(index);
    });
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->Index(), index);
    expectList(50, index);
  }

  jumpThen([&] { list->UpdateContne(20); });
  expectList(20, 0);
  for (int i = 0; i < 4; ++i) Fling(900);
  EXPECT_THAT(Rows(), ElementsAre(14, 15, 16, 17, 18, 19));
  // The shorter list ends at 20 * 100 - 400 = 1600. Reaching it shows that the old length of 50 is
  // forgotten.
  EXPECT_NEAR(content->AnchoredPosition().y, 1600, 1);
}

TEST_F(Lists, AHorizontalListCanLayItselfOut) {
  const Ref<ScrollRectEx> row = MakeUi(R"({"include": "Prefabs/UI/Common/List", "rect": {"size": [400, 100]},
      "components": {"ScrollView": {"horizontal": true, "vertical": false},
                     "ScrollRectEx": {"movement": "Horizontal", "isInitStar": true, "cellWidth": 92, "viewCount": 6}},
      "overrides": {"Content": {"rect": {"anchors": "left-edge", "pivot": [0, 0.5]},
                                "children": [{"components": {"ScrollRectItem": {}}}]}}})")
                                    ->GetComponent<ScrollRectEx>();
  // The list fills itself in this frame, without a call of UpdateContne.
  Frames();
  row->SetToIndex(3, 0);
  Frames();
  EXPECT_EQ(row->MaxCount(), 10);
  EXPECT_EQ(row->GetPosIndex(), 3);
  // Rows are 100 apart, a cell of 92 and a gap of 8, so row 8 lies at 800.
  EXPECT_EQ(row->GetScrollItemByIndex(8)->Object()->LocalPosition().x, 800);
}

TEST_F(Lists, TheListBaseSizesItsContentForASubclass) {
  struct Sized : ScrollRectExBase {
    using ScrollRectExBase::Init;
  };
  const Ref<Sized> sized = object->AddComponent<Sized>();
  sized->Init(20, {840, 150}, 10, {.bottom = 1, .top = 2});
  // 400 in sight divided by 150 + 10 is 2.5, rounded up to 3, and three more are kept.
  EXPECT_EQ(sized->ViewCount(), 3 + 3);
  // 20 rows, the 19 gaps between them and the padding of 1 + 2: 3193.
  EXPECT_EQ(content->Size().y, 20 * 150 + 19 * 10 + 3);
}

using ScrollViews = UiTest;

TEST_F(ScrollViews, AGridRecyclesWholeLinesWithoutAJump) {
  const Ref<SceneObject> object = MakeUi(R"({"rect": {"size": [300, 400]},
      "components": {"CustomScrollRect": {"content": "cells", "inertia": false}},
      "children": [{"name": "cells", "rect": {"anchors": "top-edge", "pivot": [0.5, 1]},
        "components": {"GridLayout": {"cellSize": 100, "constraint": "Columns", "constraintCount": 3}},
        "children": [{"rect": {}, "components": {"CustomScrollItem": {}}}]}]})");
  object->GetComponent<CustomScrollRect>()->SetMaxCellCount(40);
  const auto cells = [&] { return object->GetComponentsInChildren<CustomScrollItem>(Inactive::Skip); };
  const auto scrolled = [&] {
    // When a line is recycled the content is moved back by its height, so its position alone does
    // not tell how far the grid has scrolled. The lines before the first cell, three cells to a
    // line, are added: a first index of 6 counts for 200.
    return cells().front()->Index() / 3 * 100 + object->Child(0)->AnchoredPosition().y;
  };
  const auto dragBy = [&](float distance) {
    Drag(CenterOf(object), CenterOf(object) + Vec2(0, distance));
    Wait(1);
  };
  Frames();
  // Six lines of three: the four that fit into 400 and two more.
  EXPECT_EQ(cells().size(), 18u);

  dragBy(400);
  EXPECT_GT(cells().front()->Index(), 0);
  EXPECT_NEAR(scrolled(), 375, 26);
  for (int i = 0; i < 3; ++i) dragBy(400);
  EXPECT_EQ(cells().back()->Index(), 39);
  // 40 cells need 14 lines, the last one not full: 1400 less the 400 in sight.
  EXPECT_NEAR(scrolled(), 1000, 1);
  for (int i = 0; i < 4; ++i) dragBy(-400);
  EXPECT_NEAR(scrolled(), 0, 1);
}

TEST_F(ScrollViews, APagerSnapsToTheNearestPage) {
  const Ref<SceneObject> object = MakeUi(R"({"rect": {"size": [400, 300]},
      "components": {"ScrollView": {"content": "pages", "horizontal": true, "vertical": false}, "PageView": {}},
      "children": [{"name": "pages", "rect": {"anchors": "left", "pivot": [0, 0.5]}, "children": [{}, {}, {}]}]})");
  const Ref<PageView> pager = object->GetComponent<PageView>();
  std::vector<int> pages;
  pager->OnPageChanged = {&owner, [&](int page) { pages.push_back(page); }};
  Frames();
  // A drag of 320 passes the middle of a page of 400 and goes on to page 1. One of 100 does not
  // and falls back to it, so both end at -400 and the page is reported once.
  for (const float distance : {-320.0f, -100.0f}) {
    Drag(CenterOf(object), CenterOf(object) + Vec2(distance, 0));
    Wait(1);
    EXPECT_NEAR(object->Child(0)->AnchoredPosition().x, -400, 0.5f);
  }
  pager->pageTo(2);
  pager->pageTo(3);
  // No frame has run, so pageTo moves at once. Page 3 does not exist among 0 to 2: it is logged,
  // and neither the position nor the list of pages changes.
  EXPECT_NEAR(object->Child(0)->AnchoredPosition().x, -800, 0.5f);
  EXPECT_THAT(pages, ElementsAre(1, 2));
  EXPECT_EQ(log.Count("页码不存在"), 1);
}

}  // namespace
}  // namespace Pelagon
