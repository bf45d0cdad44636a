#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/timer.h"
#include "metagame/tables/hex_skin_made_mgr.h"

namespace Pelagon {

// A reward that comes back on a random cooldown, once the board has reached its first level.
class HexSkinMadeBase : public Tracked {
 public:
  // The record must be of the feature's own kind. Overrides call this one.
  virtual void Init(std::shared_ptr<const HexSkinMade> hexSkinMade);
  // Starts a cooldown in place of a running one. A ready feature stays ready.
  virtual void Begin();
  // Neither ready nor cooling down.
  virtual void Reset();

 protected:
  HexSkinMadeBase() = default;

  template <class Kind>
  const Kind& Record() const {
    return static_cast<const Kind&>(*_hexSkinMade);
  }

  virtual void OnReady() {}
  void BecomeReady();
  void Restart();

  // The level window follows the highest level merged.
  bool IsInWindow(int lv) const;
  int LowestLv() const;  // both at least 1
  int HighestLv() const;

  bool _isEnd = false;  // the cooldown is over

 private:
  void OnSkinLvUp();

  std::shared_ptr<const HexSkinMade> _hexSkinMade;
  KeyedTimerHandle _timer;
};

// A reward that lifts a skin by a drawn number of levels.
class HexSkinMadeLevelJump : public HexSkinMadeBase {
 protected:
  void ReadRanges(std::string_view rangelv);
  // Uses a ready feature up, also for a level outside the window. Never above the highest level merged.
  std::optional<int> TakeJump(int fromLv);

 private:
  int DrawStep() const;

  std::vector<Vec2i> _rangelvs;  // weight, step
  int _maxRange = 0;
};

}  // namespace Pelagon
