/*
 * Shows the chosen option as a caption and, on a click, opens a scrolling list of the options
 * above a large blocker. The first Open has PrepareList make the blocker and listen to the
 * scrolling; PlaceList then sets the geometry, from which ShowRows works out the options in sight.
 * The rows are a small pool, handed out anew whenever the list scrolls. A click on one ends in
 * Choose, which closes the list and passes the index to SetValue.
 */
#include "engine/widgets/controls/dropdown.h"

#include "engine/host/host.h"
#include "engine/scene/template.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Pelagon {
namespace {

constexpr int kListOrder = 30000;
constexpr float kBlockerSize = 20000;  // covers the screen from anywhere on it

// A canvas that overrides its sorting escapes the order and the clip of those around it, but being
// nested it needs a Raycaster of its own to be touched.
void Lift(SceneObject& object, int order) {
  const Ref<Canvas> canvas = object.GetOrAddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
  object.GetOrAddComponent<Raycaster>();
}

void ShowOption(const Dropdown::Option& option, Ref<Text> label, Ref<Image> picture) {
  if (label) label->SetText(option.text);
  if (!picture) return;
  picture->SetSprite(option.sprite);
  picture->SetEnabled(option.sprite != nullptr);
}

template <class T>
Ref<T> PartOf(const SceneObject& row, std::string_view name) {
  const Ref<SceneObject> part = row.FindDescendant(name);
  return part ? part->GetComponent<T>() : nullptr;
}

}  // namespace

void Dropdown::Option::Fields(FieldVisitor& field) {
  field("text", text);
  field("sprite", sprite);
}

void Dropdown::Fields(FieldVisitor& field) {
  Selectable::Fields(field);
  field("options", _options);
  field("value", _value);
  field("label", _label);
  field("picture", _picture);
  field("list", _list);
  field("row", _row);
}

