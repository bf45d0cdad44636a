#pragma once

#include "engine/widgets/controls/selectable.h"

namespace Pelagon {

class Image;
class Text;

// One line of plain text that the player types. The host's text input is on only while it has the focus.
class InputField : public Selectable {
 public:
  void Fields(FieldVisitor& field) override;
  void OnPointerDown(UiEvent& event) override;
  void OnSelect(UiEvent&) override { SetFocused(AcceptsInput()); }
  void OnDeselect(UiEvent&) override { SetFocused(false); }
  void OnUpdateSelected(UiEvent& event) override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text, Notify notify = Notify::Yes);
  int CharacterLimit() const { return _characterLimit; }  // 0 is none
  void SetCharacterLimit(int limit);
  bool IsFocused() const { return _focused; }

  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void SetFocused(bool focused);
  void Edit(bool takesKeys);
  void Store(const std::u32string& characters, std::size_t caret, Notify notify);
  void Show();
  void ShowCaret(std::size_t place);

  std::string _text;
  int _characterLimit = 0;
  bool _masked = false;  // shows stars, for a password
  Ref<Text> _label;
  Ref<SceneObject> _placeholder;

  bool _focused = false;
  std::size_t _caret = 0;       // in characters
  std::size_t _firstShown = 0;  // a long text scrolls to keep the caret in sight
  std::string _composition;
  double _caretMovedAt = 0;
  Ref<Image> _caretMark;
};

}  // namespace Pelagon
