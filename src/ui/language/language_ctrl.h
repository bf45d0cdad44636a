#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "framework/mono_singleton.h"

namespace Pelagon {

// Saves hold these numbers. Those after Spanish have no column of their own and read English.
// clang-format off
enum class Language {
  Chinese, ChineseSimplified, ChineseTraditional, English, Japanese, Korean, Portuguese, Spanish,
  German, Swedish, Danish, Thai, Arabic, French, Russian,
};

constexpr auto EnumNames(Language) {
  return std::array{
      "Chinese", "ChineseSimplified", "ChineseTraditional", "English", "Japanese", "Korean", "Portuguese", "Spanish",
      "German", "Swedish", "Danish", "Thai", "Arabic", "French", "Russian"};
}
// clang-format on

// One row of the language table.
struct LanguageData {
  int Id = 0;
  std::string Chinese, ChineseSimplified, ChineseTraditional, English, Japanese, Korean, Portuguese, Spanish;

  void Fields(FieldVisitor& field);
  const std::string& In(Language language) const;
};

using CurrentLanguageChage = Signal<>;

// The language table and the current language.
class LanguageCtrl : public MonoSingleton<LanguageCtrl> {
 public:
  // Reads the table and takes the device's language.
  void Init();

  Pelagon::Language Language() const { return _language; }
  void SetLanguage(Pelagon::Language language);

  // An id that the table lacks is logged and gives "".
  std::string GetLanguageById(int id) const;
  std::string GetLanguageById(std::string_view id) const;

  // Also when the same language is set again.
  CurrentLanguageChage CurrentLanguageChageEvent;

 private:
  void ReadFile();
  void SetLanguage();

  Pelagon::Language _language = Pelagon::Language::Chinese;
  std::map<int, LanguageData> _languageDic;
};

// Puts the arguments in at {0}, {1}, ...; any other brace stays as it is.
std::string FillArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

// The language number in the player's record, which the record's manager defines.
int PlayerRecordLanguage();

}  // namespace Pelagon
