#pragma once

namespace Pelagon {

void RegisterCommonScreenComponents();

}  // namespace Pelagon
