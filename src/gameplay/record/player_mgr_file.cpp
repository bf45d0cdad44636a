/*
 * Loads the player's record or creates a first one, and writes it back. The record must exist
 * before the other loading steps, because they read or edit it. Saving stamps the leave time and
 * logging in stamps the login time; offline time is the gap between them.
 */
#include "gameplay/record/player_mgr.h"

#include "platform/ntp_date.h"

namespace Pelagon {
namespace {

constexpr char kSaveFile[] = "player.esl";
constexpr char kSaveKey[] = "Player";
constexpr char kFirstName[] = "King";

DateTime Now() { return NTPDate::Instance()->Date(); }

}  // namespace

void PlayerMgr::Init() { ReadFile(); }

void PlayerMgr::ReadFile() {
  _esfile.emplace(kSaveFile, [](const SaveStore& file) {
    if (file.KeyExists(kSaveKey)) CheckPlayable(file.Load<Player>(kSaveKey));
  });
  if (_esfile->KeyExists(kSaveKey)) {
    _player = _esfile->Load<Player>(kSaveKey);
  } else {
    CreatePlayer();
  }
  SetIncomePerSecond();
  OnPlayerLanguageChanged(CurrentLanguage());
  UpdateLoginTime();
  UpdateStageConfig();
  UpdatePlayerListData();
  WriteFile(Record());
}

void PlayerMgr::CreatePlayer() {
  Player& player = _player.emplace();
  player.playerName = kFirstName;
  player.currentStage = static_cast<int>(ThemeType::Sea);
  player.unlockStageList.push_back(player.currentStage);
  // The level, skin and purse entries belong to the current theme, so currentStage has to be set
  // before these calls.
  SetCurrentSkinLv(1);
  SetMaxSkinLv(1);
  PlayerSkinDic().try_emplace(1);
  player.leaveTime = Now();
  player.firstLoginTime = Now();
  Purse();
  SetDefaultLanguage();
}

void PlayerMgr::WriteFile(const Player& record) {
  _esfile->Save(kSaveKey, record);
  _esfile->Flush();
}

void PlayerMgr::RecordPlayer() {
  if (!IsLoaded()) return;
  Edit().leaveTime = Now();
  // The game may be left for good now, and with it the shows that would pay.
  WriteFile(Settled());
}

void PlayerMgr::UpdateLoginTime() {
  if (!IsLoaded()) return;
  // The exchange hands back the old login time for comparison. A second login on the same day
  // keeps the upgrade count; any other day number, even an earlier one, clears it.
  const DateTime previous = std::exchange(Edit().loginTime, Now());
  if (previous.DayNumber() != Record().loginTime.DayNumber()) SetTodayUpgradeTimes(0);
}

}  // namespace Pelagon
