/*
 * Turns the type information a ScreenType holds into its name.
 */
#include "ui/panels/screen_type.h"

#include "framework/type_name.h"

namespace Pelagon {

std::string ScreenType::Name() const { return SimpleTypeName(*_info); }

}  // namespace Pelagon
