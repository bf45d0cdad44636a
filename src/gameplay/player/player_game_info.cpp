/*
 * Changes the running game's counters and raises an event after each change, with score and kills
 * also saved to the player record.
 */
#include "gameplay/player/player_game_info.h"

#include "framework/event_dispatcher.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/tables/character_level_mgr.h"
#include "gameplay/tables/constant_mgr.h"

namespace Pelagon {

void PlayerGameInfo::Init() {
  // Assigning a whole new struct also puts each counter not named here back to its default.
  const ConstantConfig& config = ConstantMgr::Config();
  *this = {.alive = true, .lv = 1, .health = config.playerHealth, .rebornTimes = config.playerRebornTimes};
}

void PlayerGameInfo::AddCombo() {
  maxCombo = std::max(maxCombo, ++currentCombo);
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_Player_CurrentComboChange);
}

void PlayerGameInfo::AddScore(int deathScore) {
  const float ratio = CharacterLevelMgr::Instance().GetScoreRatio(currentCombo);
  // Fractions round up: a ratio of 1.5 on a deathScore of 5 adds 8.
  score += static_cast<int>(std::ceil(ratio * static_cast<float>(deathScore)));
  PlayerMgr::Instance().SetLastGameScore(score);
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_Player_ScoreChange);
}

void PlayerGameInfo::AddKillCount(int count) {
  killCount += count;
  PlayerMgr::Instance().SetLastGameKillCount(killCount);
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_Player_KillCountChange);
}

}  // namespace Pelagon
