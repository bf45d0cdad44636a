/*
 * Turns an event type into the text of its enumerator, for people to read.
 * EventDispatcher::TriggerEvent puts it into the line it logs when a handler throws: if a handler
 * of Event_Game_Start throws "bad", the line reads "TriggerEvent Event_Game_Start error: bad".
 */
#include "framework/event_type.h"

namespace Pelagon {

// The views point at string literals, which live as long as the program, so a caller may keep the
// result without copying it. Nothing is allocated, and the function depends on no other state.
std::string_view EventName(EnumEventType type) {
  using enum EnumEventType;
  // There is no default case, so a compiler that checks switches over enums can warn when a new
  // enumerator has no line here. Add the case together with the enumerator. Two enumerators with
  // the same value would not compile, because their cases would clash.
  switch (type) {
    // A real enumerator with its own text, so it can be told apart from the "?" of an unknown
    // value.
    case None: return "None";
    case Event_Player_Money: return "Event_Player_Money";
    case Event_Player_Diamond: return "Event_Player_Diamond";
    case Event_Game_Start: return "Event_Game_Start";
    case Event_Game_End: return "Event_Game_End";
    case Event_Player_ScoreChange: return "Event_Player_ScoreChange";
    case Event_Player_ClearScreenPropChange: return "Event_Player_ClearScreenPropChange";
    case Event_Player_LevelUpPropPayload: return "Event_Player_LevelUpPropPayload";
    case Event_Player_LevelUpPropExpiry: return "Event_Player_LevelUpPropExpiry";
    case Event_Player_CurrentComboChange: return "Event_Player_CurrentComboChange";
    case Event_Player_LvChange: return "Event_Player_LvChange";
    case Event_Player_CollectProp: return "Event_Player_CollectProp";
    case Event_Player_PropReset: return "Event_Player_PropReset";
    case Event_Player_RemoveProp: return "Event_Player_RemoveProp";
    case Event_Player_KillCountChange: return "Event_Player_KillCountChange";
    case Event_Player_Hurt: return "Event_Player_Hurt";
    case Event_Player_TotalExpChange: return "Event_Player_TotalExpChange";
    case Event_AI_Death: return "Event_AI_Death";
    case Event_Game_FishTideStart: return "Event_Game_FishTideStart";
    case Event_Game_FishTideUpdate: return "Event_Game_FishTideUpdate";
    case Event_Game_FishTideEnd: return "Event_Game_FishTideEnd";
    case Event_Game_FishSpeedUp: return "Event_Game_FishSpeedUp";
    case Event_Game_StartEndGame: return "Event_Game_StartEndGame";
    case Event_Game_EndGameTimeChange: return "Event_Game_EndGameTimeChange";
    case Event_Game_EndGameTimerEnd: return "Event_Game_EndGameTimerEnd";
    case Event_GamePage_ItemAnimation: return "Event_GamePage_ItemAnimation";
    case Event_ResultWindow_AnimEnd: return "Event_ResultWindow_AnimEnd";
    case Event_StartMotivateWindow_AnimEnd: return "Event_StartMotivateWindow_AnimEnd";
    case Event_ThemeWindow_ItemClick: return "Event_ThemeWindow_ItemClick";
    case Event_ThemeWindow_ChooseItem: return "Event_ThemeWindow_ChooseItem";
    case Event_MainPage_AnimCharacterDeath: return "Event_MainPage_AnimCharacterDeath";
    case Event_MainPage_CreateAnimCharacterDeathFx: return "Event_MainPage_CreateAnimCharacterDeathFx";
    case Event_MulIncome_Start: return "Event_MulIncome_Start";
    case Event_MulIncome_End: return "Event_MulIncome_End";
    case Event_MulIncome_Update: return "Event_MulIncome_Update";
    // This name and the next two differ by a few letters but belong to separate events; check the
    // whole name when adding a listener.
    case Event_Player_SkinLvUp: return "Event_Player_SkinLvUp";
    case Event_Player_SkinLv: return "Event_Player_SkinLv";
    case Event_Player_CurrentSkinLv: return "Event_Player_CurrentSkinLv";
    case Event_Player_ChangeTheme: return "Event_Player_ChangeTheme";
    case Event_TraySkin_Update: return "Event_TraySkin_Update";
    case Event_Player_Income: return "Event_Player_Income";
    case Event_Skin_Upgrade: return "Event_Skin_Upgrade";
    case Event_Skin_Create: return "Event_Skin_Create";
    case Event_Skin_SmallUpgrade: return "Event_Skin_SmallUpgrade";
    case Event_Compound_End: return "Event_Compound_End";
    case Event_SkinMade_FreeUpgrade_OnClick: return "Event_SkinMade_FreeUpgrade_OnClick";
    case Event_SkinMade_ExtraGain: return "Event_SkinMade_ExtraGain";
    case Event_SkinMade_EggRainShow: return "Event_SkinMade_EggRainShow";
    case Event_SkinMade_EggRainBegin: return "Event_SkinMade_EggRainBegin";
    case Event_SkinMade_EggRainEnd: return "Event_SkinMade_EggRainEnd";
    case Event_SkinMade_LuckBoxShow: return "Event_SkinMade_LuckBoxShow";
    case Event_SkinMade_LuckBoxBegin: return "Event_SkinMade_LuckBoxBegin";
    case Event_SkinMade_LuckBoxEnd: return "Event_SkinMade_LuckBoxEnd";
    case Event_SupplyEgg_Update: return "Event_SupplyEgg_Update";
    case Event_AdsShop_Update: return "Event_AdsShop_Update";
    // Distinct from Event_SkinMade_EggRainEnd above: a listener of one does not hear the other.
    case Event_SkinMade_OnEggRainEnd: return "Event_SkinMade_OnEggRainEnd";
    case Event_Guide_Register: return "Event_Guide_Register";
    case Event_Guide_GuideComplete: return "Event_Guide_GuideComplete";
    case Event_Guide_StepStart: return "Event_Guide_StepStart";
    case Event_Guide_StepComplete: return "Event_Guide_StepComplete";
    case Event_GuideConfig_StartSupplyEgg: return "Event_GuideConfig_StartSupplyEgg";
    case Event_Guide_SetLayer: return "Event_Guide_SetLayer";
    // The text repeats the enumerator's spelling letter for letter, so a search for a logged name
    // also finds the code that uses it.
    case Event_Guide_MainPageMearge: return "Event_Guide_MainPageMearge";
    case Event_SkinModel_TouchBegan: return "Event_SkinModel_TouchBegan";
    case Event_SkinModel_TouchEnd: return "Event_SkinModel_TouchEnd";
    case Event_SkinModel_TouchIsTrash: return "Event_SkinModel_TouchIsTrash";
    case Event_Ads_ShowRewarded: return "Event_Ads_ShowRewarded";
    // An enumerator like the others as far as the switch is concerned, so it has a case too.
    case EventTypeEnd: return "EventTypeEnd";
  }
  // Reached by a value that matches no case, such as an integer cast to the enum. The caller still
  // gets printable text.
  return "?";
}

}  // namespace Pelagon
