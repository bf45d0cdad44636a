/*
 * Registers the component types before instantiating the scene, whose template names them.
 */
#include "app/app.h"

#include "app/components.h"
#include "engine/scene/template.h"

namespace Pelagon {

void LoadGame() {
  RegisterGameComponents();
  Instantiate("Scenes/Game");
}

}  // namespace Pelagon
