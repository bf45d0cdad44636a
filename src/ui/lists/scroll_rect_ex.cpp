/*
 * Shows a long list with a few row objects by giving them new numbers and positions as the content
 * moves. SetMaxCount collects the row objects and Init lays them out from row 0 and subscribes to
 * the scroll view. From then on each scroll event reaches OnValueChange, which adjusts the
 * content's length and lets SetItemValueData renumber the rows. SetToIndex and SetIndexAnim place
 * the list themselves, and both begin with StopJump so that no earlier movement competes with
 * them.
 */
#include "ui/lists/scroll_rect_ex.h"

#include "engine/scene/template.h"

namespace Pelagon {

void ScrollRectItem::SetIndex(int index) {
  _index = index;
  // Without a scroller only the number is stored and the row stays where it is.
  if (_scroller) Object()->SetLocalPosition(_scroller->GetPosition(index));
}

void ScrollRectEx::Fields(FieldVisitor& field) {
  field("movement", _movement);
  field("isInitStar", isInitStar);
  field("cellPadiding", cellPadiding);
  field("cellWidth", cellWidth);
  field("cellHeight", cellHeight);
  field("viewCount", viewCount);
  field("content", _content);
  field("scrollRect", _scrollRect);
}

void ScrollRectEx::Start() {
  constexpr int kOwnRowCount = 10;
  if (isInitStar) SetMaxCount(kOwnRowCount);
}

void ScrollRectEx::SetMaxCount(int count) {
  if (!_scrollRect) _scrollRect = Object()->GetComponent<ScrollView>();
  if (!_content) _content = _scrollRect->Content();
  // The first entry is the template child that the others are cloned from, so it must survive a
  // rebuild.
  for (std::size_t i = 1; i < _itemList.size(); ++i) Destroy(_itemList[i]->Object());
  _itemList.clear();

  _maxCount = count;
  AddItem(std::min(viewCount, count));
  SetDataCount(viewCount);
  Init();
}

void ScrollRectEx::SetDataCount(int count) {
  _dataCount = count;
  UpdateTotalWidth();
}

// Changes only the side along the movement. The last row has no padding after it, so 6 rows of 500
// with 5 between them make 6 * 505 - 5 = 3025.
void ScrollRectEx::UpdateTotalWidth() {
  Vec2 size = _content->SizeDelta();
  (IsVertical() ? size.y : size.x) = LengthOf(_dataCount);
  _content->SetSizeDelta(size);
}

Ref<SceneObject> ScrollRectEx::RowTemplate() const { return Object()->Find("Viewport/Content")->Child(0); }

void ScrollRectEx::AddItem(int n) {
  const Ref<SceneObject> first = RowTemplate();
  // With no rows the template is hidden rather than destroyed, so a later count can still clone
  // it.
  first->SetActive(n > 0);
  for (int i = 0; i < n; ++i) AddRow(i == 0 ? first : Clone(first, _content));
}

void ScrollRectEx::AddRow(Ref<SceneObject> object) {
  object->SetActive(true);
  object->SetLocalScale(1);
  _itemList.push_back(object->GetComponent<ScrollRectItem>());
}

// With repeat, an object is added only while there are fewer than viewCount; without it, one is
// added on each call. _index is -1 until Init has run, hence the max.
void ScrollRectEx::AddItem(bool repeat) {
  if (!repeat || std::ssize(_itemList) < viewCount) {
    AddRow(_itemList.empty() ? RowTemplate() : Clone(RowTemplate(), _content));
  }
  LayOutFrom(std::max(_index, 0));
  if (!repeat) Routines::Start(this, DelayContentShow());
}

Routine ScrollRectEx::DelayContentShow() {
  const Ref<SizeFitter> fitter = _content->GetComponent<SizeFitter>();
  if (!fitter) co_return;
  fitter->SetEnabled(false);
  co_await Seconds(0.05f);
  // The fitter may have gone during the wait, so it is tested again.
  if (fitter) fitter->SetEnabled(true);
}

void ScrollRectEx::Init() {
  StopJump();
  _content->SetAnchoredPosition(Vec2(0));
  // Init runs on every rebuild; without the removal the handler would be subscribed again each
  // time.
  _scrollRect->onValueChanged.RemoveOwner(this);
  _scrollRect->onValueChanged.Add(this, &ScrollRectEx::OnValueChange);
  _index = 0;
  LayOutFrom(0);
}

void ScrollRectEx::LayOutFrom(int first) {
  for (int i = first; i < std::ssize(_itemList); ++i) {
    _itemList[i]->Init();
    // The scroller has to be set before SetIndex, which asks it for the row's position.
    _itemList[i]->SetScroller(this);
    _itemList[i]->SetIndex(i);
  }
}

// Content scrolls towards negative x but positive y, hence the sign. At x = -1200 with a step of
// 505 the first row is 2; floor makes a pull before the start give -1 instead of 0.
int ScrollRectEx::GetPosIndex() const {
  const Vec2 position = _content->AnchoredPosition();
  return static_cast<int>(std::floor((IsVertical() ? position.y : -position.x) / static_cast<float>(Step())));
}

Vec3 ScrollRectEx::GetPosition(int i) const {
  const auto offset = static_cast<float>(i * Step());
  return IsVertical() ? Vec3(0, -offset, 0) : Vec3(offset, 0, 0);
}

void ScrollRectEx::OnValueChange(Vec2 /*pos*/) {
  // During a jump the tween's own step renumbers the rows, and the content already has its length.
  if (_jump) return;
  // The content grows and shrinks by one row a movement, which also brakes a wild fling.
  const int first = ClampFirstRow(GetPosIndex());
  // Changing _index and _dataCount by the same step keeps the gap of viewCount between them that
  // SetMaxCount and SetToIndex set up.
  if (first < _index || (first > _index && _dataCount < _maxCount)) {
    const int step = first > _index ? 1 : -1;
    _index += step;
    SetDataCount(_dataCount + step);
  }
  SetItemValueData();
}

void ScrollRectEx::SetItemValueData() {
  const int first = ClampFirstRow(GetPosIndex());
  for (const Ref<ScrollRectItem>& item : _itemList) {
    // A row object moves by whole multiples of viewCount, so no two ever share a number.
    const int place = ((item->Index() - first) % viewCount + viewCount) % viewCount;
    if (item->Index() != first + place) item->SetIndex(first + place);
  }
}

// Keeps the viewport from passing the last row. With 10 rows, viewCount 6, a step of 505 and a
// viewport of 1500, row 8 would need 4040, but the end lies at 5045 - 1500 = 3545.
Vec2 ScrollRectEx::ContentPositionFor(int row) const {
  const Vec2 viewport = _scrollRect->Viewport()->Size();
  const float end = LengthOf(viewCount + ClampFirstRow(row)) - (IsVertical() ? viewport.y : viewport.x);
  const float offset = std::max(std::min(static_cast<float>(row * Step()), end), 0.0f);
  return IsVertical() ? Vec2(0, offset) : Vec2(-offset, 0);
}

void ScrollRectEx::StopJump() {
  ++_placings;
  _jump.Kill();
  _scrollRect->StopMovement();
}

void ScrollRectEx::SetToIndex(int index, int apartCount) {
  StopJump();
  // With 10 rows and viewCount 6, index 7 and apartCount 2 ask for row 5, but the objects start at
  // row 4 so that they cover rows 4 to 9.
  _index = ClampFirstRow(index - apartCount);
  SetDataCount(viewCount + _index);
  for (int i = 0; i < std::ssize(_itemList); ++i) _itemList[i]->SetIndex(_index + i);
  _content->SetAnchoredPosition(ContentPositionFor(index - apartCount));
}

void ScrollRectEx::SetIndexAnim(int index, int apartCount, Action callback, float animTime, Ease ease) {
  StopJump();
  const int first = ClampFirstRow(index - apartCount);
  // Long enough for both ends of the way, or the scroll view would pull the content back.
  SetDataCount(std::max(_dataCount, viewCount + first));

  const auto step = [this, from = _content->AnchoredPosition(),
                     to = ContentPositionFor(index - apartCount)](float t) {
    // Momentum left in the scroll view would pull against the tween.
    _scrollRect->StopMovement();
    _content->SetAnchoredPosition(Lerp(from, to, t));
    SetItemValueData();
  };
  // The caller hears of the arrival first; then the list takes its place and renumbers its rows once more. A
  // place that the callback gave the list (another jump, SetToIndex, a new count) stands instead, and the
  // renumbering leaves it as it is: it waits for that jump's end, and finds the other two laid out.
  const auto arrive = [this, first, callback] {
    const int placings = _placings;
    callback();
    if (_placings == placings) {
      _index = first;
      SetDataCount(viewCount + first);
    }
    OnValueChange(_scrollRect->NormalizedPosition());
  };
  _jump = Tweens::Number(this, 0, 1, animTime, step).Eased(ease).Unscaled().OnComplete({this, arrive});
}

Ref<ScrollRectItem> ScrollRectEx::GetScrollItemByIndex(int index) const {
  const auto found =
      std::ranges::find_if(_itemList, [index](const auto& item) { return item->Index() == index; });
  return found == _itemList.end() ? nullptr : *found;
}

void ScrollRectEx::UpdateItem() {
  for (const Ref<ScrollRectItem>& item : _itemList) item->CreateItem();
}

}  // namespace Pelagon
