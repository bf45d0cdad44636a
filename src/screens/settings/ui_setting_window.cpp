/*
 * Connects the controls of the settings window to the player's record. InitWindow copies the
 * record into the controls without raising their change events. From then on each control's
 * handler writes its own change straight back, so there is no confirm step and closing saves
 * nothing. The two switches are redrawn from the record after each tap and keep no state of their
 * own.
 */
#include "screens/settings/ui_setting_window.h"

#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/input_field.h"
#include "framework/assets/asset_helper.h"
#include "framework/text/tools_util.h"
#include "gameplay/record/player_mgr.h"
#include "platform/audio_ctrl.h"
#include "screens/common/spring_open.h"
#include "ui/language/language_ctrl.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {
namespace {

// The limit handed to GetSubString when a typed name is cut.
constexpr int kNameWidth = 10;

}  // namespace

void UISettingWindow::Fields(FieldVisitor& field) {
  field("bgRect", _bgRect);
  field("bgImgRect", _bgImgRect);
  field("closeBtn", _closeBtn);
  field("musicBtn", _musicBtn);
  field("onGo_music", _onGo_music);
  field("offGo_music", _offGo_music);
  field("vibrateBtn", _vibrateBtn);
  field("onGo_music_other", _onGo_music_other);
  field("offGo_music_other", _offGo_music_other);
  field("languageDrop", _languageDrop);
  field("countryDrop", _countryDrop);
  field("nameInputField", _nameInputField);
}

void UISettingWindow::OnCreate() {
  AddSpringOpen(*this, _bgImgRect);
  _closeBtn->onClick.Add(this, &UISettingWindow::OnCloseBtnClick);
  _musicBtn->onClick.Add(this, &UISettingWindow::OnMusicBtnClick);
  _vibrateBtn->onClick.Add(this, &UISettingWindow::OnVibrateBtnClick);
  _languageDrop->onValueChanged.Add(this, &UISettingWindow::OnLanguageChanged);
  _countryDrop->onValueChanged.Add(this, &UISettingWindow::OnCountryChanged);
  _nameInputField->onValueChanged.Add(this, &UISettingWindow::OnNameChanged);
}

// The country options must be in place before a country is selected, so InitCountryDrop comes
// before the SetValue calls.
void UISettingWindow::InitWindow(const std::any&) {
  const PlayerMgr& player = PlayerMgr::Instance();
  InitCountryDrop();
  ShowSwitches();
  // Silently: just looking must not replace a language that the list lacks, or cut a name a second time.
  const int language = player.CurrentLanguage();
  const bool isListed = language >= 0 && language < std::ssize(_languageDrop->Options());
  // With 3 options, a stored 5 is shown as English, while the record keeps its 5 until the player
  // picks something.
  _languageDrop->SetValue(isListed ? language : static_cast<int>(Language::English), Notify::No);
  _countryDrop->SetValue(player.CurrentCountry(), Notify::No);
  _nameInputField->SetText(player.PlayerName(), Notify::No);
}

// The position in the list is the country's number. OnCountryChanged hands the index on unchanged,
// so sorting or skipping entries here would store the wrong country.
void UISettingWindow::InitCountryDrop() {
  std::vector<Dropdown::Option> countries;
  for (int i = 0; i < kCountryCount; ++i)
    countries.push_back({std::to_string(i), AssetHelper::GetCountry(i)});
  _countryDrop->SetOptions(std::move(countries));
}

// Each switch is a pair of objects of which exactly one is active.
void UISettingWindow::ShowSwitches() {
  const PlayerMgr& player = PlayerMgr::Instance();
  _onGo_music->SetActive(player.IsVolumePlay());
  _offGo_music->SetActive(!player.IsVolumePlay());
  _onGo_music_other->SetActive(player.IsVibrate());
  _offGo_music_other->SetActive(!player.IsVibrate());
}

void UISettingWindow::OnMusicBtnClick() {
  PlayerMgr& player = PlayerMgr::Instance();
  player.SetIsVolumePlay(!player.IsVolumePlay());
  ShowSwitches();
  // The value is read back after the flip, so the sound follows what the record now holds.
  AudioCtrl::Instance().SwitchAudioListener(player.IsVolumePlay());
}

void UISettingWindow::OnVibrateBtnClick() {
  PlayerMgr& player = PlayerMgr::Instance();
  player.SetIsVibrate(!player.IsVibrate());
  ShowSwitches();
}

// The index is used as the language number itself, the same number that InitWindow selects by.
void UISettingWindow::OnLanguageChanged(int index) { PlayerMgr::Instance().OnPlayerLanguageChanged(index); }

void UISettingWindow::OnCountryChanged(int index) {
  PlayerMgr::Instance().OnPlayerCountryChanged(index);
  PlayerMgr::Instance().OnCountryChanged(index);
}

// Runs on a change of the field's text. The cut comes first, so both calls get the same shortened
// name.
void UISettingWindow::OnNameChanged(const std::string& text) {
  const std::string name = ToolsUtil::GetSubString(text, kNameWidth);
  PlayerMgr::Instance().SetPlayerName(name);
  PlayerMgr::Instance().OnPlayerNameChanged(name);
}

void UISettingWindow::OnCloseBtnClick() { UIController::Instance()->CloseWindowByType<UISettingWindow>(); }

}  // namespace Pelagon
