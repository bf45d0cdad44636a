#pragma once

#include "ui/panels/ui_window.h"

namespace Pelagon {

class Dropdown;
class InputField;
class MyButton;

// Name, country, language, sound and vibration. Each change goes into the record at once.
class UISettingWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;

 private:
  void InitCountryDrop();
  void ShowSwitches();
  void OnMusicBtnClick();
  void OnVibrateBtnClick();
  void OnLanguageChanged(int index);
  void OnCountryChanged(int index);
  void OnNameChanged(const std::string& text);
  void OnCloseBtnClick();

  Ref<SceneObject> _bgRect, _bgImgRect;
  Ref<MyButton> _closeBtn, _musicBtn, _vibrateBtn;
  Ref<SceneObject> _onGo_music, _offGo_music;
  Ref<SceneObject> _onGo_music_other, _offGo_music_other;  // the vibration switch
  Ref<Dropdown> _languageDrop, _countryDrop;
  Ref<InputField> _nameInputField;
};

}  // namespace Pelagon
