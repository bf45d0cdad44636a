#pragma once

namespace Pelagon {

void RegisterPlatformComponents();

}  // namespace Pelagon
