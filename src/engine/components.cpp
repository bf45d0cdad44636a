#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace Pelagon {

void RegisterEngineComponents() {
  ComponentTypes::Add<AudioListener>("AudioListener");
  ComponentTypes::Add<AudioSource>("AudioSource");
  ComponentTypes::Add<CapsuleCollider>("CapsuleCollider");
}

}  // namespace Pelagon
