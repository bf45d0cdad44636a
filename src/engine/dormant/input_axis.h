#pragma once

#include <string_view>

namespace Pelagon {

// "Horizontal" and "Vertical" are -1, 0 or 1, from the arrows and W, A, S, D. "Mouse ScrollWheel" is a tenth
// for each notch of this frame. Throws std::invalid_argument for any other name.
float InputAxis(std::string_view name);

}  // namespace Pelagon
