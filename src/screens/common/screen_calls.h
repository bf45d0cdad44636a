#pragma once

// What one folder of screens opens in another.
namespace Pelagon {

void OpenNewThemePopup();

}  // namespace Pelagon
