#include "engine/core/ref.h"

namespace Pelagon {
namespace {

std::vector<std::uint32_t>& FreeSlots() {
  static std::vector<std::uint32_t> slots;
  return slots;
}

}  // namespace

std::vector<RefBase::Slot>& RefBase::Slots() {
  static std::vector<Slot> slots;
  return slots;
}

void RefBase::ThrowDead() { throw DeadRefError(); }

Tracked::Tracked() {
  auto& slots = RefBase::Slots();
  auto& free = FreeSlots();
  if (free.empty()) {
    free.push_back(static_cast<std::uint32_t>(slots.size()));
    slots.emplace_back();
    RefBase::_slots = slots.data();
  }
  _slot = free.back();
  free.pop_back();
  slots[_slot].target = this;
}

Tracked::~Tracked() {
  RefBase::Slot& slot = RefBase::_slots[_slot];
  slot.target = nullptr;
  // A slot whose generations are used up retires, so an old handle never comes back to life.
  if (++slot.generation != 0) FreeSlots().push_back(_slot);
}

}  // namespace Pelagon
