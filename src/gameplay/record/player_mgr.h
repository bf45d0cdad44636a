#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/callback.h"
#include "engine/io/save_store.h"
#include "framework/event_type.h"
#include "framework/singleton.h"
#include "gameplay/record/player.h"
#include "gameplay/tables/game_stage_mgr.h"

namespace Pelagon {

enum class CoinType { money = 1, diamond = 2 };

// A game's fish eaten, as fragments of the bar that unlocks the machine theme.
struct GameFragments {
  int before = 0;
  int after = 0;       // at most the bar's length
  int debt = -1;       // what credits them; -1 when none is owed
  int themeDebt = -1;  // what opens the machine theme, owed only when they fill the bar

  bool Gathering() const { return debt >= 0; }  // the bar was filling when the game ended
  bool FillTheBar() const { return themeDebt >= 0; }
};

// The only way into the player's record. Money, board and levels are those of the current theme.
class PlayerMgr : public Singleton<PlayerMgr> {
 public:
  // Loading and saving. Init needs the settings and the tables.
  void Init() override;
  bool IsLoaded() const { return _player.has_value(); }
  // Writes the record as it will be once all that is owed is paid; the live game stays as it is.
  void RecordPlayer();
  void UpdateLoginTime();
  // All of it, to look at.
  const Player& Record() const { return _player.value(); }

  // Profile and settings.
  const std::string& PlayerName() const { return Record().playerName; }
  void SetPlayerName(const std::string& name);
  int CurrentLanguage() const { return Record().language; }
  void OnPlayerLanguageChanged(int languageType);
  int CurrentCountry() const { return Record().country; }
  void OnPlayerCountryChanged(int country) { Edit().country = country; }
  bool IsVolumePlay() const { return Record().volumePlay; }
  void SetIsVolumePlay(bool value) { Edit().volumePlay = value; }
  bool IsVibrate() const { return Record().vibrate; }
  void SetIsVibrate(bool value) { Edit().vibrate = value; }

  // Counters.
  int TotalGameCount() const { return Record().totalGameCount; }
  void SetTotalGameCount(int value) { Edit().totalGameCount = value; }
  int TodayUpgradeTimes() const { return Record().todayUpgradeTimes; }
  void SetTodayUpgradeTimes(int value) { Edit().todayUpgradeTimes = value; }
  int ShowCommentTimes() const { return Record().showCommentTimes; }
  void SetShowCommentTimes(int value) { Edit().showCommentTimes = value; }
  int NextThemeVedioCount() const { return Record().nextThemeVedioCount; }
  void SetNextThemeVedioCount(int value) { Edit().nextThemeVedioCount = value; }
  int NextThemeSuiPianCount() const { return Record().nextThemeSuiPianCount; }
  void SetNextThemeSuiPianCount(int value) { Edit().nextThemeSuiPianCount = value; }
  int UnannouncedStage() const { return Record().unannouncedStage; }
  void OnThemeAnnounced() { Edit().unannouncedStage = 0; }
  int TotalCombineSkin() const { return Record().totalCombineSkin; }
  void SetTotalCombineSkin(int value) { Edit().totalCombineSkin = value; }
  bool ShouldShowComment() const;

  // The unfinished game.
  bool LastGameEnd() const { return Record().lastGameEnd; }
  void SetLastGameEnd(bool value) { Edit().lastGameEnd = value; }
  int LastGameRestTime() const { return Record().lastGameRestTime; }
  void SetLastGameRestTime(int value) { Edit().lastGameRestTime = value; }
  int LastGameTotalExp() const { return Record().lastGameTotalExp; }
  void SetLastGameTotalExp(int value) { Edit().lastGameTotalExp = value; }
  int LastGameKillCount() const { return Record().lastGameKillCount; }
  void SetLastGameKillCount(int value) { Edit().lastGameKillCount = value; }
  int LastGameScore() const { return Record().lastGameScore; }
  void SetLastGameScore(int value) { Edit().lastGameScore = value; }
  int LastGameRestHealth() const { return Record().lastGameRestHealth; }
  void SetLastGameRestHealth(int value) { Edit().lastGameRestHealth = value; }
  int LastGameRebornCount() const { return Record().lastGameRebornCount; }
  void SetLastGameRebornCount(int value) { Edit().lastGameRebornCount = value; }
  void OnGameEnd();
  GameFragments OweGameFragments(int killCount);

  // Tutorial.
  const std::vector<int>& CompleteGuideList() const { return Record().completeGuideList; }
  void SetCompleteGuideList(std::vector<int> ids) { Edit().completeGuideList = std::move(ids); }
  bool IsGuideComplete(int guideId) const;
  void CompleteGuide(int guideId);
  bool CompleteEggGuide() const;

  // Purse and diamonds. A theme's purse is made, with the starting money, at its first use.
  Long2 Money() { return Purse(); }
  Long2 Diamond() const { return Record().diamond; }
  bool IsEnoughCoin(CoinType coinType, Long2 cost);
  void AddCoin(CoinType coinType, Long2 price);
  void CutCoin(CoinType coinType, Long2 price);
  void AddMoney(Long2 income);
  void AddMoney(const std::string& incomeStr);
  void CutMoney(Long2 price);
  void AddDiamond(Long2 income);
  void CutDiamond(Long2 price);

  // What the player has taken while its show still runs: coins in flight, a game's fragments and the theme
  // that they open. Each is a change of the record that the live game gets once, from Pay, when the show
  // lands. Until then only the record that leaving the game writes holds it, so that a quit or a kill loses
  // none and the screen doesn't change on the way out.
  int OweCoin(CoinType coinType, Long2 amount);  // to the purse of the theme shown now
  void Pay(int debt);                            // nothing for one that has been paid

