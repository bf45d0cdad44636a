#pragma once

#include <array>

#include "engine/animation/tween.h"
#include "engine/widgets/controls/scroll_view.h"

namespace Pelagon {

class ScrollRectEx;

// One row object of a list. Rows override SetIndex, call this one, and fill themselves for the new number.
class ScrollRectItem : public Component {
 public:
  virtual int Index() const { return _index; }
  virtual void SetIndex(int index);
  virtual void Init() {}
  virtual void CreateItem() {}
  void SetScroller(Ref<ScrollRectEx> scroller) { _scroller = scroller; }

 protected:
  Ref<ScrollRectEx> _scroller;
  int _index = 0;
};

enum class Arrangement { Horizontal, Vertical };
constexpr auto EnumNames(Arrangement) { return std::array{"Horizontal", "Vertical"}; }

// Beside a scroll view: shows any number of rows with viewCount objects, which it renumbers as the list
// moves. They are copies of the first child of "Viewport/Content", and row 0 lies at the content's pivot.
class ScrollRectEx : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  // Builds the list anew for that many rows.
  void UpdateContne(int count) { SetMaxCount(count); }
  int MaxCount() const { return _maxCount; }
  void SetMaxCount(int count);
  void AddMaxCount(int value) { _maxCount += value; }
  // How many rows the content is sized for; it grows as the list is scrolled.
  int DataCount() const { return _dataCount; }
  void SetDataCount(int count);
  void Init();

  // These two bring row `index` into view with `apartCount` rows before it.
  void SetToIndex(int index, int apartCount);
  // Also while the game is frozen.
  void SetIndexAnim(int index, int apartCount, Action callback, float animTime, Ease ease);

  Ref<ScrollRectItem> GetScrollItemByIndex(int index) const;  // empty for a row that is not laid out
  int GetPosIndex() const;
  Vec3 GetPosition(int i) const;
  void OnValueChange(Vec2 pos);
  void SetItemValueData();
  void UpdateItem();
  void AddItem(bool repeat);

  bool isInitStar = false;
  int cellPadiding = 5;
  int cellWidth = 500;
  int cellHeight = 100;
  int viewCount = 6;

 protected:
  void Start() override;

 private:
  bool IsVertical() const { return _movement == Arrangement::Vertical; }
  int Step() const { return (IsVertical() ? cellHeight : cellWidth) + cellPadiding; }
  float LengthOf(int rows) const { return static_cast<float>(rows * Step() - cellPadiding); }
  int ClampFirstRow(int row) const { return std::max(std::min(row, _maxCount - viewCount), 0); }
  Vec2 ContentPositionFor(int row) const;
  Ref<SceneObject> RowTemplate() const;
  void AddItem(int n);
  void AddRow(Ref<SceneObject> object);
  void LayOutFrom(int first);
  void UpdateTotalWidth();
  void StopJump();  // the first step of each call that gives the list a place
  Routine DelayContentShow();

  Arrangement _movement = Arrangement::Horizontal;
  Ref<SceneObject> _content;    // by default the scroll view's
  Ref<ScrollView> _scrollRect;  // by default the one beside it
  int _index = -1;
  std::vector<Ref<ScrollRectItem>> _itemList;
  int _dataCount = 0;
  int _maxCount = 10;
  Tween _jump;
  int _placings = 0;  // how many places the list has been given
};

}  // namespace Pelagon
