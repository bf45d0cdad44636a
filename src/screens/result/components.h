#pragma once

namespace Pelagon {

void RegisterResultScreenComponents();

}  // namespace Pelagon
