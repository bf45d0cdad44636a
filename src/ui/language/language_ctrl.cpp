/*
 * Looks up texts by number in a table and gives them in the current language. Init reads the table
 * into a map and then derives the language from the device's locale; both steps raise
 * CurrentLanguageChageEvent, so that listeners fetch their texts again. A lookup goes from the id
 * to its row and from there to one column. FillArguments uses none of this state and works on a
 * text already fetched.
 */
#include "ui/language/language_ctrl.h"

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "framework/assets/json_serializer_api.h"
#include "framework/text/number_text.h"

namespace Pelagon {
namespace {

constexpr std::string_view kTablePath = "JsonData/LanguageData";

Language LanguageOfLocale(std::string_view locale) {
  using enum Language;
  // The first match counts, so regions and scripts come before the bare language.
  constexpr std::pair<std::string_view, Language> kLocales[] = {{"zh_Hant", ChineseTraditional},
                                                                {"zh_TW", ChineseTraditional},
                                                                {"zh_HK", ChineseTraditional},
                                                                {"zh_MO", ChineseTraditional},
                                                                {"zh_Hans", ChineseSimplified},
                                                                {"zh_CN", ChineseSimplified},
                                                                {"zh_SG", ChineseSimplified},
                                                                {"zh", Chinese},
                                                                {"ar", Arabic},
                                                                {"da", Danish},
                                                                {"fr", French},
                                                                {"de", German},
                                                                {"ja", Japanese},
                                                                {"ko", Korean},
                                                                {"pt", Portuguese},
                                                                {"ru", Russian},
                                                                {"es", Spanish},
                                                                {"sv", Swedish},
                                                                {"th", Thai}};
  for (const auto& [code, language] : kLocales) {
    // The underscore keeps a code from matching a longer word: "de_AT" is German, "den" is not.
    // The index stays in range because a locale that starts with the code without being equal to
    // it is longer.
    if (locale == code || (locale.starts_with(code) && locale[code.size()] == '_')) return language;
  }
  return English;
}

// Also receives ids that are not numbers, so the report carries the id as it was written.
std::string MissingEntry(const std::string& id) {
  Log::Error("语言表没有" + id + "编号");
  Assets::OnMissing().Raise(std::string(kTablePath) + "#" + id);
  return "";
}

}  // namespace

void LanguageData::Fields(FieldVisitor& field) {
  field("Id", Id);
  field("Chinese", Chinese);
  field("ChineseSimplified", ChineseSimplified);
  field("ChineseTraditional", ChineseTraditional);
  field("English", English);
  field("Japanese", Japanese);
  field("Korean", Korean);
  field("Portuguese", Portuguese);
  field("Spanish", Spanish);
}

const std::string& LanguageData::In(Language language) const {
  const std::array columns{
      &Chinese, &ChineseSimplified, &ChineseTraditional, &English, &Japanese, &Korean, &Portuguese, &Spanish};
  // German is 8 and there are 8 columns, so it and the languages after it read English. A negative
  // number turns into a huge index and does the same.
  const auto index = static_cast<std::size_t>(language);
  return index < columns.size() ? *columns[index] : English;
}

void LanguageCtrl::Init() {
  ReadFile();
  SetLanguage();
}

void LanguageCtrl::ReadFile() {
  _languageDic.clear();
  // A broken table is a fault of the content, but the game can be played without texts.
  try {
    for (const LanguageData& row : JsonSerializerAPI::ReadTable<LanguageData>(kTablePath)) {
      // emplace leaves an existing entry alone, so the first of two rows with one id wins and the
      // later one is only logged.
      if (_languageDic.emplace(row.Id, row).second) continue;
      Log::Fault(std::string(kTablePath) + ": two rows have the id " + std::to_string(row.Id));
    }
  } catch (const std::runtime_error& error) {
    Log::Fault(std::string(kTablePath) + ": " + error.what());
  }
  // Raised after a failed read too, because the old rows are gone by then.
  CurrentLanguageChageEvent.Raise();
}

void LanguageCtrl::SetLanguage() { SetLanguage(LanguageOfLocale(CurrentHost().Locale())); }

void LanguageCtrl::SetLanguage(Pelagon::Language language) {
  _language = language;
  CurrentLanguageChageEvent.Raise();
}

std::string LanguageCtrl::GetLanguageById(int id) const {
  const auto found = _languageDic.find(id);
  return found == _languageDic.end() ? MissingEntry(std::to_string(id)) : found->second.In(_language);
}

// An empty id means no entry and is not reported, unlike an id that fails to parse.
std::string LanguageCtrl::GetLanguageById(std::string_view id) const {
  if (id.empty()) return "";
  const std::optional<int> number = ParseNumber<int>(id);
  return number ? GetLanguageById(*number) : MissingEntry(std::string(id));
}

std::string FillArguments(std::string_view text, std::initializer_list<std::string_view> arguments) {
  // One pass, so that braces inside an argument (a player's name) are left alone.
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A placeholder is exactly three characters, so "{10}" is copied unchanged.
    const bool braced = text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}';
    // Anything that is no valid number fails the comparison below: -1 and characters before '0'
    // become huge when unsigned. With two arguments "{1}" gives 1 and is replaced, while "{2}"
    // stays in the text.
    const auto number = static_cast<std::size_t>(braced ? text[i + 1] - '0' : -1);
    if (number < arguments.size()) {
      filled += arguments.begin()[number];
      // Together with the loop's own step this passes all three characters.
      i += 2;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace Pelagon
