/*
 * Swaps a picture for the one that belongs to the player's language. The event of LanguageCtrl is
 * just the trigger; the language itself comes from PlayerRecordLanguage, so the record has to be
 * up to date before the event is raised.
 */
#include "ui/language/my_image.h"

#include "framework/logging/log_utility.h"
#include "ui/language/language_ctrl.h"

namespace Pelagon {
namespace {

// The three Chinese variants share one picture. A number outside the list gives an empty suffix,
// so that lookup ends in "_" and SetFont goes on to English.
std::string SuffixOf(int language) {
  constexpr std::array kSuffixes{"Chinese",  "Chinese", "Chinese",    "English",
                                 "Japanese", "Korean",  "Portuguese", "Spanish"};
  return language >= 0 && language < std::ssize(kSuffixes) ? kSuffixes[language] : "";
}

}  // namespace

void MyImage::Fields(FieldVisitor& field) {
  field("spriteName", _spriteName);
  field("selfImage", _selfImage);
}

void MyImage::OnCreate() {
  if (!_selfImage) _selfImage = Object()->GetComponent<Image>();
  if (const Ref<LanguageCtrl> language = LanguageCtrl::Instance()) {
    language->CurrentLanguageChageEvent.Add(this, &MyImage::SetFont);
  }
}

void MyImage::SetFont() {
  const std::string stem = "Textures/Language/" + _spriteName + "_";
  Asset<Sprite> sprite = GetLangIcon(stem + SuffixOf(PlayerRecordLanguage()));
  if (!sprite) sprite = GetLangIcon(stem + "English");
  // Reported as missing only when the English picture is lacking as well.
  if (!sprite) Assets::OnMissing().Raise(stem + "English");
  _selfImage->SetSprite(sprite);
  _selfImage->SetNativeSize();
}

Asset<Sprite> MyImage::GetLangIcon(std::string_view path) {
  // Find, not Load: a language without pictures of its own is no mistake of the content.
  Asset<Sprite> sprite = Assets::Find<Sprite>(path);
  if (!sprite) LogUtility::LogError("没有多语言图片：" + std::string(path));
  return sprite;
}

}  // namespace Pelagon
