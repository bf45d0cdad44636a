#pragma once

namespace Pelagon {

void RegisterSettingsScreenComponents();

}  // namespace Pelagon