  // Themes. The paths are folders and end in a slash.
  int CurrentStage() const { return Record().currentStage; }
  void SetCurrentStage(int stage);  // throws ContentError, and changes nothing, for one that the tables lack
  const GameStageConfig& CurrentStageConfig() const { return _currentStageConfig; }
  const CharacterResourceConfig& CurrentResourceConfig() const { return _currentResourceConfig; }
  const std::string& CharacterResourcePath() const { return _characterResourcePath; }
  const std::string& CharacterTexturePath() const { return _characterTexturePath; }
  const std::string& CharacterSpinePath() const { return _characterSpinePath; }
  const std::string& CharacterAnimResourcePath() const { return _characterAnimResourcePath; }
  const std::string& UISpritePath() const { return _uiSpritePath; }
  bool IsStageUnlock(int stageId) const;
  void UnlockStage(int stageId);
  int GetNextLockStage() const;  // -1 when there is none

  // Ranking.
  const std::vector<RankingRoleData>& ScoreRankingDatas() const { return Record().scoreRankingDatas; }
  void SetScoreRankingDatas(std::vector<RankingRoleData> list) { Edit().scoreRankingDatas = std::move(list); }
  const RankingRoleData& LastPlayerScore() const { return Record().lastPlayerScore; }
  void SetLastPlayerScore(const RankingRoleData& entry) { Edit().lastPlayerScore = entry; }
  int LastPlayerScoreIndex() const { return Record().lastPlayerScoreIndex; }
  void SetLastPlayerScoreIndex(int index) { Edit().lastPlayerScoreIndex = index; }
  void SetRankingListName();
  void OnPlayerScoreChanged(int score);
  void OnPlayerNameChanged(const std::string& changeName);
  void OnCountryChanged(int country);

  // Board and levels. A theme's entries are made at their first read.
  int MaxSkinLv();
  void SetMaxSkinLv(int lv) { Edit().themeMaxSkinLv[CurrentStage()] = lv; }
  int CurrentSkinLv();
  void SetCurrentSkinLv(int lv) { Edit().themeCurrentSkinLv[CurrentStage()] = lv; }
  TrayRows& TraySkins() { return Edit().themeTraySkins[CurrentStage()]; }
  void SetTraySkins(TrayRows rows) { TraySkins() = std::move(rows); }
  std::map<int, PlayerSkinMode>& PlayerSkinDic() { return Edit().themePlayerSkinDic[CurrentStage()]; }
  void SetPlayerSkinDic(std::map<int, PlayerSkinMode> skins) { PlayerSkinDic() = std::move(skins); }
  const PlayerSkinMode* GetPlayerSkin(int lv);
  WaitingSkins& Waiting() { return Edit().themeWaitingSkins[CurrentStage()]; }
  Vec2i GetFreeTray();                                           // row and column; both -1 on a full board
  bool IsMoreThanTwoSkinModel();                                 // two or more skins of level 1
  void ChangeTraySkin(TraySkinType type, int lv, int x, int y);  // row x, column y
  // The same without Event_TraySkin_Update, whose handlers place waiting rewards through this.
  bool PlaceTraySkin(TraySkinType type, int lv, int x, int y);
  void BuySkinCount(int skinLv, int count);
  int UpgradeMaxHexSkinLv(int lv);  // 1 when that is a new highest level, else 0
  void BuySkinLv();
  void ChangeCurrentSkin(int lv);
  void GainMoneyHint() {}

  // Income.
  Long2 IncomePerSecond() const { return _incomePerSecond; }
  Long2 GetSingleSkinModelIncome(int skinLv) const;
  Long2 GetTotalIncome() const;  // one payout, before the multiplier
  void AddTotalIncome();
  int GetMulIncomeRestTime() const { return Record().mulIncomeRestTime; }
  void StartMulIncome(int restTime);  // negative for the full length
  void CutMulIncomeRestTime(int second);
  int GetOfflineTime() const;
  bool ShouldShowOffline() const;
  Long2 GetOfflineIncome() const;

 private:
  using RecordChange = std::function<void(Player&)>;
  // A debt changes the record, then tells the live game what changed.
  struct Debt {
    RecordChange change;
    Action told;
  };

  Player& Edit() { return _player.value(); }
  void ReadFile();
  void CreatePlayer();
  void WriteFile(const Player& record);
  int Owe(RecordChange change, Action told = nullptr);
  Player Settled() const;
  void OnStageChanged();
  void ReportUnlock() const;
  void OnMechThemeOpened();
  void SetDefaultLanguage();
  void SetLocalLanguage();
  Long2& Purse();
  void InitStageConfig() { UpdateStageConfig(); }
  void UpdateStageConfig();
  void UpdatePlayerListData();
  RankingRoleData* FindOwnEntry();
  void SetIncomePerSecond();

  std::map<int, Debt> _debts;
  int _lastDebt = 0;
  Long2 _incomePerSecond;
  float _incomeTimes = 1;
  GameStageConfig _currentStageConfig;
  CharacterResourceConfig _currentResourceConfig;
  std::string _characterResourcePath;
  std::string _characterTexturePath;
  std::string _characterSpinePath;
  std::string _characterAnimResourcePath;
  std::string _uiSpritePath;
  std::optional<SaveStore> _esfile;
  std::optional<Player> _player;
};

}  // namespace Pelagon
