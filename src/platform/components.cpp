/*
 * Registers VideoLoadItem as a component type under that name.
 */
#include "platform/components.h"

#include "platform/video_load_item.h"

namespace Pelagon {

void RegisterPlatformComponents() { ComponentTypes::Add<VideoLoadItem>("VideoLoadItem"); }

}  // namespace Pelagon
