#pragma once

namespace Pelagon {

void RegisterOfferScreenComponents();

}  // namespace Pelagon
