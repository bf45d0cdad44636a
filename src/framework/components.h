#pragma once

namespace Pelagon {

void RegisterFrameworkComponents();

}  // namespace Pelagon