void Dropdown::OnCreate() {
  Selectable::OnCreate();
  ShowCaption();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

// A click on the blocker comes here too, as that is a child.
void Dropdown::OnPointerClick(UiEvent&) {
  if (_open) return Close();
  if (AcceptsInput()) Open();
}

void Dropdown::SetOptions(std::vector<Option> options) {
  Close();
  _options = std::move(options);
  SetValue(_value, Notify::No);
}

void Dropdown::SetValue(int index, Notify notify) {
  // With no options the upper bound is -1, and the outer max brings the index back to 0. Of 3
  // options, index 7 becomes 2.
  index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  const bool changed = std::exchange(_value, index) != index;
  ShowCaption();
  if (_open) ShowRows();
  if (changed && notify == Notify::Yes) onValueChanged.Raise(index);
}

void Dropdown::ShowCaption() {
  const bool known = _value >= 0 && _value < std::ssize(_options);
  ShowOption(known ? _options[_value] : Option(), _label, _picture);
}

void Dropdown::Open() {
  if (_open || _options.empty() || !IsLive()) return;
  // The blocker doubles as the mark that the list is prepared. PrepareList throws before making
  // it, so after a failure the list stays closed and the next Open tries again.
  if (!_blocker) PrepareList();
  _open = true;
  _blocker->SetActive(true);
  _list->Object()->SetActive(true);
  PlaceList();
  ShowRows();
}

void Dropdown::Close() {
  if (!std::exchange(_open, false)) return;
  if (_blocker) _blocker->SetActive(false);
  if (_list) _list->Object()->SetActive(false);
}

void Dropdown::PrepareList() {
  if (!_list || !_row || _row->Size().y <= 0)
    throw ContentError(Object()->PathName() + ": a drop-down needs a list, and a row with a height");
  _blocker = Scene::Create("blocker", Object());
  _blocker->SetSize(Vec2(kBlockerSize));
  Graphic::CatchTouchesOn(_blocker);
  Lift(*_blocker, kListOrder - 1);
  Lift(*_list->Object(), kListOrder);
  _listLayout = _list->Object()->Layout();
  _list->onValueChanged.Add(this, [this](Vec2) { ShowRows(); });
  _row->SetActive(false);
}

void Dropdown::PlaceList() {
  const Ref<SceneObject> list = _list->Object();
  const Ref<SceneObject> content = _list->Content();
  const float rowHeight = _row->Size().y;
  const float height = rowHeight * static_cast<float>(_options.size());
  content->SetLayout({.anchorMin{0, 1}, .anchorMax{1, 1}, .pivot{0.5f, 1}, .sizeDelta{0, height}});

  list->SetLayout(_listLayout);
  // Three rows of 80 in a viewport of 400 leave 160 to spare, and the lower edge rises by that
  // much.
  const float spare = std::max(_list->Viewport()->Size().y - height, 0.0f);
  list->SetOffsetMin(list->OffsetMin() + Vec2(0, spare));
  // It opens upwards when it would leave the screen and there is more room above.
  const bool inLowerHalf = ScreenRect(Object()).Center().y < CurrentHost().ScreenSize().y / 2;
  if (ScreenRect(list).y < 0 && inLowerHalf) {
    const float middle = list->LocalPosition().y + list->LocalRect().Center().y;
    // Mirrors the list's middle about that of the drop-down: with the latter at 0, a middle of
    // -200 goes to 200, a move of 400.
    const float mirrored = 2 * Object()->LocalRect().Center().y - middle;
    list->SetAnchoredPosition(list->AnchoredPosition() + Vec2(0, mirrored - middle));
  }

  const float viewHeight = _list->Viewport()->Size().y;
  // Brings the chosen row to the middle: index 5 with rows of 80 in a view of 400 gives 440 - 200
  // = 240. The next line keeps this between the two ends.
  const float centered = (static_cast<float>(_value) + 0.5f) * rowHeight - viewHeight / 2;
  content->SetAnchoredPosition({0, std::max(0.0f, std::min(centered, height - viewHeight))});
}

void Dropdown::ShowRows() {
  const float rowHeight = _row->Size().y;
  // One more than fits, as a scrolled view can cut a row at both ends: a height of 400 with rows
  // of 80 needs 6.
  const int inSight = static_cast<int>(std::ceil(_list->Viewport()->Size().y / rowHeight)) + 1;
  while (std::ssize(_rows) < inSight) {
    const std::size_t slot = _rows.size();
    const Ref<SceneObject> row = _rows.emplace_back(Row{Clone(_row, _list->Content())}).object;
    // Captures the slot and not the row, since a growing vector moves its elements. The option is
    // read at the click, when the row may have a new one.
    row->GetOrAddComponent<Button>()->onClick.Add(this, [this, slot] { Choose(_rows[slot].option); });
  }

  // An option keeps its row while it is in sight, so a press stays with it.
  const int first = std::max(0, static_cast<int>(_list->Content()->AnchoredPosition().y / rowHeight));
  const int count = static_cast<int>(_rows.size());
  for (int option = first; option < first + count; ++option) {
    // With 6 rows, options 3 to 8 use rows 3, 4, 5, 0, 1, 2. One step further only row 3 changes,
    // from option 3 to 9.
    Row& row = _rows[option % count];
    row.option = option;
    row.object->SetActive(option < std::ssize(_options));
    if (row.object->ActiveSelf()) ShowRow(*row.object, option);
  }
}

void Dropdown::ShowRow(SceneObject& row, int index) const {
  const float height = _row->Size().y;
  row.SetName("row" + std::to_string(index));
  row.SetLayout({.anchorMin{0, 1},
                 .anchorMax{1, 1},
                 .anchoredPosition{0, -(static_cast<float>(index) + 0.5f) * height},
                 .sizeDelta{0, height}});
  ShowOption(_options[index], PartOf<Text>(row, "rowLabel"), PartOf<Image>(row, "rowPicture"));
  if (const Ref<SceneObject> mark = row.FindDescendant("rowMark")) mark->SetActive(index == _value);
}

void Dropdown::Choose(int index) {
  // Closed first, so that SetValue doesn't refill the rows and listeners find the list shut.
  Close();
  SetValue(index);
}

}  // namespace Pelagon
