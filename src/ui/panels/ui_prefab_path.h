#pragma once

namespace Pelagon {

// The templates of the screens.
namespace UIPrefabPath {

inline constexpr char UI_CANVAS[] = "Prefabs/UI/UICanvas";
inline constexpr char UI_Blocker[] = "Prefabs/UI/UIBlocker";
inline constexpr char UI_StagePage[] = "Prefabs/UI/Vexel/UIStagePage";
inline constexpr char UI_StageWinWindow[] = "Prefabs/UI/Vexel/UIStageWinWindow";
inline constexpr char UI_MainPage[] = "Prefabs/UI/MainPage/UIMainPage_Merge";
inline constexpr char UI_GamePage[] = "Prefabs/UI/GamePage/UIGamePage";
inline constexpr char UI_SettingWindow[] = "Prefabs/UI/SettingWindow/UISettingWindow";
inline constexpr char UI_GameResultWindow[] = "Prefabs/UI/GameResultWindow/UIGameResultWindow";
inline constexpr char UI_GameResultWindow_Reward[] = "Prefabs/UI/GameResultWindow/UIGameResultWindow_Reward";
inline constexpr char UI_ResurgenceWindow[] = "Prefabs/UI/ResurgenceWindow/UIResurgenceWindow";
inline constexpr char UI_StartMotivateWindow[] = "Prefabs/UI/StartMotivateWindow/UIStartMotivateWindow";
inline constexpr char UI_RankingWindow[] = "Prefabs/UI/RankingWindow/UIRankingWindow";
inline constexpr char UI_ThemeWindow[] = "Prefabs/UI/ThemeWindow/UIThemeWindow";
inline constexpr char UI_NewThemePopup[] = "Prefabs/UI/ThemeWindow/UINewThemePopup";
inline constexpr char UI_PauseGameWindow[] = "Prefabs/UI/PauseGameWindow/UIPauseGameWindow";
inline constexpr char UI_NetworkWindow[] = "Prefabs/UI/NetworkWindow/UINetworkWindow";
inline constexpr char UI_CommentWindow[] = "Prefabs/UI/CommentWindow/UICommentWindow";
inline constexpr char UI_GuidePopup[] = "Prefabs/UI/GuidePopup/UIGuidePopup";
inline constexpr char UI_CongratulatePopup[] = "Prefabs/UI/CongratulatePopup/UICongratulatePopup";
inline constexpr char UI_FreeUpgradeWindow[] = "Prefabs/UI/SkinMade/UIFreeUpgradeWindow";
inline constexpr char UI_ExtraSkinWindow[] = "Prefabs/UI/SkinMade/UIExtraSkinWindow";
inline constexpr char UI_LuckBoxWindow[] = "Prefabs/UI/SkinMade/UILuckBoxWindow";
inline constexpr char UI_EggRainWindow[] = "Prefabs/UI/SkinMade/UIEggRainWindow";
inline constexpr char UI_BannerTipPopup[] = "Prefabs/UI/BannerTipPopup/UIBannerTipPopup";
inline constexpr char UI_OfflineWindow[] = "Prefabs/UI/OfflineWindow/UIOfflineWindow";
inline constexpr char UI_IncomeTimesWindow[] = "Prefabs/UI/IncomeTimesWindow/UIIncomeTimesWindow";
inline constexpr char UI_GameTargetWindow[] = "Prefabs/UI/GameTargetWindow/UIGameTargetWindow";

}  // namespace UIPrefabPath

// Names of scene objects.
namespace UIName {

inline constexpr char MainCamera[] = "MainCamera";
inline constexpr char UICanvas[] = "UICanvas";
inline constexpr char UIContent[] = "UIContent";
inline constexpr char UIBlocker[] = "UITopPage";
inline constexpr char UIMainPage[] = "UIMainPage";
inline constexpr char UIStagePage[] = "UIStagePage";
inline constexpr char UIStageWinWindow[] = "UIStageWinWindow";

}  // namespace UIName
}  // namespace Pelagon
