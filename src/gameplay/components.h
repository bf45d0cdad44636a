#pragma once

namespace Pelagon {

void RegisterGameplayComponents();

}  // namespace Pelagon
