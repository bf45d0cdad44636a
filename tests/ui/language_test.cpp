/*
 * Checks how the language table, the device's locale and the player's record decide which text,
 * font size and picture the UI shows. The fixture replaces the table in the device's content and
 * initialises the language controller with it. Tests then build texts from JSON, change the
 * language and look at the components, which are expected to follow on their own.
 */
#include "app/game_launcher.h"
#include "gameplay/record/player_mgr.h"
#include "support/ui_test.h"
#include "ui/language/my_image.h"
#include "ui/language/my_text.h"

namespace Pelagon {
namespace {

class Languages : public UiTest {
 protected:
  Languages() {
    // Set before Init, which reads the table. Entry 2 has its placeholders in reverse order, one
    // that is not a number, and a backslash followed by the letter n, which is not yet a line
    // break.
    host.content["JsonData/LanguageData.json"] = R"([
      {"Id": 1, "Chinese": "zh", "ChineseSimplified": "hans", "ChineseTraditional": "hant", "English": "en",
       "Japanese": "ja", "Korean": "ko", "Portuguese": "pt", "Spanish": "es"},
      {"Id": 2, "English": "{1} of {0}\\nleft {x}", "Spanish": "{1} de {0}"}])";
    language->Init();
  }

  Ref<MyText> TextWith(const std::string& components) {
    // The extra components are spliced in as text right after MyText, so a string that is not
    // empty has to start with a comma.
    return MakeUi(R"({"components": {"MyText": {"text": "plain"})" + components + "}}")
        ->GetComponent<MyText>();
  }

  Ref<LanguageCtrl> language = LanguageCtrl::Instance();
};

TEST_F(Languages, TheDeviceChoosesTheColumn) {
  using enum Language;
  // The part before the underscore is compared whole: "kok_IN" begins with "ko" and is still not
  // Korean. French is recognised but has no column in the table, so its text is the English one.
  // An empty locale gives English.
  const std::tuple<const char*, Language, const char*> cases[] = {{"zh", Chinese, "zh"},
                                                                  {"zh_CN", ChineseSimplified, "hans"},
                                                                  {"zh_TW", ChineseTraditional, "hant"},
                                                                  {"ja_JP", Japanese, "ja"},
                                                                  {"ko", Korean, "ko"},
                                                                  {"kok_IN", English, "en"},
                                                                  {"pt_BR", Portuguese, "pt"},
                                                                  {"es_MX", Spanish, "es"},
                                                                  {"fr_FR", French, "en"},
                                                                  {"", English, "en"}};
  for (const auto& [locale, expected, text] : cases) {
    host.locale = locale;
    language->Init();
    EXPECT_EQ(language->Language(), expected) << locale;
    EXPECT_EQ(language->GetLanguageById(1), text) << locale;
  }
}

TEST_F(Languages, WhatIsMissingIsLoggedAndEmpty) {
  EXPECT_EQ(language->GetLanguageById(9) + language->GetLanguageById("x") + language->GetLanguageById(""),
            "");
  EXPECT_EQ(log.Count("语言表没有9编号"), 1);
  // This shorter text also matches the line about 9, so of the other two lookups one is logged.
  EXPECT_EQ(log.Count("语言表没有"), 2);

  // The first table is not valid JSON and the second has the same id twice. Each must give a
  // single fault and not end the program.
  for (const char* table : {"[{", R"([{"Id": 1}, {"Id": 1}])"}) {
    host.content["JsonData/LanguageData.json"] = table;
    // Drops the loaded table, so that Init reads the new content.
    Assets::UnloadUnused();
    language->Init();
    EXPECT_EQ(log.TakeFaults().size(), 1u) << table;
  }
}

TEST_F(Languages, TextsFollowTheLanguageUnlessLockedOrPlain) {
  const auto plain = TextWith("");
  const auto locked = TextWith(R"(, "TextInfo": {"id": "1", "isLockFont": true})");
  const auto following = TextWith(R"(, "TextInfo": {"id": "1"})");
  EXPECT_EQ(following->GetText(), "en");
  language->SetLanguage(Language::Korean);
  EXPECT_EQ(following->GetText(), "ko");
  EXPECT_EQ(plain->GetText(), "plain");
  EXPECT_EQ(locked->GetText(), "plain");
  // The lock stops the automatic changes, not a text that is set by hand.
  locked->SetText(1);
  EXPECT_EQ(locked->GetText(), "ko");
}

TEST_F(Languages, ArgumentsAreInsertedOnceAndKeptUntilTheNextEntry) {
  const auto wrapping = TextWith(R"(, "TextInfo": {"id": "2", "enableWrap": true})");
  // The argument for {0} is itself "{1}" and must stay as it is: inserted text is not searched for
  // placeholders again. {x} is left alone, and enableWrap turns the backslash and n into a line
  // break.
  wrapping->SetFormatText("{1}", "3");
  EXPECT_EQ(wrapping->GetText(), "3 of {1}\nleft {x}");
  const auto text = TextWith("");
  // The arguments come first and the id last. Without enableWrap the backslash and n remain.
  text->SetText("5", "3", 2);
  EXPECT_EQ(text->GetText(), "3 of 5\\nleft {x}");
  language->SetLanguage(Language::Spanish);
  EXPECT_EQ(text->GetText(), "3 de 5");
  // Setting an entry without arguments forgets the old ones, so the placeholders become empty.
  text->SetText(2);
  EXPECT_EQ(text->GetText(), " de ");
}

TEST_F(Languages, AFontAdapterAppliesItsLanguageOnce) {
  const auto text = TextWith(R"(, "FontAdapter": {"settings": [{"language": "Korean", "fontSize": 11},
      {"language": "English", "fontSize": 22, "bestFit": true, "minSize": 5, "maxSize": 30}]})");
  language->SetLanguage(Language::Korean);
  // The English setting was applied when the text was made. The later change to Korean must leave
  // it at 22 and not make it 11.
  EXPECT_EQ(text->FontSize(), 22);
  EXPECT_TRUE(text->Style().bestFit && text->Style().maxSize == 30);
}

TEST_F(Languages, APictureFollowsTheRecordAndFallsBackToEnglish) {
  // The tables are loaded before the player's record is initialised.
  GameLauncher::InitTables();
  PlayerMgr& player = PlayerMgr::Instance();
  player.Init();
  const Ref<SceneObject> object =
      MakeUi(R"({"components": {"Image": {}, "MyImage": {"spriteName": "combo"}}})");
  const std::pair<int, std::string> cases[] = {{2, "Chinese"}, {4, "Japanese"}, {13, "English"}};
  for (const auto& [number, suffix] : cases) {
    player.OnPlayerLanguageChanged(number);
    const Asset<Sprite> sprite = object->GetComponent<Image>()->GetSprite();
    EXPECT_EQ(sprite->Path(), "Textures/Language/combo_" + suffix);
    EXPECT_EQ(object->Size(), sprite->Size());
  }
  // One line in total: Chinese and Japanese have pictures of their own, and the fall back to
  // English is what gets logged.
  EXPECT_EQ(log.Count("没有多语言图片："), 1);
}

}  // namespace
}  // namespace Pelagon
