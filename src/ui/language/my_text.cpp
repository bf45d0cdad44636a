/*
 * Shows entries of the language table in text widgets and sets their type metrics. SetText stores
 * the id and arguments in a TextInfo, and ShowText builds the string from them, so a change of
 * language can build it again without the caller. FontAdapter works apart from this and applies
 * its metrics at creation.
 */
#include "ui/language/my_text.h"

namespace Pelagon {
namespace {

std::string WithLineBreaks(std::string text) {
  constexpr std::string_view kBreak = "\\n";
  // The search goes on from the new line break, which cannot be part of another match.
  for (std::size_t at = text.find(kBreak); at != std::string::npos; at = text.find(kBreak, at)) {
    text.replace(at, kBreak.size(), "\n");
  }
  return text;
}

}  // namespace

void TextInfo::Fields(FieldVisitor& field) {
  field("id", id);
  field("isLockFont", isLockFont);
  field("enableWrap", enableWrap);
  field("arg0", arg0);
  field("arg1", arg1);
  field("arg2", arg2);
}

std::string TextInfo::ToString() const {
  return "id:" + id + "  arg0:" + arg0 + "  arg1:" + arg1 + "  arg2:" + arg2;
}

void MyText::OnCreate() {
  Text::OnCreate();
  if (const Ref<LanguageCtrl> language = LanguageCtrl::Instance()) {
    language->CurrentLanguageChageEvent.Add(this, &MyText::SetFont);
  }
}

void MyText::OnEnable() {
  Text::OnEnable();
  SetFont();
}

void MyText::SetText(std::string_view arg0, std::string_view arg1, std::string_view arg2,
                     std::optional<int> id) {
  // Adding the component turns a plain text into one that follows the language.
  _textInfo = Object()->GetOrAddComponent<TextInfo>();
  if (id) _textInfo->id = std::to_string(*id);
  // All three are overwritten, so a call with fewer arguments clears the rest.
  _textInfo->arg0 = arg0;
  _textInfo->arg1 = arg1;
  _textInfo->arg2 = arg2;
  ShowText();
}

void MyText::SetFont() {
  if (!_textInfo) _textInfo = Object()->GetComponent<TextInfo>();
  if (_textInfo && !_textInfo->isLockFont) ShowText();
}

void MyText::ShowText() {
  const Ref<LanguageCtrl> language = LanguageCtrl::Instance();
  if (!language) return;
  std::string entry = language->GetLanguageById(_textInfo->id);
  // Breaks are made before the arguments go in, so a backslash-n inside an argument is shown as it
  // is.
  if (_textInfo->enableWrap) entry = WithLineBreaks(std::move(entry));
  SetText(FillArguments(entry, {_textInfo->arg0, _textInfo->arg1, _textInfo->arg2}));
}

void FontSettings::Fields(FieldVisitor& field) {
  field("language", language);
  field("fontSize", fontSize);
  field("lineSpacing", lineSpacing);
  field("bestFit", bestFit);
  field("minSize", minSize);
  field("maxSize", maxSize);
}

void FontAdapter::OnCreate() {
  const Ref<MyText> text = Object()->GetComponent<MyText>();
  const auto found =
      std::ranges::find(settings, LanguageCtrl::Instance()->Language(), &FontSettings::language);
  // A language without settings leaves the text's own style in place.
  if (!text || found == settings.end()) return;

  TextStyle style = text->Style();
  style.fontSize = static_cast<float>(found->fontSize);
  style.lineSpacing = found->lineSpacing;
  style.bestFit = found->bestFit;
  if (found->bestFit) {
    style.minSize = static_cast<float>(found->minSize);
    style.maxSize = static_cast<float>(found->maxSize);
  }
  text->SetStyle(style);
}

}  // namespace Pelagon
