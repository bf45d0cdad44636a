/*
 * Edits one line of text from the host's typed characters, keys and input method while the field
 * has the focus. OnUpdateSelected passes changes to Edit; Store keeps the result, has Show draw
 * the part that fits, then raises the signal. The text is kept as UTF-8 but edited as UTF-32, so
 * the caret and the scroll offset count characters, not bytes. Focus changes go through
 * SetFocused, which switches the host's text input along with them.
 */
#include "engine/widgets/controls/input_field.h"

#include <utf8.h>

#include "engine/core/frame.h"
#include "engine/host/host.h"
#include "engine/host/input.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Pelagon {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

// One line: control characters are left out.
std::u32string Characters(std::string_view text) {
  constexpr char32_t kDelete = 0x7f;
  // utf8to32 throws on malformed input, so bad sequences are replaced first.
  std::u32string characters = utf8::utf8to32(utf8::replace_invalid(std::string(text)));
  std::erase_if(characters, [](char32_t code) { return code < U' ' || code == kDelete; });
  return characters;
}

// Needs a caret no greater than the text's length, and keeps it so. At the ends the comparisons
// add or subtract 0, and Delete erases nothing.
void ApplyKey(Key key, std::u32string& characters, std::size_t& caret) {
  switch (key) {
    case Key::Backspace:
      if (caret > 0) characters.erase(--caret, 1);
      break;
    case Key::Delete: characters.erase(caret, 1); break;
    case Key::Left: caret -= caret > 0; break;
    case Key::Right: caret += caret < characters.size(); break;
    case Key::Home: caret = 0; break;
    case Key::End: caret = characters.size(); break;
    default: break;
  }
}

}  // namespace

void InputField::Fields(FieldVisitor& field) {
  Selectable::Fields(field);
  field("text", _text);
  field("characterLimit", _characterLimit);
  field("masked", _masked);
  field("label", _label);
  field("placeholder", _placeholder);
}

void InputField::OnCreate() {
  Selectable::OnCreate();
  SetText(_text, Notify::No);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  SetFocused(false);
}

void InputField::SetText(std::string_view text, Notify notify) {
  std::u32string characters = Characters(text);
  if (_characterLimit > 0) characters = characters.substr(0, _characterLimit);
  // Unchanged text keeps its caret, so a listener that writes the same text back doesn't send it
  // to the end.
  const bool same = utf8::utf32to8(characters) == _text;
  Store(characters, same ? std::min(_caret, characters.size()) : characters.size(), notify);
}

void InputField::SetCharacterLimit(int limit) {
  _characterLimit = limit;
  SetText(_text);
}

void InputField::Store(const std::u32string& characters, std::size_t caret, Notify notify) {
  const std::string text = utf8::utf32to8(characters);
  // Stored before the signal, which gets the local copy: a listener may call SetText without
  // altering the string it was handed.
  const bool changed = std::exchange(_text, text) != text;
  _caret = caret;
  Show();
  if (changed && notify == Notify::Yes) onValueChanged.Raise(text);
}

void InputField::SetFocused(bool focused) {
  // Repeated calls stop here, so onEndEdit is raised once for each loss of focus.
  if (std::exchange(_focused, focused) == focused) return;
  CurrentHost().SetTextInput(focused);
  _composition.clear();
  _caret = Characters(_text).size();
  Show();
  if (!focused) onEndEdit.Raise(std::string(_text));
}

void InputField::OnPointerDown(UiEvent& event) {
  Selectable::OnPointerDown(event);
  SetFocused(AcceptsInput());
  if (!_focused || !_label || !_composition.empty()) return;
  const TextLayout& glyphs = _label->Glyphs();
  const Caret& nearest = glyphs.CaretNear(ScreenToLocal(_label->Object(), event.position));
  // The label holds just the shown part, so its places count from _firstShown: place 2 with 4
  // characters scrolled away is caret 6.
  _caret = _firstShown + static_cast<std::size_t>(&nearest - glyphs.carets.data());
  Show();
}

