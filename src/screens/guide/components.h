#pragma once

namespace Pelagon {

void RegisterGuideScreenComponents();

}  // namespace Pelagon
