/*
 * Shows a long list with only as many row objects as have been in sight at once. Each LateUpdate
 * works out which indices the viewport covers, marks the other rows as spare, and lets ShowRow
 * reuse those or clone the pattern for indices that have no row yet. SetCellCount only marks the
 * table as stale, and the next LateUpdate resizes the content and fills all visible rows anew.
 */
#include "engine/dormant/table_view.h"

#include <algorithm>
#include <utility>

#include "engine/scene/template.h"
#include "engine/widgets/graphic.h"

namespace Pelagon {
namespace {

constexpr int kSpare = -1;

}  // namespace

void UITableViewCell::OnPointerClick(UiEvent&) {
  if (_table) _table->onCellClick(_table, this);
}

void UITableViewCell::ReportPress(bool down) {
  if (_table) _table->onCellPress(_table, this, down);
}

void UITableView::Fields(FieldVisitor& field) {
  field("cell", _cell);
  field("cellCount", _cellCount);
}

void UITableView::OnCreate() {
  _view = Object()->GetComponent<ScrollView>();
  // The pattern is only cloned and never serves as a row, so it stays hidden.
  _cell->Object()->SetActive(false);
}

void UITableView::SetCellCount(int count) {
  _cellCount = std::max(count, 0);
  _stale = true;
}

void UITableView::LateUpdate() {
  SceneObject& content = *_view->Content();
  const SceneObject& viewport = *_view->Viewport();
  const float height = std::max(_cell->Object()->Size().y, 1.0f);
  // Cleared before any handler runs, so a SetCellCount from within onCellInit takes effect in the
  // next LateUpdate.
  const bool stale = std::exchange(_stale, false);
  if (stale) content.SetSize({content.Size().x, height * static_cast<float>(_cellCount)});

  const auto rowAt = [&](Vec2 inViewport) {
    // Counts rows down from the content's top edge. With rows 40 high and a viewport that covers
    // 100 to 300 below that edge, it gives 2.5 and 7.5, so first is 2, end is 8, and rows 2 to 7
    // are shown.
    return (content.LocalRect().Max().y - content.ToLocal(viewport.ToWorld(Vec3(inViewport, 0))).y) / height;
  };
  const int first = std::max(0, static_cast<int>(std::floor(rowAt(viewport.LocalRect().Max()))));
  const int end = std::min(_cellCount, static_cast<int>(std::ceil(rowAt(viewport.LocalRect().Min()))));

  // Rows are freed before new ones are shown, so that ShowRow can reuse them. They are hidden only
  // after that, which spares a reused row from being switched off and on.
  for (const Ref<UITableViewCell>& row : _rows) {
    if (stale || row->_index < first || row->_index >= end) row->_index = kSpare;
  }
  for (int index = first; index < end; ++index) {
    if (std::ranges::count(_rows, index, &UITableViewCell::_index) == 0) ShowRow(index);
  }
  for (const Ref<UITableViewCell>& row : _rows) {
    if (row->_index == kSpare) row->Object()->SetActive(false);
  }
}

void UITableView::ShowRow(int index) {
  const auto spare = std::ranges::find(_rows, kSpare, &UITableViewCell::_index);
  const Ref<UITableViewCell> row =
      spare != _rows.end()
          ? *spare
          : _rows.emplace_back(Clone(_cell->Object(), _view->Content())->GetComponent<UITableViewCell>());
  row->_table = this;
  row->_index = index;

  const Ref<SceneObject> object = row->Object();
  const float height = _cell->Object()->Size().y;
  RectLayout layout = _cell->Object()->Layout();
  // Anchor and pivot sit at the top, so y falls by one height for each index: row 3 of height 40
  // lies at -120.
  layout.anchorMin.y = layout.anchorMax.y = layout.pivot.y = 1;
  layout.sizeDelta.y = height;
  layout.anchoredPosition.y = -height * static_cast<float>(index);
  object->SetLayout(layout);
  object->SetActive(true);
  Graphic::CatchTouchesOn(object);
  onCellInit(this, row);
}

}  // namespace Pelagon
