#pragma once

// The screens that the board and its guide open; screens/ defines these.
namespace Pelagon {

void OpenExtraSkinWindow(int skinLv);
void OpenGuidePopup();

}  // namespace Pelagon
