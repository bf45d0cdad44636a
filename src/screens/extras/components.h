#pragma once

namespace Pelagon {

void RegisterExtraScreenComponents();

}  // namespace Pelagon
