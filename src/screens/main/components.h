#pragma once

namespace Pelagon {

void RegisterMainPageComponents();

}  // namespace Pelagon
