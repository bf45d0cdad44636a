/*
 * Ties each engine component class to a text name through ComponentTypes::Add. Widgets are left to
 * RegisterWidgetComponents, called last, so one call of RegisterEngineComponents covers both
 * groups.
 */
#include "engine/widgets/components.h"
#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/component.h"

namespace Pelagon {

void RegisterEngineComponents() {
  // The name is a literal of its own, so renaming a class doesn't change it.
  ComponentTypes::Add<AudioListener>("AudioListener");
  ComponentTypes::Add<AudioSource>("AudioSource");
  ComponentTypes::Add<CapsuleCollider>("CapsuleCollider");
  ComponentTypes::Add<Camera>("Camera");
  ComponentTypes::Add<ParticleEmitter>("ParticleEmitter");
  ComponentTypes::Add<SkeletonImage>("SkeletonImage");
  ComponentTypes::Add<SkeletonSprite>("SkeletonSprite");
  ComponentTypes::Add<SpriteRenderer>("SpriteRenderer");
  ComponentTypes::Add<TextLabel>("TextLabel");
  RegisterWidgetComponents();
}

}  // namespace Pelagon
