/*
 * Changes the saved player record and tells the game about it. Changes go through Edit, and those
 * to money, diamonds or theme raise an event once the new value is in place. A reward that is
 * earned but not yet handed over is noted by Owe as a change and a notice: Pay applies both to the
 * live record, while Settled applies the changes alone to a copy, showing the record as if all
 * were paid. An owed change must therefore touch only the Player it is given. A new theme is
 * stored first, then its configs and paths are rebuilt, and then listeners hear of it.
 */
#include "gameplay/record/player_mgr.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "gameplay/tables/constant_mgr.h"
#include "platform/ta_event_properties_ctrl.h"
#include "ui/language/language_ctrl.h"

namespace Pelagon {
namespace {

constexpr int kStartingMoney = 200;
constexpr int kMech = static_cast<int>(ThemeType::Mech);

bool Holds(const std::vector<int>& list, int number) { return std::ranges::find(list, number) != list.end(); }

// A theme's purse, made with the starting money at its first use.
Long2& PurseOf(Player& record, int stage) {
  // try_emplace leaves an existing purse alone, so one that was spent down to zero gets no second
  // starting sum.
  return record.themeMoney.try_emplace(stage, kStartingMoney).first->second;
}

// False for a stage that was open already, so that UnlockStage reports only new ones. A new stage
// goes to the end of the list, where GetNextLockStage reads it.
bool Unlock(Player& record, int stage) {
  if (Holds(record.unlockStageList, stage)) return false;
  record.unlockStageList.push_back(stage);
  return true;
}

// What a full bar of fragments brings: the machine theme, unlocked and current, its videos all seen, and
// its announcement due.
void OpenMechTheme(Player& record) {
  // Works on the given record alone, because Settled may run it on a copy; the report and the
  // event are left to OnMechThemeOpened.
  Unlock(record, kMech);
  record.currentStage = kMech;
  record.nextThemeVedioCount = ConstantMgr::Config().mechThemeAdsCount;
  record.unannouncedStage = kMech;
}

// A price of 8 against a balance of 5 leaves 0, not -3.
Long2 LessNotBelowZero(Long2 balance, Long2 price) { return std::max(balance - price, Long2::zero); }

void SortByScore(std::vector<RankingRoleData>& entries) {
  // Highest first; the stable sort keeps entries with equal scores in the order they had.
  std::ranges::stable_sort(entries, std::greater(), &RankingRoleData::num);
}

}  // namespace

int PlayerRecordLanguage() {
  const PlayerMgr& player = PlayerMgr::Instance();
  // Can be asked before the record is loaded, and then answers English.
  return player.IsLoaded() ? player.CurrentLanguage() : static_cast<int>(Language::English);
}

void PlayerMgr::OnPlayerLanguageChanged(int languageType) {
  Edit().language = languageType;
  // A number outside this range is still recorded as given; only the language on show falls back
  // to English.
  const bool hasColumn = languageType >= 0 && languageType <= static_cast<int>(Language::Spanish);
  LanguageCtrl::Instance()->SetLanguage(hasColumn ? static_cast<Language>(languageType) : Language::English);
}

void PlayerMgr::SetDefaultLanguage() {
  Edit().language = static_cast<int>(LanguageCtrl::Instance()->Language());
}

void PlayerMgr::SetLocalLanguage() {
  Language language = LanguageCtrl::Instance()->Language();
  if (language == Language::German) {
    language = Language::Portuguese;
  } else if (language == Language::French) {
    language = Language::Spanish;
  } else if (language > Language::Korean) {
    language = Language::English;
  }
  Edit().language = static_cast<int>(language);
}

bool PlayerMgr::ShouldShowComment() const {
  const ConstantConfig& config = ConstantMgr::Config();
  // Asks at exactly the configured number of upgrades, not beyond it. With a limit of 3
  // dismissals, counts 0 to 2 still ask, and the -1 of an accepted prompt fails the lower bound.
  return TodayUpgradeTimes() == config.showCommentUpgradeTimes && ShowCommentTimes() >= 0 &&
         ShowCommentTimes() < config.showCommentTimes;
}

void PlayerMgr::OnGameEnd() {
  SetLastGameEnd(true);
  // Back to "no countdown"; 0 would be a countdown with no time left.
  SetLastGameRestTime(-1);
  SetLastGameTotalExp(0);
  SetLastGameKillCount(0);
  SetLastGameScore(0);
  SetLastGameRestHealth(0);
  SetLastGameRebornCount(0);
}

GameFragments PlayerMgr::OweGameFragments(int killCount) {
  const int held = NextThemeSuiPianCount();
  const int needed = ConstantMgr::Config().mechThemeSuiPianCount;
  // With no theme left to unlock, or the bar already full, the count stays as it is and nothing is
  // owed.
  if (GetNextLockStage() < 0 || held >= needed) return {.before = held, .after = held};
  // Stops at a full bar: 45 held and 10 kills with 50 needed give 50.
  const int after = std::min(held + killCount, needed);
  GameFragments fragments{.before = held, .after = after};
  // The debt keeps the new total, not the kills, so paying it sets the count instead of adding to
  // it.
  fragments.debt = Owe([after](Player& record) { record.nextThemeSuiPianCount = after; });
  // Opening the theme is a debt of its own, so it can be paid at another moment than the
  // fragments.
  if (after == needed) fragments.themeDebt = Owe(OpenMechTheme, {this, &PlayerMgr::OnMechThemeOpened});
  return fragments;
}

bool PlayerMgr::IsGuideComplete(int guideId) const { return Holds(CompleteGuideList(), guideId); }

void PlayerMgr::CompleteGuide(int guideId) {
  // Completing a guide again adds no second entry.
  if (!IsGuideComplete(guideId)) Edit().completeGuideList.push_back(guideId);
}

bool PlayerMgr::CompleteEggGuide() const { return IsGuideComplete(ConstantMgr::Config().EggGuideId); }

Long2& PlayerMgr::Purse() {
  // Has to be asked before PurseOf, which makes the missing entry.
  const bool isNew = !Record().themeMoney.contains(CurrentStage());
  Long2& purse = PurseOf(Edit(), CurrentStage());
  // The starting money is a change of balance too, so listeners hear of it even if the caller
  // changes nothing more.
  if (isNew) Raise(EnumEventType::Event_Player_Money);
  return purse;
}

bool PlayerMgr::IsEnoughCoin(CoinType coinType, Long2 cost) {
  if (coinType == CoinType::money) return cost <= Money();
  // A coin type other than money and diamond is never enough, and AddCoin and CutCoin ignore it.
  return coinType == CoinType::diamond && cost <= Diamond();
}

void PlayerMgr::AddCoin(CoinType coinType, Long2 price) {
  if (coinType == CoinType::money) AddMoney(price);
  if (coinType == CoinType::diamond) AddDiamond(price);
}

void PlayerMgr::CutCoin(CoinType coinType, Long2 price) {
  if (coinType == CoinType::money) CutMoney(price);
  if (coinType == CoinType::diamond) CutDiamond(price);
}

void PlayerMgr::AddMoney(Long2 income) {
  Purse() += income;
  Raise(EnumEventType::Event_Player_Money);
}

void PlayerMgr::AddMoney(const std::string& incomeStr) { AddMoney(Long2(incomeStr)); }

void PlayerMgr::CutMoney(Long2 price) {
  Long2& purse = Purse();
  // A price above the balance empties the purse instead of failing, so where a purchase must be
  // refused, IsEnoughCoin has to be asked first.
  purse = LessNotBelowZero(purse, price);
  Raise(EnumEventType::Event_Player_Money);
}

void PlayerMgr::AddDiamond(Long2 income) {
  Edit().diamond += income;
  Raise(EnumEventType::Event_Player_Diamond);
}

void PlayerMgr::CutDiamond(Long2 price) {
  Edit().diamond = LessNotBelowZero(Diamond(), price);
  Raise(EnumEventType::Event_Player_Diamond);
}

int PlayerMgr::OweCoin(CoinType coinType, Long2 amount) {
  // Fixed when the debt is made, so money earned in one theme goes to that theme's purse even if
  // another is current when it is paid.
  const int stage = CurrentStage();
  const auto change = [coinType, amount, stage](Player& record) {
    // Uses PurseOf and not Purse, which would change the live record and raise an event while
    // Settled works on a copy.
    if (coinType == CoinType::money) PurseOf(record, stage) += amount;
    if (coinType == CoinType::diamond) record.diamond += amount;
  };
  using enum EnumEventType;
  const EnumEventType balance = coinType == CoinType::diamond ? Event_Player_Diamond : Event_Player_Money;
  return Owe(change, {this, [balance] { Raise(balance); }});
}

int PlayerMgr::Owe(RecordChange change, Action told) {
  _debts.emplace(++_lastDebt, Debt{std::move(change), std::move(told)});
  return _lastDebt;
}

void PlayerMgr::Pay(int debt) {
  // Taken out before it is applied, so a second Pay with the same number, even one made from the
  // notice, finds nothing and pays nothing.
  auto owed = _debts.extract(debt);
  if (!owed) return;
  Guarded([this, &owed] {
    // The change comes before the notice, so that listeners read the new balance.
    owed.mapped().change(Edit());
    owed.mapped().told();
  });
}

Player PlayerMgr::Settled() const {
  // A copy: the live record stays as it is, the debts stay open and no notice is given.
  Player record = Record();
  for (const auto& [id, debt] : _debts) debt.change(record);
  return record;
}

void PlayerMgr::SetCurrentStage(int stage) {
  RequireThemeResource(stage);  // first, so that a theme that can't be shown never reaches the save
  Edit().currentStage = stage;
  OnStageChanged();
}

void PlayerMgr::OnStageChanged() {
  // Comes before the event, so that listeners who load pictures get the new theme's paths.
  UpdateStageConfig();
  SetIncomePerSecond();
  Raise(EnumEventType::Event_Player_ChangeTheme);
}

void PlayerMgr::UpdateStageConfig() {
  _currentResourceConfig = RequireThemeResource(CurrentStage());
  // The current stage has to be in the stage table, as CheckPlayable demands, because the lookup
  // gives null for an unknown one.
  _currentStageConfig = *GameStageMgr::Instance().GetStageConfig(CurrentStage());
  // The theme's category names the same subfolder under each of the roots below.
  const std::string folder = _currentResourceConfig.category + "/";
  _characterResourcePath = PrefabPath::characterSourcePath + folder;
  _characterTexturePath = TexturePath::characterSpritePath + folder;
  _characterSpinePath = TexturePath::characterSpinePath + folder;
  _characterAnimResourcePath = PrefabPath::animCharacterSourcePath + folder;
  _uiSpritePath = TexturePath::uiSpritePath + folder;
}

bool PlayerMgr::IsStageUnlock(int stageId) const { return Holds(Record().unlockStageList, stageId); }

void PlayerMgr::UnlockStage(int stageId) {
  if (Unlock(Edit(), stageId)) ReportUnlock();
}

void PlayerMgr::ReportUnlock() const {
  // Sends the length of the list less one, so a third stage is reported as 2. It has to follow the
  // unlock: on an empty list the unsigned subtraction would wrap round.
  TAEventPropertiesCtrl::TAEventProperties("NewStyle", "unlock",
                                           std::to_string(Record().unlockStageList.size() - 1));
}

// Owed only while the machines are locked, so the unlock is always new.
void PlayerMgr::OnMechThemeOpened() {
  // The paid debt has already changed the record, so what remains is what UnlockStage and
  // SetCurrentStage do after their own edits.
  ReportUnlock();
  OnStageChanged();
}

int PlayerMgr::GetNextLockStage() const {
  const std::vector<int>& unlocked = Record().unlockStageList;
  // With nothing unlocked, the search starts from the sea theme, as if that were the last one
  // opened.
  const int last = unlocked.empty() ? static_cast<int>(ThemeType::Sea) : unlocked.back();
  const GameStageConfig* next = GameStageMgr::Instance().GetNextStageConfig(last);
  return next ? next->stage : -1;
}

void PlayerMgr::UpdatePlayerListData() {
  // Built only when there is none, so that saved scores are kept.
  if (ScoreRankingDatas().empty()) SetRankingListName();
}

void PlayerMgr::SetRankingListName() {
  std::vector<RankingRoleData> entries = RankingConfigMgr::Instance().GetRankingListName();
  // The isPlayer flag, not the name, is what FindOwnEntry searches for later.
  entries.push_back({.name = PlayerName(), .country = CurrentCountry(), .isPlayer = true});
  SortByScore(entries);
  SetScoreRankingDatas(std::move(entries));
}

RankingRoleData* PlayerMgr::FindOwnEntry() {
  std::vector<RankingRoleData>& entries = Edit().scoreRankingDatas;
  const auto found = std::ranges::find(entries, true, &RankingRoleData::isPlayer);
  // Points into the list, so it holds only until entries are added, removed or sorted.
  return found == entries.end() ? nullptr : &*found;
}

void PlayerMgr::OnPlayerScoreChanged(int score) {
  RankingRoleData* entry = FindOwnEntry();
  if (!entry || entry->name != PlayerName()) return;
  // Adds to the total: 120 and a new score of 30 make 150.
  entry->num += static_cast<float>(score);
  // Sorting comes last, because afterwards `entry` may point at someone else's score.
  SortByScore(Edit().scoreRankingDatas);
}

void PlayerMgr::SetPlayerName(const std::string& name) {
  Edit().playerName = name;
  RankingRoleData* entry = FindOwnEntry();
  if (entry && entry->country == CurrentCountry()) entry->name = name;
}

void PlayerMgr::OnPlayerNameChanged(const std::string& changeName) {
  Edit().playerName = changeName;
  // Renames the entry whatever its country, where SetPlayerName asks for a matching one.
  if (RankingRoleData* entry = FindOwnEntry()) entry->name = changeName;
}

void PlayerMgr::OnCountryChanged(int country) {
  RankingRoleData* entry = FindOwnEntry();
  if (entry && entry->name == PlayerName()) entry->country = country;
}

}  // namespace Pelagon
