#pragma once

namespace Pelagon {

void RegisterMetagameComponents();

}  // namespace Pelagon
