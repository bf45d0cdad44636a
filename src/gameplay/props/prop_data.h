#pragma once

#include "framework/update_event.h"
#include "gameplay/tables/prop_mgr.h"

namespace Pelagon {

class PlayerModel;

// The effect of a prop, from its spawn to its expiry. Records are recycled, so a Ref to an expired one
// stays true but says nothing. Prop events carry an EventArgsOne<Ref<PropDataBase>>.
class PropDataBase : public Tracked {
 public:
  // For Payload: as long as the table says.
  static constexpr float kConfiguredStay = -1;

  virtual void Create(const PropConfig& config);
  virtual void Collect(Ref<PlayerModel> player);
  virtual void Payload(float stayTime);
  virtual void Expiry();
  virtual void ForceExpiry();
  // Takes up another prop of its kind.
  virtual void Reset(const PropDataBase& other);
  // Gives the record back to the pool.
  void Dispose();
  void DestroyTimer() { _timer.ForceEnd(); }

  float RestTime() const;
  PropType Type() const { return _type; }
  const PropConfig& Config() const { return _config; }
  int UseTimes() const { return _useTimes; }

 protected:
  explicit PropDataBase(PropType type) : _type(type) {}
  float EffectValue() const;

  Ref<PlayerModel> _player;
  int _useTimes = 0;

 private:
  PropType _type;
  PropConfig _config;
  TimerHandle _timer;
  double _startTime = 0;
  float _stayTime = 0;
};

// More experience for a while.
class ExpAddPropData : public PropDataBase {
 public:
  ExpAddPropData() : PropDataBase(PropType::ExpAdd) {}
  void Create(const PropConfig& config) override;
  void Payload(float stayTime) override;
  void Expiry() override;
  float ExpAdd() const { return _expAdd; }

 private:
  float _expAdd = 0;
};

// The top level for a while.
class LevelUpPropData : public PropDataBase {
 public:
  LevelUpPropData() : PropDataBase(PropType::LevelUp) {}
  void Payload(float stayTime) override;
  void Expiry() override;
};

// Charges that each eat every fish in view.
class ClearScreenPropData : public PropDataBase {
 public:
  ClearScreenPropData() : PropDataBase(PropType::ClearScreen) {}
  void Collect(Ref<PlayerModel> player) override { _player = player; }
  void Payload(float stayTime) override;
  void Expiry() override;
  void Reset(const PropDataBase&) override { ++_useTimes; }
};

// Seconds for the end countdown; spent as it is collected.
class TimePropData : public PropDataBase {
 public:
  TimePropData() : PropDataBase(PropType::TimeAdd) {}
  void Create(const PropConfig& config) override;
  void Payload(float stayTime) override;
  float TimeAdd() const { return _timeAdd; }

 private:
  float _timeAdd = 0;
};

}  // namespace Pelagon
