#pragma once

namespace Pelagon {

void RegisterUiComponents();

}  // namespace Pelagon
