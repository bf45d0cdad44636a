/*
 * Computes named axis values from the keys and wheel as they are at the call, with no smoothing or
 * stored state.
 */
#include "engine/dormant/input_axis.h"

#include <stdexcept>

#include "engine/host/input.h"

namespace Pelagon {
namespace {

constexpr float kPerNotch = 0.1f;

// Opposite keys held together cancel to 0, while an arrow and its letter together still count as
// 1.
float Held(Key arrow, Key letter) { return Input::IsHeld(arrow) || Input::IsHeld(letter) ? 1 : 0; }

}  // namespace

float InputAxis(std::string_view name) {
  if (name == "Horizontal") return Held(Key::Right, Key::D) - Held(Key::Left, Key::A);
  if (name == "Vertical") return Held(Key::Up, Key::W) - Held(Key::Down, Key::S);
  if (name == "Mouse ScrollWheel") return Input::Wheel().y * kPerNotch;
  throw std::invalid_argument("no such input axis: " + std::string(name));
}

}  // namespace Pelagon