void InputField::OnUpdateSelected(UiEvent&) {
  if (!AcceptsInput()) SetFocused(false);
  if (!_focused) return;
  // While the input method composes, the keys are its own.
  const bool composing = !_composition.empty();
  // This replaces _composition, so the state read above is still the previous one: an Enter that
  // ends a composition doesn't also end the editing.
  const bool compositionChanged = std::exchange(_composition, Input::Composition()) != Input::Composition();
  if (compositionChanged || !Input::TypedText().empty() || !Input::PressedKeys().empty()) Edit(!composing);
  if (_caretMark) {
    const bool lit = std::fmod(Time::UnscaledNow() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    _caretMark->SetEnabled(lit);
  }
}

void InputField::Edit(bool takesKeys) {
  std::u32string characters = Characters(_text);
  std::size_t caret = std::min(_caret, characters.size());
  for (const char32_t code : Characters(Input::TypedText())) {
    if (_characterLimit <= 0 || std::ssize(characters) < _characterLimit) characters.insert(caret++, 1, code);
  }
  if (takesKeys) {
    for (const Key key : Input::PressedKeys()) ApplyKey(key, characters, caret);
  }
  Store(characters, caret, Notify::Yes);
  // Comes after Store, so that onEndEdit carries the last change.
  if (takesKeys && (Input::WasPressed(Key::Enter) || Input::WasPressed(Key::Escape))) SetFocused(false);
}

void InputField::Show() {
  if (_placeholder) _placeholder->SetActive(_text.empty() && !_focused);
  if (!_label) return;
  TextStyle style = _label->Style();
  style.colorTags = style.wrap = style.bestFit = false;
  _label->SetStyle(style);

  std::u32string characters = Characters(_text);
  const std::u32string composing = Characters(_composition);
  const std::size_t insertion = std::min(_caret, characters.size());
  // The composition is drawn at the caret, but _text gets no part of it here.
  characters.insert(insertion, composing);
  if (_masked) characters.assign(characters.size(), U'*');
  const std::size_t caret = _focused ? insertion + composing.size() : 0;

  const Rect box = _label->Object()->LocalRect();
  const std::vector<Caret> places = LayOutText(utf8::utf32to8(characters), style, box).carets;
  const auto fits = [&](std::size_t from, std::size_t to) {
    return places.at(to).position.x - places.at(from).position.x <= box.width;
  };
  // With places 10 apart and a box of 100, a caret after 15 characters moves the start to 5. If
  // the text then shrinks to 12, the start goes back to 2, so that no room is left empty at the
  // end.
  _firstShown = std::min(_firstShown, caret);
  while (_firstShown < caret && !fits(_firstShown, caret)) ++_firstShown;
  while (_firstShown > 0 && fits(_firstShown - 1, characters.size())) --_firstShown;
  std::size_t end = caret;
  while (end < characters.size() && fits(_firstShown, end + 1)) ++end;
  _label->SetText(utf8::utf32to8(characters.substr(_firstShown, end - _firstShown)));
  ShowCaret(caret - _firstShown);
}

void InputField::ShowCaret(std::size_t place) {
  if (_focused && !_caretMark) _caretMark = Scene::Create("caret", _label->Object())->AddComponent<Image>();
  if (!_caretMark) return;
  const Ref<SceneObject> mark = _caretMark->Object();
  mark->SetActive(_focused);
  if (!_focused) return;
  const TextLayout& glyphs = _label->Glyphs();
  mark->SetSize({kCaretWidth, glyphs.fontSize});
  mark->SetLocalPosition(Vec3(glyphs.carets.at(place).position + Vec2(0, glyphs.lineHeight / 2), 0));
  _caretMark->SetTint(_label->Tint());
  // Restarts the blink, so the mark stays lit while the text is being changed.
  _caretMovedAt = Time::UnscaledNow();
}

}  // namespace Pelagon
