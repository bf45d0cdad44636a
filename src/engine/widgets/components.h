#pragma once

namespace Pelagon {

// Lists the toolkit's component types for templates.
void RegisterWidgetComponents();

}  // namespace Pelagon
