#pragma once

#include "engine/core/ref.h"

namespace Pelagon {

// A pooled record that serves one registration after another.
class PooledRecord : public Tracked {
 public:
  std::uint64_t Serial() const { return _serial; }

 protected:
  // Makes every handle given out so far stale.
  void Retire() { ++_serial; }

 private:
  std::uint64_t _serial = 0;
};

// Base of the handles to such records: true until its own registration ends, and inert from then on.
template <class Record>
class Registration {
 public:
  Registration() = default;
  Registration(std::nullptr_t) {}
  explicit Registration(Record& record) : _record(&record), _serial(record.Serial()) {}

  explicit operator bool() const { return Get() != nullptr; }
  // Null once the registration has ended.
  Record* Get() const { return _record && _record->Serial() == _serial ? _record.Get() : nullptr; }
  bool WasSet() const { return _record.Id() != 0; }

 private:
  Ref<Record> _record;
  std::uint64_t _serial = 0;
};

}  // namespace Pelagon
