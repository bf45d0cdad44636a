/*
 * Declares a drop-down whose caption and list come from its fields, while the blocker and the rows
 * are made when it is first opened.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/controls/selectable.h"

namespace Pelagon {

class Image;
class ScrollView;
class Text;

// One choice out of a list that opens above everything else. Only the rows in sight exist.
class Dropdown : public Selectable, public ClickHandler {
 public:
  struct Option {
    std::string text;
    Asset<Sprite> sprite;

    void Fields(FieldVisitor& field);
  };

  void Fields(FieldVisitor& field) override;
  void OnPointerClick(UiEvent& event) override;
  void OnCancel(UiEvent&) override { Close(); }

  const std::vector<Option>& Options() const { return _options; }
  void SetOptions(std::vector<Option> options);
  int GetValue() const { return _value; }
  void SetValue(int index, Notify notify = Notify::Yes);  // kept within the options

  bool IsOpen() const { return _open; }
  void Open();
  void Close();

  Signal<int> onValueChanged;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  struct Row {
    Ref<SceneObject> object;
    // Rewritten as rows are reused; a click reads it to know what was chosen.
    int option = 0;
  };

  void ShowCaption();
  void PrepareList();
  void PlaceList();
  void ShowRows();
  void ShowRow(SceneObject& row, int index) const;
  void Choose(int index);

  std::vector<Option> _options;
  int _value = 0;
  Ref<Text> _label;
  Ref<Image> _picture;
  Ref<ScrollView> _list;
  // The pattern that rows are cloned from, itself hidden from the first opening on.
  Ref<SceneObject> _row;

  bool _open = false;
  Ref<SceneObject> _blocker;
  // The list's layout before the first opening, from which PlaceList starts again each time.
  RectLayout _listLayout;
  std::vector<Row> _rows;
};

}  // namespace Pelagon
