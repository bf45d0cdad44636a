/*
 * Enters the gameplay component classes in the ComponentTypes registry, each under a text name
 * equal to its class name. One call covers them all, and the entries do not depend on each other.
 */
#include "gameplay/components.h"

#include "gameplay/ai/ai_model.h"
#include "gameplay/backdrop/sea_backdrop.h"
#include "gameplay/input/player_touch.h"
#include "gameplay/input/virtual_joystick.h"
#include "gameplay/input/virtual_rocker.h"
#include "gameplay/models/character_resource_model.h"
#include "gameplay/models/constant_screen_size.h"
#include "gameplay/models/fx_model.h"
#include "gameplay/models/world_ui_model.h"
#include "gameplay/player/player_model.h"
#include "gameplay/props/prop_model.h"

namespace Pelagon {

// A new component needs its line here and the header that declares it above. The names are plain
// literals, so renaming a class does not rename its entry, and both have to be changed together if
// they are to stay equal. The list is in alphabetical order, which makes a missing or doubled
// entry easy to spot.
void RegisterGameplayComponents() {
  ComponentTypes::Add<AIModel>("AIModel");
  ComponentTypes::Add<CharacterResourceModel>("CharacterResourceModel");
  ComponentTypes::Add<ConstantScreenSize>("ConstantScreenSize");
  ComponentTypes::Add<DeathFxModel>("DeathFxModel");
  ComponentTypes::Add<ExpPropFxModel>("ExpPropFxModel");
  ComponentTypes::Add<GridBloodImage>("GridBloodImage");
  ComponentTypes::Add<LevelupFxModel>("LevelupFxModel");
  ComponentTypes::Add<MagneticFxModel>("MagneticFxModel");
  ComponentTypes::Add<MaxLevelFxModel>("MaxLevelFxModel");
  ComponentTypes::Add<PlayerModel>("PlayerModel");
  ComponentTypes::Add<PlayerTouch>("PlayerTouch");
  ComponentTypes::Add<PropModel>("PropModel");
  ComponentTypes::Add<SeaBackdrop>("SeaBackdrop");
  ComponentTypes::Add<SpineFxBase>("SpineFxBase");
  ComponentTypes::Add<UIAttackSpineFxModel>("UIAttackSpineFxModel");
  ComponentTypes::Add<UIBloodInfoModel>("UIBloodInfoModel");
  ComponentTypes::Add<UISpineFxBase>("UISpineFxBase");
  ComponentTypes::Add<VirtualJoystick>("VirtualJoystick");
  ComponentTypes::Add<VirtualRocker>("VirtualRocker");
  ComponentTypes::Add<WorldUIModel>("WorldUIModel");
}

}  // namespace Pelagon
