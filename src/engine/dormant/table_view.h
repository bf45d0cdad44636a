#pragma once

#include <vector>

#include "engine/widgets/controls/scroll_view.h"

namespace Pelagon {

class UITableView;

// One row of a table view. It passes its presses and clicks on to the table's handlers.
class UITableViewCell : public Component, public PressHandler, public ClickHandler {
 public:
  int Index() const { return _index; }  // -1 while it is spare

  void OnPointerDown(UiEvent&) override { ReportPress(true); }
  void OnPointerUp(UiEvent&) override { ReportPress(false); }
  void OnPointerClick(UiEvent&) override;

 private:
  friend class UITableView;

  void ReportPress(bool down);

  Ref<UITableView> _table;
  int _index = -1;
};

// Beside a vertical scroll view: a list of equal rows, of which only those in sight exist.
class UITableView : public Component {
 public:
  using CellHandler = Callback<void(Ref<UITableView>, Ref<UITableViewCell>)>;

  // cell (the pattern, a child of the content, which gives the rows their height), cellCount
  void Fields(FieldVisitor& field) override;

  int CellCount() const { return _cellCount; }
  // The rows in sight are filled anew, late in the frame.
  void SetCellCount(int count);

  CellHandler onCellInit;  // a row has come into sight: fill it for its index
  CellHandler onCellClick;
  Callback<void(Ref<UITableView>, Ref<UITableViewCell>, bool down)> onCellPress;

 protected:
  void OnCreate() override;

 private:
  void LateUpdate() override;
  void ShowRow(int index);

  Ref<UITableViewCell> _cell;
  int _cellCount = 0;
  Ref<ScrollView> _view;
  std::vector<Ref<UITableViewCell>> _rows;
  bool _stale = true;
};

}  // namespace Pelagon
