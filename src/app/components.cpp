/*
 * Fills the engine's list of component types, module by module, so that templates can create
 * components by name. It has to run before the first template is instantiated, as LoadGame does. A
 * new module's types must be registered from here too, or templates can't find them.
 */
#include "app/components.h"

#include "app/game_launcher.h"
#include "framework/components.h"
#include "gameplay/components.h"
#include "metagame/components.h"
#include "platform/components.h"
#include "screens/common/components.h"
#include "screens/extras/components.h"
#include "screens/game/components.h"
#include "screens/guide/components.h"
#include "screens/main/components.h"
#include "screens/offers/components.h"
#include "screens/result/components.h"
#include "screens/settings/components.h"
#include "ui/components.h"

namespace Pelagon {

void RegisterGameComponents() {
  RegisterFrameworkComponents();
  RegisterPlatformComponents();
  RegisterMetagameComponents();
  RegisterGuideScreenComponents();
  RegisterUiComponents();
  RegisterGameplayComponents();
  RegisterMetagameComponents();
  RegisterCommonScreenComponents();
  RegisterGameScreenComponents();
  RegisterResultScreenComponents();
  RegisterMainPageComponents();
  RegisterOfferScreenComponents();
  RegisterSettingsScreenComponents();
  RegisterExtraScreenComponents();
  // Belongs to none of the modules above, so it is added directly.
  ComponentTypes::Add<GameLauncher>("GameLauncher");
}

}  // namespace Pelagon
