#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Pelagon {

// Something that a Ref can point at and that can own callbacks. Main thread only.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

 private:
  friend class RefBase;
  std::uint32_t _slot;
};

class DeadRefError : public std::logic_error {
 public:
  DeadRefError() : std::logic_error("use of an empty or destroyed reference") {}
};

class RefBase {
 public:
  explicit operator bool() const { return Lookup() != nullptr; }
  // Empty and dead references are all equal, as raw null pointers would be.
  friend bool operator==(const RefBase& a, const RefBase& b) { return a.Lookup() == b.Lookup(); }
  // True when this pointed at something that is gone now, as opposed to never having been set.
  bool Expired() const { return _generation != 0 && Lookup() == nullptr; }
  // Names the target for good, also after its end: a key for maps.
  std::uint64_t Id() const { return (std::uint64_t{_generation} << 32) | _slot; }

 protected:
  RefBase() = default;
  explicit RefBase(const Tracked* target)
      : _slot(target ? target->_slot : 0), _generation(target ? _slots[_slot].generation : 0) {}

  Tracked* Lookup() const {
    return _generation != 0 && _slots[_slot].generation == _generation ? _slots[_slot].target : nullptr;
  }
  [[noreturn]] static void ThrowDead();

 private:
  friend class Tracked;
  struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots();
  static inline Slot* _slots = nullptr;  // Slots().data(), kept at hand for the hot path

  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

// A weak handle: tests false once its target is gone, and throws when used then.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : RefBase(other) {}

  T* Get() const { return static_cast<T*>(Lookup()); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowDead();
    return *target;
  }
  // Empty when the target is gone or is no U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Lookup());
  }
  friend bool operator==(const Ref& ref, const T* target) { return ref.Get() == target; }
};

}  // namespace Pelagon
