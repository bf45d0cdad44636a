#pragma once

namespace Pelagon {

// The counters of the running game.
struct PlayerGameInfo {
  void Init();
  void AddCombo();
  void ClearCombo() { currentCombo = 0; }
  void AddScore(int deathScore);
  void AddKillCount(int count);

  bool alive = false;
  int lv = 0;
  int health = 0;
  int score = 0;
  int currentExp = 0;  // inside the current level
  int totalExp = 0;    // from level 1, whatever the game started at
  int currentCombo = 0;
  int maxCombo = 0;
  int killCount = 0;
  int rebornTimes = 0;  // left
};

}  // namespace Pelagon
