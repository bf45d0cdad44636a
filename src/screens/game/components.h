#pragma once

namespace Pelagon {

void RegisterGameScreenComponents();

}  // namespace Pelagon
