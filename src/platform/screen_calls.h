#pragma once

// The screens that the platform services show; screens/ defines these.
namespace Pelagon {

void OpenNetworkPopup();
void CloseNetworkPopup();
// False again as soon as it is closing, whoever closed it.
bool IsNetworkPopupOpen();

}  // namespace Pelagon
