#pragma once

#include <optional>

#include "engine/widgets/text.h"
#include "ui/language/language_ctrl.h"

namespace Pelagon {

// Beside a MyText: the entry of the language table that it shows.
class TextInfo : public Component {
 public:
  void Fields(FieldVisitor& field) override;
  std::string ToString() const;

  std::string id;
  bool isLockFont = false;  // only SetText changes the text, not a change of language
  bool enableWrap = false;  // backslash-n breaks the line
  std::string arg0, arg1, arg2;
};

// A text that follows the language when it has a TextInfo, and is a plain one when it has none.
class MyText : public Text {
 public:
  // Shows an entry, with the arguments at {0} to {2}. Without an id it keeps the one that it has.
  using Text::SetText;
  void SetText(int id) { SetText("", "", "", id); }
  void SetText(std::string_view arg0, std::optional<int> id) { SetText(arg0, "", "", id); }
  void SetText(std::string_view arg0, std::string_view arg1, std::optional<int> id) {
    SetText(arg0, arg1, "", id);
  }
  void SetText(std::string_view arg0, std::string_view arg1, std::string_view arg2, std::optional<int> id);
  void SetFormatText(std::string_view arg0, std::optional<int> id = std::nullopt) { SetText(arg0, id); }
  void SetFormatText(std::string_view arg0, std::string_view arg1, std::optional<int> id = std::nullopt) {
    SetText(arg0, arg1, id);
  }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void SetFont();
  void ShowText();

  Ref<TextInfo> _textInfo;
};

// The type metrics of one language.
struct FontSettings {
  Language language = Language::Chinese;
  int fontSize = 0;
  float lineSpacing = 1;
  bool bestFit = false;
  int minSize = 0;
  int maxSize = 0;

  void Fields(FieldVisitor& field);
};

// Beside a MyText: gives it the metrics of the current language, once.
class FontAdapter : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("settings", settings); }

 protected:
  void OnCreate() override;

 private:
  std::vector<FontSettings> settings;
};

}  // namespace Pelagon
