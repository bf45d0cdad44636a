#pragma once

namespace Pelagon {

// Lists the component types of the services that the game doesn't start.
void RegisterDormantComponents();

}  // namespace Pelagon
